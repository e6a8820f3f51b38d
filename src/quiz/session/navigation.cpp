// Moving through the loaded question set.
#include "quiz/layout/frmMain.h"

void frmMain::cmdFirst_Action() {}
void frmMain::cmdPrevious_Action() {}
void frmMain::cmdNext_Action() {}
void frmMain::cmdLast_Action() {}
bool frmMain::Event_MouseDown(int, int) { return false; }
