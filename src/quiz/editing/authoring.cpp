// The authoring group, which copies the shown question into another chapter
// as that chapter's last question and the bank's last question.
#include <QColor>
#include <optional>

#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/editing/BankEdits.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/Queries.h"

namespace {
void showStatus(frmMain& w, const QString& text, const QColor& background) {
  w.txtMessage->setText(text);
  QPalette p = w.txtMessage->palette();
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Text, Qt::white);
  w.txtMessage->setPalette(p);
}
void showReady(frmMain& w) { showStatus(w, "Ready", QColor(64, 128, 0)); }
}  // namespace

void frmMain::cmdTransfer_Action() {
  List1->quietly([&] { List1->deleteAllRows(); });
  grpDrillforge->setVisible(!grpDrillforge->isVisible());
  app::RecordSet chapters = QV2D->select(quiz::sql::kChapters);
  List1->quietly([&] {
    for (chapters.moveFirst(); !chapters.eof(); chapters.moveNext())
      List1->addRow(chapters.field("Chapter"));
  });
}

void frmMain::List1_Change() {
  if (List1->listIndex() < 0) return;
  showReady(*this);
  txtSelectChapter->setText(List1->list(List1->listIndex()));
  // A count that cannot be read shows no number, and nothing is copied on it.
  const std::optional<int> inChapter = quiz::edit::countChapter(*QV2D, txtSelectChapter->text());
  txtQuestionCount->setText(inChapter ? QString::number(*inChapter) : QString());
  txtDatabaseCount->setText(txtSqlCall->text());
  cmdAdd->setEnabled(true);
}

// Counts the bank and the target chapter again and shows both counts; false
// (said once, the counts left empty) when they could not be read.
bool frmMain::countForCopy() {
  for (auto* count : {txtDatabaseCount, txtQuestionCount}) count->setText("");
  const std::optional<int> inBank = quiz::edit::countBank(*QV2D);
  if (!inBank) return false;
  txtSqlCall->setText(QString::number(*inBank));
  txtDatabaseCount->setText(txtSqlCall->text());
  const std::optional<int> inChapter =
      quiz::edit::countChapter(*QV2D, quiz::trimBlanks(txtSelectChapter->text()));
  if (!inChapter) return false;
  txtQuestionCount->setText(QString::number(*inChapter));
  return true;
}

void frmMain::GetDataBaseNumber() { countForCopy(); }

// The copy takes the shown fields (teach text included, picture and video
// not) and starts unanswered; the shown question is then updated as well.
void frmMain::cmdAdd_Action() {
  const QString target = quiz::trimBlanks(txtSelectChapter->text());
  if (target.isEmpty()) {
    platform::dialogs().message("Please choose or type the chapter to copy the question into.");
    return;
  }
  if (!canWriteShownQuestion()) return;
  Timer2->setMode(platform::TimerMode::Single);
  showStatus(*this, "Working", QColor(0, 128, 255));
  using quiz::trimBlanks;
  // Typed, the chapter may name none of the bank's: the copy would be listed
  // nowhere. The chapter is looked up, the copy numbered after the counts
  // and stored in one transaction: no other program deletes the chapter or
  // adds to the counts in between.
  const auto copy = [&]() -> std::optional<app::Record> {
    if (!countForCopy()) return std::nullopt;
    txtAddChapter->setText(QString::number(quiz::int32Value(txtQuestionCount->text()) + 1));
    txtAddData->setText(QString::number(quiz::int32Value(txtSqlCall->text()) + 1));
    return app::Record{
        {"Question", trimBlanks(txtQuestion->text())}, {"Answer", trimBlanks(txtAnswer->text())},
        {"QNUM", txtAddChapter->text()},               {"Call", txtAddData->text()},
        {"A", trimBlanks(txtA->text())},               {"B", trimBlanks(txtB->text())},
        {"C", trimBlanks(txtC->text())},               {"D", trimBlanks(txtD->text())},
        {"Chapter", target},                           {"Memo", trimBlanks(txtNotes->text())},
        {"FF", trimBlanks(txtLevel->text())},          {"Teach", trimBlanks(txtTeach->text())},
        {"Remember", "R"},
    };
  };
  if (!quiz::edit::storeIntoChapter(*QV2D, target, copy, "The question was not copied",
                                    "The question was not copied into " + platform::isolated(target) + ".")) {
    showReady(*this);
    return;
  }
  // What Update does, with the copy stored: a change of the shown question
  // that the bank then refuses is said in one box with where the copy is.
  if (countForCopy())
    writeShownQuestion(nullptr, "The copy is stored in chapter " + platform::isolated(target) +
                                    "; the change to the question shown was not saved.");
}

void frmMain::cmdCancel_Action() { grpDrillforge->hide(); }

void frmMain::Timer2_Action() { showReady(*this); }
