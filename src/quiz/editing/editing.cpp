// The editing lock of the quiz window: the state label "Locked", "Unlocked"
// or "New", what unlocking and locking make editable and visible, the guard
// that freezes moving once an edit starts, and the level check.
#include <QAction>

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

// A pending edit hides ">Next>" until Update stores it (locking meanwhile
// keeps it so); a text changed while the questions are locked, such as a
// correction of the Edit menu's spell check, starts none and differs from
// the stored one all the same. With no current row there is no stored
// question to compare with, nor one to store into.
bool frmMain::holdsUnstoredTyping() const {
  if (inState("New") || AddMode || cmdNext->isHidden()) return true;
  if (rs.eof()) return false;
  const std::pair<const char*, const QObject*> typed[] = {
      {"Question", txtQuestion}, {"A", txtA}, {"B", txtB},         {"C", txtC},
      {"D", txtD},               {"Memo", txtNotes}, {"Answer", txtAnswer}, {"FF", txtLevel},
  };
  for (const auto& [column, control] : typed)
    if (quiz::changedText(control, rs.field(column))) return true;
  return false;
}

bool frmMain::editPending() const {
  return cmdNext->isHidden() || (inState("New") && newQuestionTyped_);
}

bool frmMain::refuseWhileEditPending() {
  if (!editPending()) return false;
  platform::dialogs().message(inState("New")
                                  ? "Please press Save to store this new question first."
                                  : "Please press Update to store the change to this question first.");
  return true;
}

// Both unlock commands and both lock commands end in one of these two states.
// A pending edit keeps "Update" offered through them, so that the change can
// always be stored and moving freed again.
void frmMain::applyLockTable(bool unlock) {
  // Leaving a new question that was never typed into abandons it: the
  // fields show the stored question again and moving is possible again, so
  // nothing can later write the blank question over a stored one. One typed
  // into waits for Save.
  if (inState("New")) {
    if (refuseWhileEditPending()) return;
    leaveNewQuestion();
  }
  for (auto* area : fontAreas()) area->setReadOnly(!unlock);
  txtAnswer->setReadOnly(!unlock);
  txtLevel->setReadOnly(!unlock);
  if (unlock) txtAnswer->show();
  for (auto* button : {cmdTeach, cmdSpell, cmdImage}) button->setVisible(unlock);
  cmdNew->setEnabled(unlock);
  cmdDelete->setEnabled(unlock);
  cmdSave->setEnabled(false);
  if (!editPending()) cmdSave2->hide();
  QuestionsUnlockQuestions()->setVisible(!unlock);
  QuestionsLockQuestions()->setVisible(unlock);
  lblState->setText(unlock ? "Unlocked" : "Locked");
  if (txtNotes->isVisible()) cmdCopy->setVisible(unlock);
}

void frmMain::leaveNewQuestion() {
  AddMode = false;
  newQuestionTyped_ = false;
  UpdateDisplay();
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

void frmMain::UnlockStuff() {
  cmdNew->setEnabled(true);
  cmdDelete->setEnabled(true);
  cmdSave->hide();
  cmdSave->setEnabled(false);
  cmdSave2->show();
  cmdSave2->setEnabled(true);
  for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit}) b->setEnabled(true);
  cmb1->setEnabled(true);
}

// Any key in an editable field: in "Unlocked" it starts a pending edit, in
// "New" it keeps Save offered. The key always reaches the field.
bool frmMain::keyGuard() {
  if (inState("Unlocked")) LockStuff();
  if (inState("New")) {
    newQuestionTyped_ = true;
    for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit}) b->setEnabled(false);
    cmdSave->show();
    cmdSave->setEnabled(true);
    cmdSave2->hide();
  }
  return false;
}

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtAnswer_KeyDown(const QString&) { return keyGuard(); }
bool frmMain::txtLevel_KeyDown(const QString&) { return keyGuard(); }

// A change the user makes without a key (the Edit menu, a contextual menu, a
// middle-click paste, a drop, a spelling correction) is an edit as a key is.
void frmMain::fieldEdited() { keyGuard(); }

// A level pasted, cut, dropped or undone is checked as a typed one is, so
// that no level outside 1 to 2 reaches Update.
void frmMain::txtLevel_Edited() {
  keyGuard();
  txtLevel_KeyUp(QString());
}

// The level is 1 or 2; anything from 1 to 2 passes (1.5 too).
bool frmMain::txtLevel_KeyUp(const QString&) {
  const QString level = txtLevel->text();
  if (!quiz::isNumeric(level)) {
    platform::dialogs().message("You must enter either 1 or 2");
    txtLevel->setText("1");
    return false;
  }
  const double value = quiz::numericValue(level);
  if (value < 1 || value > 2) {
    platform::dialogs().message("You must enter a level of either 1 or 2.");
    txtLevel->setText("1");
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
