// Saved and resumed sessions, and leaving the quiz.
#include "quiz/layout/frmMain.h"

void frmMain::cmdResume2_Action() {}
void frmMain::cmdExit_Action() {}
void frmMain::cmdRecall_Action() {}
void frmMain::cmdClone_Action() {}
// A hidden button that nothing presses.
void frmMain::cmdResume_Action() {}
