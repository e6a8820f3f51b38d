// The answer modes and the score panel they show or hide.
#include "quiz/layout/frmMain.h"

void frmMain::cmdCheat_Action() {}
