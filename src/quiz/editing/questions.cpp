// New, Save, Update, Update Database and Delete of the shown question.
#include <QGuiApplication>
#include <algorithm>
#include <optional>

#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/editing/BankEdits.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/memory/SessionQuestions.h"
#include "quiz/session/Queries.h"
#include "quiz/session/QuestionSets.h"

namespace {
// The wait cursor while a set is loaded again and searched.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};
}  // namespace

// New empties the fields for a question of the shown question's chapter and
// gives it the next chapter and bank numbers, counted now.
void frmMain::cmdNew_Action() {
  // New empties the fields: a change not yet stored waits for Update first.
  // The fields are filled only where they can be typed into.
  if (inState("Locked") || inState("New") || refuseWhileEditPending()) return;
  // The numbers come from counts read now; a count that cannot be read
  // (said once) leaves everything as it was.
  const std::optional<int> inChapter = quiz::edit::countChapter(*QV2D, txtChapter->text());
  if (!inChapter) return;
  const std::optional<int> inBank = quiz::edit::countBank(*QV2D);
  if (!inBank) return;
  lblState->setText("New");
  storeRefusal_ = StoreRefusal::None;
  cmdTeach->hide();
  cmdTeach2->hide();
  AddMode = true;
  cmdNew->setEnabled(false);
  cmdSave->show();
  cmdSave->setEnabled(true);
  cmdDelete->setEnabled(false);
  cmdSave2->hide();
  // Moving (or choosing another chapter) now would put another question
  // into the fields, and Save would store it a second time: nothing moves
  // until the new one is saved.
  for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit}) b->setEnabled(false);
  cmb1->setEnabled(false);
  for (auto* area : {txtQuestion, txtA, txtC, txtD, txtB}) area->setText("");
  txtAnswer->setText("");
  txtRemember->setText("R");
  txtLevel->setText("2");
  CallFonts();
  txtNotes->setText(txtTemp->text());
  txtAnswer->show();
  fitViewToShownQuestion();  // all four choices, in every answer mode; no picture of the question before
  txtCount->setText(QString::number(rs.recordCount()));
  txtQNUM->setText(QString::number(qint64(*inChapter) + 1));
  txtSqlCall->setText(QString::number(*inBank));
  txtCall->setText(QString::number(qint64(*inBank) + 1));
  newQuestionStart_.clear();
  for (const auto& field : editableFields()) newQuestionStart_ << quiz::controlText(field.second);
  txtQuestion->setFocus();
  if (cmdCopy->isVisible()) cmdCopy->setEnabled(false);
}

void frmMain::cmdSave_Action() {
  // Only a new question is saved, and only once: never a stored question
  // shown under "New".
  if (!inState("New") || !AddMode) return;
  if (quiz::trimBlanks(txtAnswer->text()).isEmpty()) {
    platform::dialogs().message("Please enter a letter answer in the answer box.");
    txtAnswer->setFocus();
    return;
  }
  using quiz::trimBlanks;
  // A question is stored only into a chapter of the bank: one of no chapter
  // (none shown, or its chapter deleted meanwhile, by this program or by
  // another while Save waited for it) would be listed nowhere. The student
  // can leave it, as a question the bank refused.
  const QString chapter = trimBlanks(txtChapter->text());
  const auto question = [&]() -> std::optional<app::Record> {
    return app::Record{
        {"Question", trimBlanks(txtQuestion->text())}, {"Answer", trimBlanks(txtAnswer->text())},
        {"QNUM", trimBlanks(txtQNUM->text())},         {"Call", trimBlanks(txtCall->text())},
        {"A", trimBlanks(txtA->text())},               {"B", trimBlanks(txtB->text())},
        {"C", trimBlanks(txtC->text())},               {"D", trimBlanks(txtD->text())},
        {"Chapter", chapter},                          {"Memo", trimBlanks(txtNotes->text())},
        {"FF", trimBlanks(txtLevel->text())},          {"Remember", trimBlanks(txtRemember->text())},
    };
  };
  if (!quiz::edit::storeIntoChapter(*QV2D, chapter, question, "The new question was not saved",
                                    "The new question was not saved.")) {
    storeWasRefused();
    return;
  }
  txtTemp->setText(txtNotes->text());
  lblState->setText("Unlocked");
  cmdTeach->show();
  cmdSpell->show();
  AddMode = false;
  storeRefusal_ = StoreRefusal::None;
  UnlockStuff();
  if (cmdCopy->isVisible()) cmdCopy->setEnabled(true);
  // The new question is the last of its chapter's set. A set or count that
  // cannot be read now has been said; the question is stored all the same.
  if (!quiz::sets::replaceSet(*this, quiz::sets::selectByKey(*this, txtK->text()))) return;
  if (const std::optional<int> inBank = quiz::edit::countBank(*QV2D))
    txtSqlCall->setText(QString::number(*inBank));
  showRowAt(rs.recordCount());
}

// Writes the shown fields into the current row, loads the set again and
// shows the same question: by its number in a chapter, by its ID in the
// whole bank. A saved session's copy is stored into the session, and the
// set loaded again is the chapter of the bank's question it was copied from
// (a session saved from the whole bank holds several chapters), shown on
// that question, with a picture or movie open kept open where it names the
// same file. When the bank no longer holds that question, that is said
// once and the session stays loaded on the copy just stored: no other
// question is shown as the one updated.
bool frmMain::writeShownQuestion(bool* reloaded, const QString& notSaved) {
  if (!canWriteShownQuestion()) return false;
  txtTemp->setText(txtNotes->text());
  const QString number = QString::number(quiz::int32Value(txtQNUM->text()));
  lblB->setText(number);
  const QString id = rs.field("ID");
  // The copy as saved, before this write changes it.
  const bool savedCopy = quiz::memory::isSessionRow(rs) && !rs.field("Chapter").isEmpty();
  const quiz::memory::SavedQuestion saved = quiz::memory::savedQuestion(rs);
  // One statement naming only the fields that were changed: a field left as
  // it was shown keeps its stored bytes (a NULL, text that is not valid
  // UTF-8, an answer longer than its one-letter field).
  const std::pair<const char*, const QObject*> columns[] = {
      {"Question", txtQuestion}, {"Answer", txtAnswer}, {"QNUM", txtQNUM},
      {"Call", txtCall},         {"A", txtA},           {"B", txtB},
      {"C", txtC},               {"D", txtD},           {"Chapter", txtChapter},
      {"Memo", txtNotes},        {"Teach", txtTeach},   {"XX", lblX},
      {"Picture", txtImage},     {"FF", txtLevel},
  };
  rs.edit();
  for (const auto& [column, control] : columns)
    if (const auto text = quiz::changedText(control, rs.field(column))) rs.setField(column, *text);
  if (!rs.update()) {
    quiz::edit::reportFailure(notSaved, *QV2D);
    storeWasRefused();
    return false;
  }
  storeRefusal_ = StoreRefusal::None;
  bool foundInBank = true;
  {
    WaitCursor wait;
    if (savedCopy) {
      std::optional<app::RecordSet> inBank = quiz::memory::bankRowOfSavedQuestion(
          *this, saved, "The chapter was not loaded again; the change is stored in this session.");
      foundInBank = inBank.has_value();
      if (inBank) {
        showsSameQuestionAs(*inBank);
        rs = std::move(*inBank);
        if (!quiz::sameText(txtK->text(), saved.chapter)) {
          txtK->setText(saved.chapter);
          quiz::memory::showRenumberItems(*this);
        }
      }
    } else if (quiz::sets::reloadSet(*this, quiz::sets::selectByKey(*this, txtK->text()))) {
      // By its number in a chapter; by its ID in the whole bank, and when no
      // row carries the number. A question gone from the set (moved to
      // another chapter) leaves the set on its first row.
      const auto find = [&](bool byId) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
          if (byId ? rs.field("ID") == id : quiz::sameText(rs.field("QNUM"), number)) return true;
        return false;
      };
      if (!(!isAllKey() && find(false)) && !find(true)) rs.moveFirst();
    }
    showRowAt(rs.position() + 1);
  }
  lblB->setText(number);
  UnlockStuff();
  cmdSave2->setEnabled(false);
  cmdNext->show();
  if (reloaded) *reloaded = foundInBank;
  return true;
}

void frmMain::cmdSave2_Action() { writeShownQuestion(); }

void frmMain::cmdUpdateDatabase_Action() {
  bool reloaded = false;
  if (writeShownQuestion(&reloaded) && reloaded && rs.recordCount() > 0) platform::push(cmdLast);
}

// Shows the row at the 1-based position of the set (the last row for a
// position beyond it), with the position counter, the progress bar and the
// mark cursor in step.
void frmMain::showRowAt(int position) {
  rs.moveTo(std::clamp(position, 1, std::max(rs.recordCount(), 1)) - 1);
  ProgressBar1->setMaximum(rs.recordCount());
  syncPosition();
}

// Removes the shown question and numbers its chapter (QNUM) and the bank
// (Call) 1..n again, all in one transaction; then shows the same position.
void frmMain::cmdDelete_Action() {
  if (!canWriteShownQuestion()) return;
  if (platform::dialogs().askYesNo("Do you really want to delete this question? ")) {
    const QString chapter = rs.field("Chapter");
    // A saved session's row goes from its session; the chapter in the bank
    // is numbered again all the same, as after any delete.
    const bool done = QV2D->transaction([&] {
      return rs.deleteRecord() && quiz::edit::numberChapter(*QV2D, chapter) &&
             quiz::edit::numberBank(*QV2D);
    });
    // Nothing was deleted: the set and the display stay as the bank holds them.
    if (!done) {
      quiz::edit::reportFailure("The question was not deleted.", *QV2D);
      return;
    }
    const int position = quiz::int32Value(txtSet->text());
    ReloadChapter();
    quiz::sets::showBankCount(*this);  // "Total Count" one less
    showRowAt(position);
  }
  if (rs.eof() && rs.recordCount() > 0) {
    platform::push(cmdFirst);
    platform::push(cmdLast);
    UpdateDisplay();
  }
  if (!txtChapter->text().isEmpty()) return;
  if (quiz::sets::askToFillChapter(txtK->text())) {
    txtChapter->setText(txtK->text());
    platform::push(cmdNew);
    txtQuestion->setFocus();
  } else {
    platform::bringToFront(frmContents::instance());
    closeWindow();
  }
}
