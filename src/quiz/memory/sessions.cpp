// Saving the loaded question set as a numbered session in table Clone
// ("CL"), and loading a saved session back into the quiz window.
#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"

namespace {

// Columns of the saved question copied from the loaded row, without the
// blanks at their ends; the chapter is copied as the bank names it, so that
// its question is found there again.
const char* const kQuestionColumns[] = {"Question", "Answer", "QNUM",    "Call",  "A",    "B", "C",
                                        "D",        "Memo",   "Picture", "Video", "Teach"};

// The next session number: one more than the largest stored, read as a
// whole number, so that numbers never come back after deletes.
QString nextSessionNumber(frmMain& w) {
  w.cl = w.QV2D->select("SELECT MAX(CAST(Bookmark AS INTEGER)) AS Last FROM Clone");
  w.cl.moveFirst();
  return QString::number(app::limitCount(w.cl.field("Last")) + 1);
}

// One row per question of the set, in its order, each with the session's
// counts, its opening date and time, its number and the question to return to.
bool saveSession(frmMain& w) {
  using quiz::trimBlanks;
  const app::Record session = {
      {"Right", trimBlanks(w.txtCorrect->text())}, {"Wrong", trimBlanks(w.txtIncorrect->text())},
      {"Date", trimBlanks(w.lblDate->text())},     {"Time", trimBlanks(w.lblTime->text())},
      {"Score", trimBlanks(w.txtScore->text())},   {"Bookmark", trimBlanks(w.txtCloneNum->text())},
      {"MarkLast", trimBlanks(w.txtLastClone->text())},
  };
  app::RecordSet rows = w.rs;
  return w.QV2D->transaction([&] {
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
      app::Record record;
      for (const char* column : kQuestionColumns)
        record.append({QString::fromLatin1(column), trimBlanks(rows.field(column))});
      record.append({QStringLiteral("Chapter"), rows.field("Chapter")});
      if (!w.QV2D->insert("Clone", record + session)) return false;
    }
    return true;
  });
}

}  // namespace

// The question on screen stays shown.
void frmMain::cmdClone_Action() {
  if (rs.recordCount() == 0) {
    platform::dialogs().message("There are no questions in this session to save.");
    return;
  }
  setCursor(Qt::WaitCursor);
  txtLastClone->setText(txtCall->text());
  lblB->setText(QString::number(quiz::int32Value(txtSet->text())));
  txtCloneNum->setText(nextSessionNumber(*this));
  const bool saved = saveSession(*this);
  unsetCursor();
  platform::dialogs().message(saved ? QStringLiteral("Cloning Operation Completed")
                                    : "Session " + platform::isolated(txtCloneNum->text()) +
                                          " could not be saved. Nothing was changed.");
}

// Loads the chosen session at the question shown when it was saved, with the
// counts it had then; the chapter key becomes that question's chapter. Held
// by an edit not yet stored, the panel closes so that the typing is in view.
// A change the bank refused to store is let go, said in the one box of what
// the load could not do.
void frmMain::cmdLoad_Action() {
  const QString id = txtID->text();
  if (id.isEmpty()) return;
  app::NotDoneBox notDone;
  if (refuseWhileEditPending()) {
    platform::push(cmdCancel2);
    return;
  }
  if (!platform::dialogs().askYesNo("Are you sure you would like to resume Saved Session " + platform::isolated(id) +
                                    "? "))
    return;
  app::RecordSet session = QV2D->select("SELECT * FROM Clone WHERE Bookmark = ?", {id});
  if (session.isValid() && session.recordCount() == 0) {
    app::sayNow("Saved Session " + platform::isolated(id) + " is no longer stored.");
    return;
  }
  // The first display takes the counts and the question to return to from the row.
  txtCloneTell->setText("Clone");
  const bool loaded = loadMemorySet(std::move(session), [this](const app::RecordSet& row) {
    return quiz::sameText(row.field("Call"), txtLastClone->text());
  });
  txtCloneTell->setText("");
  if (!loaded) return;
  platform::push(cmdCancel2);
  txtK->setText(txtChapter->text());
  quiz::memory::showRenumberItems(*this);
}

// A hidden button that nothing presses.
void frmMain::cmdResume_Action() {}
