// The editing lock of the quiz window: the state label "Locked", "Unlocked"
// or "New", what unlocking and locking make editable and visible, the guard
// that freezes moving once an edit starts, and the level check.
#include <QAction>
#include <QScopedValueRollback>
#include <utility>

#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {
const QString kAllRefusal =
    "You can not unlock the questions when displaying all the questions in the database.  Please "
    "select a single chapter to edit add or delete questions.";
}  // namespace

bool frmMain::inState(const QString& state) const { return quiz::sameText(lblState->text(), state); }

bool frmMain::editingOn() const { return !inState("Locked"); }

// The eight fields the user edits, with the column of the question each shows.
std::array<std::pair<const char*, const QObject*>, 8> frmMain::editableFields() const {
  return {{{"Question", txtQuestion},
           {"A", txtA},
           {"B", txtB},
           {"C", txtC},
           {"D", txtD},
           {"Memo", txtNotes},
           {"Answer", txtAnswer},
           {"FF", txtLevel}}};
}

// A field differs from what it stands for by what Update or Save would store
// (trailing and leading blanks are not stored, so they change nothing). Only
// the user's changes count: while the program moves the set on, the fields
// show the question before until the set's row is shown.
bool frmMain::shownQuestionChanged() const {
  if (!fieldsTouched_ || rs.eof()) return false;  // no stored question to compare with
  for (const auto& [column, control] : editableFields())
    if (quiz::changedText(control, rs.field(column))) return true;
  return false;
}

bool frmMain::newQuestionTyped() const {
  if (!AddMode) return false;
  const auto fields = editableFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (quiz::changedText(fields[i].second, newQuestionStart_.value(qsizetype(i)))) return true;
  return false;
}

bool frmMain::holdsUnstoredTyping() const { return inState("New") || AddMode || editPending(); }

bool frmMain::waitsForFirstQuestion() const {
  return (inState("New") || AddMode) && rs.isValid() && rs.recordCount() == 0 && !newQuestionTyped();
}

bool frmMain::editPending() const {
  return inState("New") || AddMode ? newQuestionTyped() : shownQuestionChanged();
}

// A change the bank refused to store is not held a second time: the student
// learns once that it was not stored, and the command goes on (a command
// that gathers what it could not do says it in its own box). An untyped
// new question is dropped, so that no stored question is left under "New"
// for Save to store a second time.
bool frmMain::refuseWhileEditPending() {
  if (editPending()) {
    const bool isNew = inState("New");
    if (storeRefusal_ == StoreRefusal::None) {
      platform::dialogs().message(
          isNew ? "Please press Save to store this new question first."
                : "Please press Update to store the change to this question first.");
      return true;
    }
    // Said once, however many steps of one command ask.
    if (std::exchange(storeRefusal_, StoreRefusal::Told) == StoreRefusal::Refused)
      app::sayNotDone(isNew ? "The new question was not stored."
                            : "The change to this question was not stored.",
                      nullptr);
  }
  if (inState("New")) setLockState(true);
  return false;
}

QStringList frmMain::editableTexts() const {
  QStringList texts;
  for (const auto& field : editableFields()) texts << quiz::controlText(field.second);
  return texts;
}

// After a store the bank refused (said by its own box), the window lets the
// student go on: moving is possible again, and Update or Save stays offered
// to try once more. Only the change the bank refused is let go: one typed
// after it is held again. The keyboard goes back to the field the student
// was typing in, so what he types next goes on there.
void frmMain::storeWasRefused() {
  if (!editPending()) return;
  storeRefusal_ = StoreRefusal::Refused;
  refusedTexts_ = editableTexts();
  for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit}) {
    b->show();
    b->setEnabled(true);
  }
  cmb1->setEnabled(true);
  if (typingIn_ && typingIn_->isVisible() && typingIn_->isEnabled())
    typingIn_->setFocus(Qt::OtherFocusReason);
}

// Both unlock commands and both lock commands end in one of these two states.
// A typed new question waits for Save; an untyped one is dropped.
void frmMain::applyLockTable(bool unlock) {
  if (inState("New") && refuseWhileEditPending()) return;
  setLockState(unlock);
  if (unlock) newQuestionWhereChapterEmpty();
}

// Unlocked on a chapter's set read with no question in it (unlocked again,
// or another chapter chosen in an unlocked window), the fields have no
// question to change: what is typed there is a new question, as when the
// empty chapter opens, and Lock leaves it. A set that could not be read is
// no empty chapter.
void frmMain::newQuestionWhereChapterEmpty() {
  if (!inState("Unlocked") || isAllKey() || !rs.isValid() || rs.recordCount() > 0) return;
  if (txtChapter->text().isEmpty()) txtChapter->setText(txtK->text());
  QuestionsUnlockQuestions()->setVisible(false);
  QuestionsLockQuestions()->setVisible(true);
  platform::push(cmdNew);
}

// A pending edit keeps "Update" offered through the lock states, so that the
// change can always be stored and moving freed again, and keeps New and
// Delete off until it is stored: New would empty the fields.
void frmMain::setLockState(bool unlock) {
  // Leaving a new question abandons it: the fields show the stored question
  // again and moving is possible again, so nothing can later write the
  // blank question over a stored one.
  if (inState("New")) leaveNewQuestion();
  const bool pending = editPending();
  for (auto* area : fontAreas()) area->setReadOnly(!unlock);
  txtAnswer->setReadOnly(!unlock);
  txtLevel->setReadOnly(!unlock);
  if (unlock) txtAnswer->show();
  for (auto* button : {cmdTeach, cmdSpell, cmdImage}) button->setVisible(unlock);
  cmdNew->setEnabled(unlock && !pending);
  cmdDelete->setEnabled(unlock && !pending);
  cmdSave->setEnabled(false);
  if (!pending) cmdSave2->hide();
  QuestionsUnlockQuestions()->setVisible(!unlock);
  QuestionsLockQuestions()->setVisible(unlock);
  lblState->setText(unlock ? "Unlocked" : "Locked");
  if (txtNotes->isVisible()) cmdCopy->setVisible(unlock);
}

void frmMain::leaveNewQuestion() {
  AddMode = false;
  syncPosition();
  for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit}) {
    b->show();
    b->setEnabled(true);
  }
  cmb1->setEnabled(true);
}

bool frmMain::lblState_MouseDown(int, int) {
  if (isAllKey()) {
    platform::dialogs().message(kAllRefusal);
    return false;
  }
  if (inState("Locked"))
    applyLockTable(true);
  else if (inState("Unlocked"))
    applyLockTable(false);
  return false;
}

bool frmMain::_QuestionsUnlockQuestions_Action() {
  if (isAllKey())
    platform::dialogs().message(kAllRefusal);
  else
    applyLockTable(true);
  return false;
}

bool frmMain::_QuestionsLockQuestions_Action() {
  applyLockTable(false);
  return false;
}

// A pending edit of the shown question: nothing moves until it is updated.
void frmMain::LockStuff() {
  cmdNew->setEnabled(false);
  cmdSave->hide();
  cmdDelete->setEnabled(false);
  cmdSave2->show();
  cmdSave2->setEnabled(true);
  cmdExit->setEnabled(false);
  for (auto* b : {cmdFirst, cmdPrevious, cmdLast}) b->setEnabled(false);
  cmdNext->hide();
}

// After a store: moving is free again. New and Delete come back only where
// the questions can be edited: an Update made while they are locked leaves
// them locked.
void frmMain::UnlockStuff() {
  const bool editable = !inState("Locked");
  cmdNew->setEnabled(editable);
  cmdDelete->setEnabled(editable);
  cmdSave->hide();
  cmdSave->setEnabled(false);
  cmdSave2->show();
  cmdSave2->setEnabled(true);
  for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit}) b->setEnabled(true);
  cmb1->setEnabled(true);
}

// Follows every change the user makes to the eight fields (and the level
// check's correction). The shown question's edit is pending exactly while a
// field differs from the bank: the first difference freezes moving until
// Update, and taking every change back (Undo, Backspace, the text typed
// again) frees it as if nothing had been typed. A key that changes no text
// changes nothing here. In "New" the
// buttons New set stay as they are; whether the question holds typing is
// read from its fields when it matters. A change the bank refused to store
// is let go once it is rubbed out or typed over.
void frmMain::followEdits() {
  fieldsTouched_ = true;
  for (const auto& field : editableFields())
    if (field.second == focusWidget()) typingIn_ = focusWidget();
  const bool pending = editPending();
  const bool refusalLetGo = storeRefusal_ != StoreRefusal::None &&
                            (!pending || editableTexts() != refusedTexts_) && forgetStoreRefusal();
  if (storeRefusal_ != StoreRefusal::None || inState("New") || AddMode) return;
  if (pending && !cmdNext->isHidden())
    LockStuff();
  else if (!pending && (cmdNext->isHidden() || refusalLetGo))
    showUnchangedButtons();
}

// The fields show the bank's question again (a move, a set, a reload):
// nothing in them is the user's. A change the bank refused to store, shown
// no longer, is let go, and the question shows the buttons it shows when
// reached without it: New and Delete where the questions can be edited,
// Update not offered.
void frmMain::storedQuestionShown() {
  fieldsTouched_ = false;
  typingIn_ = nullptr;
  if (forgetStoreRefusal() && !inState("New") && !AddMode) showUnchangedButtons();
}

bool frmMain::forgetStoreRefusal() {
  refusedTexts_.clear();
  return std::exchange(storeRefusal_, StoreRefusal::None) != StoreRefusal::None;
}

// The buttons of a question that holds no change: moving free, Update not
// offered.
void frmMain::showUnchangedButtons() {
  UnlockStuff();
  cmdNext->show();
  cmdSave2->hide();
}

// The text areas tell of a key once it has changed their text; the answer
// letter's and the level's typed changes are followed as they happen
// (keyedFieldChanged).
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return keyTyped(); }
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return keyTyped(); }
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return keyTyped(); }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return keyTyped(); }
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return keyTyped(); }
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return keyTyped(); }

bool frmMain::keyTyped() {
  followEdits();
  return false;  // the key always reaches the field
}

void frmMain::keyedFieldChanged() {
  if (txtAnswer->handlingKey() || txtLevel->handlingKey()) followEdits();
}

// A change the user makes without a key (the Edit menu, a contextual menu, a
// middle-click paste, a drop, a spelling correction) is an edit as a key is.
void frmMain::fieldEdited() { followEdits(); }

// A level pasted, cut, dropped or undone is checked as a typed one is, so
// that no level outside 1 to 2 reaches Update.
void frmMain::txtLevel_Edited() {
  followEdits();
  txtLevel_KeyUp(QString());
}

// The level is 1 or 2; anything from 1 to 2 passes (1.5 too). The check
// runs only where the level can be typed: a key in the read-only level of a
// locked question changes nothing, so a stored level outside 1 to 2 (a saved
// session's question has none) is shown as it is and never offered for
// Update as "1". One check at a time, one box: whatever reaches the level
// while its box is up (a key's release, an edit) checks nothing.
bool frmMain::txtLevel_KeyUp(const QString&) {
  if (txtLevel->isReadOnly() || checkingLevel_) return false;
  const QScopedValueRollback checking(checkingLevel_, true);
  const QString level = txtLevel->text();
  if (!quiz::isNumeric(level)) {
    platform::dialogs().message("You must enter either 1 or 2");
    txtLevel->setText("1");
    followEdits();
    return false;
  }
  const double value = quiz::numericValue(level);
  if (value < 1 || value > 2) {
    platform::dialogs().message("You must enter a level of either 1 or 2.");
    txtLevel->setText("1");
    followEdits();
  }
  return false;
}

bool frmMain::refuseWhileNew() {
  if (!inState("New")) return false;
  platform::dialogs().message("A new question is being entered.  Save it first, then change it.");
  return true;
}

bool frmMain::canWriteShownQuestion() {
  if (refuseWhileNew()) return false;
  if (rs.eof()) {
    platform::dialogs().message("There is no question shown to change.");
    return false;
  }
  return true;
}
