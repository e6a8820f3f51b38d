// The quiz window's timers that defer or repeat session work: the stopwatch
// tick, clearing the choices after a move, the unused choice-marker timer,
// "First" after a search, and the question to fill an empty chapter.
#include "quiz/layout/frmMain.h"

void frmMain::Timer1_Action() {}

void frmMain::Timer3_Action() {}

void frmMain::Timer4_Action() {}

void frmMain::Timer5_Action() {}

void frmMain::Timer8_Action() {}
