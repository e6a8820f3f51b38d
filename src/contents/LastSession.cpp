// The last-session panel and the chapter's high score.
#include "contents/frmContents.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "platform/Isolated.h"
#include "platform/Services.h"

namespace {
const QChar CR('\r');
const QString kChapterRow = QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)");
}

// A last test that cannot be read is said; the panel then shows no values
// (no "%" of an empty score) and the chosen chapter stays the one it was,
// so no empty chapter becomes the selection.
void frmContents::GetScore() {
  if (!readLastTest()) return;
  txtK->setText(txtChapterLook->text());
  txtChapter->setText(txtChapterLook->text());
  showSelection();
}

bool frmContents::readLastTest() {
  static const char* const kCaptions[] = {
      "Last Chapter Accessed -", "Date Of Access -", "Time Of Access -", "Time Duration -",
      "Number Of Questions Answered Correctly -", "Number Of Questions Answered Incorrectly -",
      "Score -", "Last Question Answered -"};
  QString captions;
  for (const char* c : kCaptions) captions += QString::fromUtf8(c) + CR;
  staScores->setText(captions);

  app::RecordSet s = QV2D->select("select * from Settings1");
  s.moveFirst();
  lastTestRead_ = s.isValid();
  if (!lastTestRead_) {
    for (auto* field : {txtChapterLook, txtDate, txtTime2, txtTime, txtCorrect, txtIncorrect,
                        txtScore, txtCount, txtQNUMLook})
      field->setText(QString());
    staScores2->setText(QString());
    app::sayNotDone("The last test could not be read from the database.", QV2D.get());
    return false;
  }
  txtChapterLook->setText(s.field("Chapter"));
  txtDate->setText(s.field("Date1"));
  txtTime2->setText(s.field("Time1"));
  txtTime->setText(s.field("balloon"));
  txtCorrect->setText(s.field("Correct"));
  txtIncorrect->setText(s.field("Incorrect"));
  txtScore->setText(s.field("Score"));
  txtCount->setText(s.field("Count"));
  txtQNUMLook->setText(s.field("Total"));
  txtSkin->setText(s.field("skin"));
  txtUser->setText(s.field("First") + " " + s.field("User"));

  // Each value beside its caption: a chapter name longer than its line is
  // cut there, and moves no other value.
  staScores2->setRows({txtChapterLook->text(), txtDate->text(), txtTime2->text(), txtTime->text(),
                       txtCorrect->text(), txtIncorrect->text(), txtScore->text() + "%",
                       txtCount->text()});
  return true;
}

app::RecordSet frmContents::chapterRow(app::Connection& db, const QString& chapter) {
  app::RecordSet row = db.select(kChapterRow, {chapter});
  row.moveFirst();
  // The whole bank keeps no best score: there is nothing to miss.
  if (!row.isValid() && !app::isWholeBank(chapter))
    app::sayNotDone(
        "The best score of chapter " + platform::isolated(chapter) + " could not be read from the database.", &db);
  return row;
}

// A best score that could not be read shows no score (said once).
void frmContents::GetLastScore() {
  txtLastScore->setText(chapterRow(*QV2D, txtK->text()).field("Line"));
  if (txtLastScore->text().isEmpty()) {
    lblScore->setText("");
    lblPercent->setVisible(false);
  } else {
    lblScore->setText("High Score -->");
    lblPercent->setVisible(true);
  }
}

// A best score that could not be read or written is said once, and no new
// high score is claimed. A key without a row of its own ("All") stores
// nothing and still shows the new high score.
bool frmContents::SaveLastScore() {
  rs = QV2D->select(kChapterRow, {txtK->text()});
  rs.moveFirst();
  if (!rs.isValid() || !rs.eof()) {
    rs.edit();
    rs.setField("Line", txtLastScore->text().trimmed());
    if (!rs.update()) {
      app::sayNotDone("The new high score of chapter " + platform::isolated(txtK->text()) + " could not be saved.",
                      QV2D.get());
      return false;
    }
  }
  lblScore->setText("New High Score --> ");
  return true;
}
