// The question memory, the Elephant memory, the Snoop memory, the unanswered
// questions and the position marks.
#include "quiz/layout/frmMain.h"

void frmMain::UpDateMark() {}
void frmMain::cmdClearSnoop_Action() {}
void frmMain::cmdClearMemory_Action() {}
void frmMain::cmdClearElephant_Action() {}
void frmMain::cmdUnanswered_Action() {}
void frmMain::cmdElephant_Action() {}
// Buttons kept hidden inside cmdElephant; nothing presses them.
void frmMain::cmdPrint_Action() {}
void frmMain::cmdInput_Action() {}
