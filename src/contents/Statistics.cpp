// The selection (a chapter or the whole bank) and its statistics: the
// summary text, the list of wrongly answered questions and the hidden counts.
#include "app/ChapterKey.h"
#include "contents/frmContents.h"

namespace {
const QChar CR('\r');

// The questions of the selection that match a flag condition.
app::RecordSet flagged(app::Connection& db, const QString& condition, const QString& key) {
  if (app::isWholeBank(key)) return db.select("SELECT * FROM Questions WHERE " + condition);
  return db.select("SELECT * FROM Questions WHERE " + condition + " AND UPPER(Chapter) = UPPER(?)",
                   {key});
}
}  // namespace

void frmContents::cmdGet_Action() {
  const QString key = txtK->text();
  const bool all = app::isWholeBank(key);
  app::RecordSet bank = QV2D->select(
      "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
      "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions");
  bankTotal_ = bank.recordCount();
  int chapterTotal = 0;
  if (!all) {
    GR = QV2D->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {key});
    chapterTotal = GR.recordCount();
  }

  List2->deleteAllRows();
  qint64 n = 0;
  rs = flagged(*QV2D, "UPPER(X) = 'X'", key);
  List2->quietly([&] {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      List2->addRow(rs.field("Question"));
      List2->addRow(QString());
      ++n;
    }
  });
  const QString unanswered = QString::number(flagged(*QV2D, "UPPER(Remember) = 'R'", key).recordCount());
  const qint64 a = flagged(*QV2D, "UPPER(Remember) = 'X'", key).recordCount();

  txtCC->setText(QString::number(a));
  if (a != 0) txtXX->setText(QString::number(app::percentScore(a - n, n)));
  txtTC->setText(QString::number(a - n));
  txtN->setText(QString::number(n));

  const QString count = QString::number(all ? bankTotal_ : chapterTotal);
  QString text = txtChapter->text() + " has " + count +
                 (count == "1" ? " question." : " questions.") + CR + CR;
  if (all)
    text += txtN->text() + "  Incorectly Answered Questions." + CR + txtTC->text() +
            "  Correctly Answered Questions." + CR + CR;
  else
    text += txtN->text() + "  Incorrectly Answered Questions." + CR + txtTC->text() +
            "  Correctly Answered Questions." + CR;
  text += QString(36, '-') + CR;
  text += txtCC->text() + "  Total Questions Answered." + CR + CR;
  text += unanswered + " Unanswered Questions." + CR + CR;
  txtUn->setText(unanswered);
  if (a != 0) text += txtXX->text() + "%  From All Questions Answered" + CR + CR;
  text += "There are " + QString::number(bankTotal_) + " Questions in  Quorvane Version 1.0" + CR + CR;
  staCount->setText(text);
}

void frmContents::List1_Change() {
  const int row = List1->listIndex();
  const QString chosen = row < 0 ? QString() : List1->list(row);
  txtChapter->setText(chosen);
  txtNewChapter->setText(chosen);
  cmdDelete->setEnabled(!txtChapter->text().isEmpty());
  cmdLoadChapter->setEnabled(!app::isWholeBank(txtChapter->text()));
  txtK->setText(chosen);
  platform::push(cmdGet);
  GetLastScore();
}

bool frmContents::Reset_MouseDown(int, int) {
  cmdLoadChapter->setEnabled(false);
  txtK->setText("All");
  txtChapter->setText("All");
  platform::push(cmdGet);
  return false;
}

bool frmContents::Reset_KeyDown(const QString&) { return false; }

void frmContents::List1_MouseEnter() { List1->setCursor(Qt::PointingHandCursor); }

void frmContents::List2_Open() {}
