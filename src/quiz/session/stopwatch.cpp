// The stopwatch in the status bar.
#include "quiz/layout/frmMain.h"

void frmMain::StartStopWatch() {}
void frmMain::StopStopWatch() {}
void frmMain::UpdateStopWatch() {}
void frmMain::cmdReset_Action() {}
bool frmMain::GroupBox1_KeyDown(const QString&) { return false; }
bool frmMain::PopupArrow1_MouseDown(int, int) { return false; }
bool frmMain::PopupArrow2_MouseDown(int, int) { return false; }
