// Searching the question texts.
#include "quiz/layout/frmMain.h"

void frmMain::cmdSearch_Action() {}
bool frmMain::txtInput_KeyDown(const QString&) { return false; }
void frmMain::txtInput_LostFocus() {}
