// The selection (a chapter or the whole bank) and its statistics: the
// summary text, the list of wrongly answered questions and the hidden counts.
#include "contents/frmContents.h"
#include "data/ChapterKey.h"
#include "platform/Isolated.h"

namespace {
const QChar CR('\r');

// Every count of the statistics in one pass over the bank: the bank's size,
// and for the selection (a chapter, or the whole bank) its size and its
// wrongly answered, unanswered and correctly answered questions. Each
// question counts once, by its own marks: wrong when its X mark is set,
// whatever its Remember mark says (clearing the question markers leaves a
// wrong answer answered); correct when its Remember mark says answered and it
// is not wrong; unanswered when its Remember mark says so and it is not
// wrong (a mark never written is no wrong answer). So no count exceeds the
// selection, and wrong and correct add up to the answered. Whether a row
// belongs to the selection is worked out once per row (the inner select is
// kept apart from the sums by its LIMIT).
const QString kCounts = QStringLiteral(
    "SELECT count(*), coalesce(sum(m), 0), coalesce(sum(w AND m), 0), coalesce(sum(r AND NOT w AND m), 0), "
    "coalesce(sum(a AND NOT w AND m), 0) FROM (SELECT %1 AS m, coalesce(X IN ('X', 'x'), 0) AS w, "
    "Remember IN ('R', 'r') AS r, Remember IN ('X', 'x') AS a FROM Questions LIMIT -1)");
const QString kInChapter = QStringLiteral("UPPER(Chapter) = UPPER(?1)");
// The texts of the selection's wrongly answered questions, in table order.
const QString kWrongTexts = QStringLiteral("SELECT Question FROM Questions WHERE X IN ('X', 'x')");
}  // namespace

void frmContents::cmdGet_Action() {
  const QString key = txtK->text();
  const bool all = app::isWholeBank(key);
  const app::Params chapter = all ? app::Params{} : app::Params{key};
  const QStringList counts = QV2D->firstRow(kCounts.arg(all ? "1" : kInChapter), chapter);
  const auto counted = [&](int i) { return i < counts.size() ? counts[i].toLongLong() : 0; };

  List2->deleteAllRows();
  rs = QV2D->select(all ? kWrongTexts : kWrongTexts + " AND " + kInChapter, chapter);
  // Counts that cannot be read are no zeros: the summary says so and the
  // hidden counts hold no number for the buttons to act on.
  if (counts.size() < 5 || !rs.isValid()) {
    bankTotal_ = -1;
    for (auto* field : {txtCC, txtXX, txtTC, txtN, txtUn}) field->setText(QString());
    // No selection (an empty chapter name) is named as nothing.
    const QString chosen = txtChapter->text();
    staCount->setText(app::failureMessage(
        (chosen.isEmpty() ? QString("The statistics") : "The statistics of " + platform::isolated(chosen)) +
            " could not be read from the database.",
        QV2D.get()));
    return;
  }
  bankTotal_ = int(counted(0));
  const qint64 chapterTotal = counted(1);
  List2->quietly([&] {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      List2->addRow(rs.field("Question"));
      List2->addRow(QString());
    }
  });
  // The counts come from the one statement, so they agree with each other.
  const qint64 wrong = counted(2);
  const qint64 correct = counted(4);
  const qint64 answered = wrong + correct;
  const QString unanswered = QString::number(counted(3));

  txtCC->setText(QString::number(answered));
  if (answered != 0) txtXX->setText(QString::number(app::percentScore(correct, wrong)));
  txtTC->setText(QString::number(correct));
  txtN->setText(QString::number(wrong));

  const QString count = QString::number(all ? bankTotal_ : chapterTotal);
  QString text = " has " + count + (count == "1" ? " question." : " questions.") + CR + CR;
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
  if (answered != 0) text += txtXX->text() + "%  From All Questions Answered" + CR + CR;
  text += "There are " + QString::number(bankTotal_) + " Questions in  Quorvane Version 1.0" + CR + CR;
  // However long the chapter's name, and in whatever script, it keeps to its
  // line and each count stays beside its caption.
  staCount->setNamedText(txtChapter->text(), text);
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

// The whole bank is chosen: no chapter stays highlighted.
bool frmContents::Reset_MouseDown(int, int) {
  txtK->setText("All");
  txtChapter->setText("All");
  showSelection();
  platform::push(cmdGet);
  return false;
}

void frmContents::showSelection() {
  const QString key = txtK->text();
  int row = -1;
  if (!app::isWholeBank(key))
    for (int i = 0; i < List1->listCount() && row < 0; ++i)
      if (List1->list(i).compare(key, Qt::CaseInsensitive) == 0) row = i;
  List1->quietly([&] { List1->setListIndex(row); });
  const QString chapter = row < 0 ? QString() : List1->list(row);
  txtNewChapter->setText(chapter);
  cmdDelete->setEnabled(!chapter.isEmpty());
  cmdLoadChapter->setEnabled(!app::isWholeBank(key));
}

bool frmContents::Reset_KeyDown(const QString&) { return false; }

void frmContents::List1_MouseEnter() { List1->setCursor(Qt::PointingHandCursor); }

void frmContents::List2_Open() {}
