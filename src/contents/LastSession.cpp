// The last-session panel and the chapter's high score.
#include "contents/frmContents.h"
#include "platform/Services.h"

namespace {
const QChar CR('\r');
}

void frmContents::GetScore() {
  app::RecordSet s = QV2D->select("select * from Settings1");
  s.moveFirst();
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

  static const char* const kCaptions[] = {
      "Last Chapter Accessed -", "Date Of Access -", "Time Of Access -", "Time Duration -",
      "Number Of Questions Answered Correctly -", "Number Of Questions Answered Incorrectly -",
      "Score -", "Last Question Answered -"};
  QString captions;
  for (const char* c : kCaptions) captions += QString::fromUtf8(c) + CR;
  staScores->setText(captions);

  QString values;
  for (const QString& v : {txtChapterLook->text(), txtDate->text(), txtTime2->text(),
                           txtTime->text(), txtCorrect->text(), txtIncorrect->text(),
                           txtScore->text() + "%", txtCount->text()})
    values += v + CR;
  staScores2->setText(values);

  txtK->setText(txtChapterLook->text());
  txtChapter->setText(txtChapterLook->text());
  showSelection();
}

void frmContents::GetLastScore() {
  rs = QV2D->select("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {txtK->text()});
  rs.moveFirst();
  txtLastScore->setText(rs.field("Line"));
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
void frmContents::SaveLastScore() {
  rs = QV2D->select("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {txtK->text()});
  rs.moveFirst();
  if (!rs.isValid() || !rs.eof()) {
    rs.edit();
    rs.setField("Line", txtLastScore->text().trimmed());
    if (!rs.update()) {
      platform::dialogs().message(app::failureMessage(
          "The new high score of chapter " + txtK->text() + " could not be saved.", QV2D.get()));
      return;
    }
  }
  lblScore->setText("New High Score --> ");
}
