// Moving through the loaded question set.
#include <QGuiApplication>

#include "quiz/layout/frmMain.h"

void frmMain::cmdFirst_Action() {}
void frmMain::cmdPrevious_Action() {}
void frmMain::cmdNext_Action() {}
void frmMain::cmdLast_Action() {}
// A contextual click on the window moves on while the questions are locked.
bool frmMain::Event_MouseDown(int, int) {
  if (lblState->text() == "Locked" && (QGuiApplication::mouseButtons() & Qt::RightButton))
    platform::push(cmdNext);
  return false;
}
