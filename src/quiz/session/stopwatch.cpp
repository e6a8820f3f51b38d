// The stopwatch in the status bar.
#include "quiz/layout/frmMain.h"

void frmMain::StartStopWatch() {}
void frmMain::StopStopWatch() {}
void frmMain::UpdateStopWatch() {}
bool frmMain::GroupBox1_KeyDown(const QString&) { return false; }
