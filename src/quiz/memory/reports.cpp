// Score reports and the printing centre.
#include "quiz/layout/frmMain.h"

void frmMain::cmdReport_Action() {}
void frmMain::cmdBuild_Action() {}
// Hidden buttons that nothing presses.
void frmMain::cmdPrint2_Action() {}
void frmMain::PushButton2_Action() {}
