// Leaving the quiz window through Exit: the marks are emptied, the run's
// results become the last-session record, a new best score is kept for the
// run's chapter, and the table of contents comes back with its last-session
// panel and statistics reloaded.
#include <QPointer>

#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Services.h"
#include "data/ChapterKey.h"
#include "quiz/layout/frmMain.h"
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
      {"Chapter", w.txtChapterLook->text()},
  };
  for (const auto& [column, text] : columns) w.rs2.setField(column, quiz::trimBlanks(text));
  if (w.rs2.eof() || !w.rs2.update() || !w.QV2D->commit())
    platform::dialogs().message("The results of this test could not be saved.");
}

// The run's score becomes the best score of the chapter it was earned on
// when it beats the stored one; the whole bank keeps no best score.
void keepBestScore(frmMain& w, frmContents& contents) {
  const QString chapter = w.txtChapterLook->text();
  if (app::isWholeBank(chapter)) return;
  app::RecordSet row =
      w.QV2D->select("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {chapter});
  row.moveFirst();
  // A best score that could not be read is no score of 0 to beat.
  if (!row.isValid()) {
    platform::dialogs().message(app::failureMessage(
        "The best score of chapter " + chapter + " could not be read from the database.",
        w.QV2D.get()));
    return;
  }
  if (row.eof()) return;
  if (app::limitCount(row.field("Line")) >= app::limitCount(w.txtScore->text())) return;
  contents.txtK->setText(chapter);
  contents.txtLastScore->setText(w.txtScore->text());
  contents.SaveLastScore();
}

void leaveQuiz(frmMain& w, bool keepBest) {
  if (!w.QV2D) return;  // a window that never opened its bank has no run to end
  w.setCursor(Qt::WaitCursor);
  quiz::marks::emptyAll(w);
  platform::speech().say(" ", true);
  w.txtChapterLook->setText(w.txtK->text());
  storeLastSession(w);
  QPointer<frmContents> contents = frmContents::instance();
  if (keepBest) keepBestScore(w, *contents);
  w.unsetCursor();
  platform::bringToFront(contents);
  w.closeWindow();
  if (!contents) return;
  contents->GetScore();
  platform::push(contents->cmdGet);
}

}  // namespace

void frmMain::cmdExit_Action() { leaveQuiz(*this, true); }

bool frmMain::_FileExit_Action() {
  leaveQuiz(*this, false);
  return false;
}
