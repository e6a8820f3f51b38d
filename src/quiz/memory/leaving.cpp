// Leaving the quiz window through Exit: the marks are emptied, the run's
// results become the last-session record, a new best score is kept for the
// run's chapter, and the table of contents comes back with its last-session
// panel and statistics reloaded.
#include <QPointer>

#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Services.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/memory/PositionMarks.h"

namespace {

void storeLastSession(frmMain& w) {
  w.rs2 = w.QV2D->select("select * from Settings1");
  w.rs2.moveFirst();
  w.rs2.edit();
  const std::pair<const char*, QString> columns[] = {
      {"Correct", w.txtCorrect->text()},
      {"Incorrect", w.txtIncorrect->text()},
      {"Score", w.txtScore->text()},
      {"Count", w.txtCount1->text()},
      {"balloon", w.txtTimer2->text()},
      {"Date1", w.lblDate->text()},
      {"Time1", w.lblTime->text()},
      {"Total", app::isWholeBank(w.txtK->text()) ? w.txtCall->text() : w.txtQNUM->text()},
  };
  for (const auto& [column, text] : columns) w.rs2.setField(column, quiz::trimBlanks(text));
  // The chapter key is stored as the bank names it, blanks and all, so that
  // the resume finds the chapter again.
  w.rs2.setField("Chapter", w.txtChapterLook->text());
  if (w.rs2.eof() || !w.rs2.update() || !w.QV2D->commit())
    app::sayNotDone("The results of this test could not be saved.", w.QV2D.get());
}

// The run's score becomes the best score of the chapter it was earned on
// when it beats the stored one; the whole bank keeps no best score. True when
// it was stored.
bool keepBestScore(frmMain& w, frmContents& contents) {
  const QString chapter = w.txtChapterLook->text();
  if (app::isWholeBank(chapter)) return false;
  const app::RecordSet row = frmContents::chapterRow(*w.QV2D, chapter);
  // A best score that could not be read is no score of 0 to beat.
  if (!row.isValid() || row.eof()) return false;
  if (app::limitCount(row.field("Line")) >= app::limitCount(w.txtScore->text())) return false;
  contents.txtK->setText(chapter);
  contents.txtLastScore->setText(w.txtScore->text());
  return contents.SaveLastScore();
}

// What could not be done on the way out is said in one box at the end,
// with a change left unstored because the bank refused it.
void leaveQuiz(frmMain& w, bool keepBest) {
  if (!w.QV2D) return;  // a window that never opened its bank has no run to end
  app::NotDoneBox notDone;
  if (w.refuseWhileEditPending()) return;
  w.setCursor(Qt::WaitCursor);
  quiz::marks::emptyAll(w);
  platform::speech().say(" ", true);
  w.txtChapterLook->setText(w.txtK->text());
  const QString chapter = w.txtChapterLook->text();
  // A window that only showed the report of the last test, with nothing
  // answered since, leaves that test's record as it was.
  const bool ranTest = !quiz::memory::showsReportedTestOnly(w);
  if (ranTest) storeLastSession(w);
  QPointer<frmContents> contents = frmContents::instance();
  const bool newBest = ranTest && keepBest && keepBestScore(w, *contents);
  w.unsetCursor();
  platform::bringToFront(contents);
  w.closeWindow();
  if (!contents) return;
  contents->GetScore();
  platform::push(contents->cmdGet);
  // The high-score row shows the chosen chapter's own state: the new best
  // just stored on it, or else its stored best score.
  if (!newBest || contents->txtK->text().compare(chapter, Qt::CaseInsensitive) != 0)
    contents->GetLastScore();
}

}  // namespace

void frmMain::cmdExit_Action() { leaveQuiz(*this, true); }

bool frmMain::_FileExit_Action() {
  leaveQuiz(*this, false);
  return false;
}
