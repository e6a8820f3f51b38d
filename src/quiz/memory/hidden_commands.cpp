// Memory and report commands the table of contents presses ("Report2",
// "Resume3"), and the two spare timers that nothing starts.
#include "quiz/layout/frmMain.h"

void frmMain::cmdReport2_Action() {}

void frmMain::cmdResume3_Action() {}

void frmMain::Timer6_Action() {}

void frmMain::Timer7_Action() {}
