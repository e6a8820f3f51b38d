// Moving through the loaded question set: First, Back, Next and Last step
// the position counter, the question set and the Mark cursor together. While
// an edit waits to be stored none of them moves, however it is pressed (a
// contextual click, an answer that moves on).
#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"
#include "quiz/session/QuestionSets.h"

namespace {

// Shows the row the cursors stand on, with a mark the window keeps for a
// position beyond the Mark table.
void showPosition(frmMain& w) {
  w.UpdateDisplay();
  quiz::marks::showKeptMark(w);
}

void head(frmMain& w) {
  w.txtAnswer->setVisible(w.editingOn());
  if (w.cmdVideo->isVisible()) {
    w.update();
    w.cmb1->setFocus();
    w.cmdNext->setFocus();
  }
}

void tail(frmMain& w) {
  w.ProgressBar1->setValue(w.txtSet->text().toInt());
  if (w.chkSpeak->value()) platform::push(w.cmdRead);
  quiz::sets::showReachedQuestion(w);
}

int counter(const frmMain& w) { return w.txtSet->text().toInt(); }

}  // namespace

void frmMain::cmdFirst_Action() {
  if (refuseWhileEditPending()) return;
  head(*this);
  txtSet->setText("1");
  rs.moveFirst();
  wq.moveFirst();
  showPosition(*this);
  quiz::sets::clearChoice(*this, false);
  tail(*this);
}

// Back from the first position is ignored without a word.
void frmMain::cmdPrevious_Action() {
  if (refuseWhileEditPending()) return;
  if (txtSet->text() == "1" || rs.eof() || rs.position() == 0) return;
  head(*this);
  txtSet->setText(QString::number(counter(*this) - 1));
  rs.movePrevious();
  // A position beyond the Mark table has no row: the cursor stays past the
  // end until the position is back within the table.
  if (!wq.eof() || counter(*this) <= wq.recordCount()) wq.movePrevious();
  showPosition(*this);
  quiz::sets::clearChoice(*this, false);
  tail(*this);
}

// Next on the last question says so and stays; it never moves the set past
// its last row, also when the counter and the set are out of step. A change
// the bank refused to store, let go by Next, is said before another question
// shows, in one box with the last question's message when Next stays.
void frmMain::cmdNext_Action() {
  app::NotDoneBox notDone;
  if (refuseWhileEditPending()) return;
  head(*this);
  txtCount->setText(QString::number(rs.recordCount()));
  const bool last = txtSet->text().compare(txtCount->text(), Qt::CaseInsensitive) == 0 ||
                    rs.eof() || rs.position() >= rs.recordCount() - 1;
  app::sayNow(last ? QStringLiteral("This is the last question.") : QString());
  if (last) {
    if (quiz::sameText(txtOption->text(), "Don't Tell Me How I'm Doing")) {
      cmdCheat->setVisible(false);
      grp1->setVisible(true);
    }
  } else {
    txtSet->setText(QString::number(counter(*this) + 1));
    wq.moveNext();
    rs.moveNext();
    showPosition(*this);
  }
  if (quiz::sameText(txtOption->text(), "Turbo-Answer"))
    quiz::sets::clearChoice(*this, true);
  else
    Timer4->setMode(platform::TimerMode::Single);
  tail(*this);
}

// Last walks the Mark cursor to the row of the last position. The walk
// always ends: when no row has that ID the cursor stands past its last row,
// where the window keeps the marks itself.
void frmMain::cmdLast_Action() {
  if (refuseWhileEditPending()) return;
  head(*this);
  txtSet->setText(txtCount->text());
  rs.moveLast();
  const QString target = txtCount->text();
  if (wq.eof() || wq.field("ID") != target) {
    wq.moveFirst();
    while (!wq.eof() && wq.field("ID") != target) wq.moveNext();
  }
  txtKey->setText(wq.field("ID"));
  showPosition(*this);
  quiz::sets::clearChoice(*this, false);
  tail(*this);
}

// Clears the choice once the handlers that pressed Next have returned.
void frmMain::Timer4_Action() { quiz::sets::clearChoice(*this, false); }

// A contextual click on the window moves on while the questions are locked.
bool frmMain::Event_MouseDown(int, int) {
  if (lblState->text() == "Locked" && isContextualClick())
    platform::push(cmdNext);
  return false;
}
