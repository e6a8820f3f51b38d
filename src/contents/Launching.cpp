// Launching the quiz window in its modes and opening the other windows.
// Referring to the quiz window creates and opens it when it is not open; its
// opening reads txtK, txtSkin, txtDetect, txtChapter and txtLastScore, so a
// launch sets txtK first.
#include <QPointer>

#include "contents/frmContents.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "exam/frmNR.h"
#include "exam/frmSkill.h"
#include "platform/Isolated.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"

namespace {

frmMain* quizWindow() { return frmMain::instance(); }

// Has the open quiz window do one thing. A question or print dialog asked
// meanwhile gives the front back to the window it was asked over: a quiz
// window that was in front takes it again, and so does one left waiting for
// the first question of an empty chapter (the student said Yes to adding
// some); any other stays behind this window, also one holding a change not
// yet stored, which it keeps. True when the quiz window is open afterwards.
template <class Then>
bool quizDoes(QPointer<frmMain> q, Then then) {
  if (!q) return false;
  const bool inFront = q->isVisible() && platform::windowBefore(nullptr, nullptr) == q;
  then(*q);
  if (q && !q->isClosed() && q->isVisible() && (inFront || q->waitsForFirstQuestion())) platform::bringToFront(q);
  return q && !q->isClosed();
}

// Shows the quiz window in front (opening it first when needed), then has
// it do one thing unless its opening already closed it. What the launch
// could not do is said in one box at its end. A quiz window that could not
// read its questions as it opened is no empty window left in front: it is
// closed again and this window stays in use. True when the quiz window is
// open afterwards.
template <class Then>
bool showQuizThen(Then then) {
  app::NotDoneBox notDone;
  const bool opening = !frmMain::existing();
  QPointer<frmMain> q = quizWindow();
  if (q && opening && !q->rs.isValid()) {
    q->closeWindow();
    platform::bringToFront(frmContents::instance());
    return false;
  }
  platform::bringToFront(q);
  return quizDoes(q, then);
}

// Shows the quiz window and presses one of its hidden buttons. A drill or
// report works on the chapter chosen here, also in a quiz window that a
// print left open on another chapter.
enum class Key { AsQuizHolds, Chosen };
bool showQuizAndPress(platform::PushButton* frmMain::*button, Key key = Key::AsQuizHolds) {
  return showQuizThen([button, key](frmMain& q) {
    // A quiz window holding an edit not yet stored keeps its chapter and set.
    if (q.refuseWhileEditPending()) return;
    if (key == Key::Chosen) q.txtK->setText(frmContents::instance()->txtK->text());
    platform::push(q.*button);
  });
}

// Has the quiz window print a report of key's questions: its chapter key
// becomes key, which the report selects by. A quiz window that holds typing
// not yet stored keeps its set, and its own key comes back afterwards, so
// that Update and Save go on in the chapter the typing belongs to.
void pressReport(frmMain& q, platform::PushButton* frmMain::*button, const QString& key) {
  const QPointer<frmMain> quiz = &q;
  const QString own = q.txtK->text();
  const bool typing = q.holdsUnstoredTyping();
  q.txtK->setText(key);
  platform::push(q.*button);
  if (quiz && typing) quiz->txtK->setText(own);
}

// Shows the quiz window and has it load one of the tagged question sets.
void showQuizAndCall(void (frmMain::*method)()) {
  showQuizThen([method](frmMain& q) { (q.*method)(); });
}

// The row of the quiz window's chapter popup that lists the chapter, or -1
// (its first row, "List Of Chapters", lists none).
int popupRow(const frmMain& q, const QString& chapter) {
  for (int row = 1; row < q.cmb1->listCount(); ++row)
    if (q.cmb1->list(row).compare(chapter, Qt::CaseInsensitive) == 0) return row;
  return -1;
}

// The quiz window comes up on the chapter key (a chapter, or "All"). One
// that opens now loads it as it opens. One that a print left open loads it
// as its own chapter popup loads a chapter chosen there, so that its set,
// its key, the popup and its counters all name that chapter; a key the popup
// does not list (the whole bank, or a chapter made since the window opened)
// is loaded by opening the window anew. While that window holds an edit not
// yet stored, it comes to the front with it, says once to store it, and
// nothing changes; a change the bank refused to store is let go, said in the
// launch's one box. True when the quiz window shows the key.
bool showQuizOn(const QString& key) {
  app::NotDoneBox notDone;
  frmMain* open = frmMain::existing();
  if (open && frmMain::heldByPendingEdit()) return false;
  if (open && popupRow(*open, key) < 0) {
    open->closeWindow();
    open = nullptr;
  }
  return showQuizThen([open, &key](frmMain& q) {
    if (&q != open) return;
    const int row = popupRow(q, key);
    q.cmb1->quietly([&] { q.cmb1->setListIndex(row); });
    q.cmb1_Change();
  });
}
}  // namespace

// The quiz window comes up on the chapter chosen here.
void frmContents::cmdLoadChapter_Action() {
  if (txtChapter->text().isEmpty()) {
    platform::dialogs().message("There is no chapter selected. Please create or select a chapter first.");
    return;
  }
  if (showQuizOn(txtK->text())) hide();
}

void frmContents::cmdLoadAll_Action() {
  cmdLoadChapter->setEnabled(false);
  txtK->setText("All");
  txtChapter->setText("All");
  showSelection();
  platform::push(cmdGet);
  if (bankTotal_ == 0) {
    platform::dialogs().message(
        "Does not appear to be any questions available.  Please make sure you have created a "
        "chapter and have added questions.");
    return;
  }
  if (showQuizOn(txtK->text())) hide();
}

void frmContents::PushButton1_Action() {
  if (txtUn->text() == "0") {
    platform::dialogs().message("There are no unanswered questions for " + platform::isolated(txtK->text()) + " .");
    return;
  }
  // An empty drill closed the quiz window and showed this window again.
  if (showQuizAndPress(&frmMain::cmdUnanswered, Key::Chosen)) hide();
}

void frmContents::PushButton2_Action() {
  if (showQuizAndPress(&frmMain::cmdElephant, Key::Chosen)) hide();
}

void frmContents::cmdMistakes_Action() { showQuizAndPress(&frmMain::cmdResume3, Key::Chosen); }

// Before any test was left through Exit the settings row holds no last
// chapter: there is nothing to resume, and the quiz window is not opened. A
// chapter whose name is only blanks is a chapter all the same, found by the
// name the bank gives it. A last test not read when this window opened is
// read now; when it still cannot be, that is said (no test is called
// missing).
void frmContents::cmdReLoad_Action() {
  app::NotDoneBox notDone;
  if (!lastTestRead_ && !readLastTest()) return;
  if (txtChapterLook->text().isEmpty()) {
    platform::dialogs().message("There is no previous test to resume.");
    return;
  }
  showQuizAndPress(&frmMain::cmdResume2);
}

// The report is of the last test's chapter; the chapter chosen here stays
// the one the statistics and the other buttons use. The box for the
// incorrectly answered questions stays as the user set it (ticked, the report
// adds those of the last test's chapter, however many there are), unless no
// statistics could be read: with no count of incorrectly answered questions
// the box is unticked.
void frmContents::cmdPrint_Action() {
  app::NotDoneBox notDone;
  if (txtN->text().isEmpty()) chkQuestions->setValue(false);
  if (!lastTestRead_ && !readLastTest()) return;
  const QString chosen = txtK->text();
  txtK->setText(txtChapterLook->text());
  QPointer<frmContents> self = this;
  showQuizThen([](frmMain& q) { pressReport(q, &frmMain::cmdReport, frmContents::instance()->txtK->text()); });
  if (self) txtK->setText(chosen);
}

void frmContents::cmdReport2_Action() {
  app::NotDoneBox notDone;
  if (!app::isWholeBank(txtK->text())) txtK->setText(txtChapter->text());
  const QString key = txtK->text();
  quizDoes(quizWindow(), [&key](frmMain& q) { pressReport(q, &frmMain::cmdReport2, key); });
}

void frmContents::List1_DoubleClick() {
  if (showQuizOn(txtK->text())) hide();
}

// The row the double-click was on, not the one an earlier click selected:
// a double-click on an empty part of the list is on no row.
void frmContents::List2_DoubleClick() {
  const int row = List2->takeDoubleClickedRow();
  if (row < 0 || List2->list(row).isEmpty()) return;
  txtQuestion->setText(List2->list(row));
  showQuizAndPress(&frmMain::cmdFindFast);
}

void frmContents::cmdTerms_Action() { frmTerms::instance()->Show(); }

void frmContents::cmdExit_Action() { endProgram(); }

// What the clear could not do is said in one box, with a change of the quiz
// window that the bank refused to store and the clear let go.
void frmContents::cmdReset_Action() {
  app::NotDoneBox notDone;
  // The clear closes the quiz window: not while it holds an edit not yet stored.
  if (frmMain::heldByPendingEdit()) return;
  const QString explanation =
      "The Question Memory remembers all the questions you incorrectly answered and displays the "
      "statitics on the Table Of Content Window.  Deleting it will reset your questions statistics "
      "to 0.";
  const bool all = app::isWholeBank(txtK->text());
  const QString question = (all ? "Are you sure you want to delete the Question Memory For The "
                                  "Entire Database? "
                                : "Are you sure you want to delete the Question Memory For This "
                                  "Chapter? ") +
                           QString("\r\r") + explanation;
  // One statement clears every question of the selection that needs it, in
  // one transaction: all of them or, on failure, none.
  if (platform::dialogs().askYesNo(question)) {
    setCursor(Qt::WaitCursor);
    runChange(
        [&] {
          using namespace quiz::memory;
          return all ? QV2D->execute(kClearQuestionMemory)
                     : QV2D->execute(kClearQuestionMemory + kOfChapter, {txtK->text()});
        },
        "The question memory could not be cleared. Nothing was changed.");
    unsetCursor();
  }
  // A quiz window still open shows flags that are no longer stored.
  if (frmMain* quiz = frmMain::existing()) quiz->closeWindow();
  platform::push(cmdGet);
}

// The narrative review window shows the table of contents again when it
// closes.
void frmContents::cmdReview_Action() {
  platform::bringToFront(frmReview::instance());
  hide();
}

void frmContents::cmdFindNew_Action() { showQuizAndCall(&frmMain::FindNew); }
void frmContents::cmdChange_Action() { showQuizAndCall(&frmMain::FindChange); }
void frmContents::cmdScene_Action() { showQuizAndCall(&frmMain::FindScene); }
void frmContents::cmdSkill_Action() { platform::bringToFront(frmSkill::instance()); }
void frmContents::cmdNR_Action() { platform::bringToFront(frmNR::instance()); }
