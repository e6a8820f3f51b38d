// The exam launcher's behaviour: filling the category list, the recount of
// the stored best scores and their averages, the launch, Read and Exit.
#include <QPointer>
#include <cmath>

#include "contents/frmContents.h"
#include "exam/frmNR.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {
// The six categories' chapters in one select, in table order: the first
// chapter bearing a category's name, in any letters, supplies its score.
const char* const kCategoryScores =
    "SELECT * FROM Chapters WHERE UPPER(Chapter) IN "
    "(UPPER(?), UPPER(?), UPPER(?), UPPER(?), UPPER(?), UPPER(?))";

// A whole number from an average, rounded as percentage scores are (half
// away from zero); the averages are never negative.
int wholeNumber(double value) { return int(std::lround(value)); }
}  // namespace

QList<frmNR::Category> frmNR::categories() const {
  return {{txtAir, txt1}, {txtHeart, txt2}, {txtTra, txt3},
          {txtMed, txt4}, {txtEMS, txt5},   {txtAll, txtScore1}};
}

void frmNR::Event_Open() {
  List1->quietly([this] {
    for (const Category& c : categories()) List1->addRow(c.label->text());
  });
  GetScore();
}

bool frmNR::readScores() {
  const QList<Category> all = categories();
  app::Params names;
  for (const Category& c : all) names << c.label->text();
  rs = QV2D->select(kCategoryScores, names);
  if (!rs.isValid()) {
    // Neither the scores nor averages of nothing: the fields stay empty.
    for (auto* field : {txt1, txt2, txt3, txt4, txt5, txtScore1, txtScore, txtTotal}) field->setText(QString());
    platform::dialogs().message(
        app::failureMessage("The exam scores could not be read from the database.", QV2D.get()));
    return false;
  }
  QList<bool> found(all.size(), false);
  for (const Category& c : all) c.score->setText(QString());
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    const QString chapter = rs.field("Chapter");
    for (int i = 0; i < all.size(); ++i) {
      if (found[i] || chapter.compare(all[i].label->text(), Qt::CaseInsensitive) != 0) continue;
      all[i].score->setText(rs.field("Line"));
      found[i] = true;
    }
  }
  return true;
}

void frmNR::GetScore() { recount(); }

bool frmNR::recount() {
  // The launcher keeps the connection it opened with for every recount.
  if (!QV2D) OpenQuestionDatabase(QV2D);
  if (!readScores()) return false;

  // The average of the five single categories: one without a score counts
  // 0 and the divisor stays 5.
  qint64 sum = 0;
  for (auto* field : {txt1, txt2, txt3, txt4, txt5}) sum += quiz::int32Value(field->text());
  txtScore->setText(QString::number(wholeNumber(sum / 5.0)));

  // The whole test takes part when it has a stored score, even a stored "0".
  const int average = quiz::int32Value(txtScore->text());
  const int whole = quiz::int32Value(txtScore1->text());
  const int total = txtScore1->text().isEmpty() ? average : wholeNumber((average + qint64(whole)) / 2.0);
  txtTotal->setText(QString::number(total));
  return true;
}

void frmNR::List1_Change() {
  const int row = List1->listIndex();
  txtChapter->setText(row < 0 ? QString() : List1->list(row));
  GetScore();
}

// The button and a double-click launch alike.
void frmNR::cmdLaunch_Action() { launch(); }
void frmNR::List1_DoubleClick() { launch(); }

// The quiz window reads the chapter key and the score to beat from the table
// of contents when it opens, so both are written first: the category's own
// stored best, read afresh, so that leaving the quiz compares the run with
// it. When the scores cannot be read nothing is launched: a run would be
// measured against a best score nobody knows.
void frmNR::launch() {
  if (txtChapter->text().isEmpty()) {
    platform::dialogs().message("Please Select A Chapter");
    return;
  }
  if (!recount()) return;
  QString best;
  for (const Category& c : categories())
    if (c.label->text().compare(txtChapter->text(), Qt::CaseInsensitive) == 0) best = c.score->text();
  frmContents* contents = frmContents::instance();
  contents->txtK->setText(txtChapter->text());
  contents->txtLastScore->setText(best);
  QPointer<frmNR> self = this;
  QPointer<frmMain> quiz = frmMain::instance();
  if (quiz && !quiz->isClosed()) platform::bringToFront(quiz);
  if (self) closeWindow();
}

void frmNR::cmdExit_Action() {
  platform::bringToFront(frmContents::instance());
  closeWindow();
}

// Queued behind any speech under way; nothing here stops it.
void frmNR::cmdRead_Action() { platform::speech().say(txtRead->text(), false); }
