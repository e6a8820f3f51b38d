// The two spare timers that nothing starts.
#include "quiz/layout/frmMain.h"

void frmMain::Timer6_Action() {}

void frmMain::Timer7_Action() {}
