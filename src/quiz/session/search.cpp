// Searching the question texts, choices and notes of the whole bank.
#include "data/NotDone.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/QuestionSets.h"
#include "quiz/session/Queries.h"

void frmMain::cmdSearch_Action() {
  txtInput->setVisible(true);
  cmdSearch->setEnabled(false);
  txtInput->setFocus();
  lblB->setText(txtSet->text());
}

void frmMain::txtInput_LostFocus() {
  txtInput->setVisible(false);
  cmdSearch->setEnabled(true);
}

// Return searches; every other key is typed into the field. Without a hit
// the chapter (or the whole bank) comes back from its first question. A
// search held for an edit not yet stored takes its Return: no button of the
// window is pressed by it. What the search could not do is said in one box.
bool frmMain::txtInput_KeyDown(const QString& key) {
  if (key != "\r") return false;
  app::NotDoneBox notDone;
  if (refuseWhileEditPending()) return true;
  quiz::sets::replaceSet(*this, quiz::sets::selectContaining(*this, txtInput->text()));
  UpdateDisplay();
  txtInput->setText("");
  txtInput->setVisible(false);
  cmdSearch->setEnabled(true);
  platform::push(cmdFirst);
  txtSet->setText("1");
  UpdateDisplay();
  Timer5->setMode(platform::TimerMode::Single);
  if (rs.field("Question").isEmpty())
    quiz::sets::replaceSet(*this, quiz::sets::selectByKey(*this, txtK->text()));
  return false;
}

// "First" once more after the search's handler has returned.
void frmMain::Timer5_Action() { platform::push(cmdFirst); }


// The questions whose notes carry a tag, from the whole bank; the chapter
// key stays, so a later filter works on the chapter again.
void frmMain::findTagged(const QString& tag) {
  if (quiz::sets::replaceSet(*this, QV2D->select(quiz::sql::kTagged, {"%" + tag + "%"})))
    showNewSet();
}

void frmMain::FindChange() { findTagged("CodeRQ"); }
void frmMain::FindNew() { findTagged("NTQ"); }
void frmMain::FindScene() { findTagged("SCQ"); }
