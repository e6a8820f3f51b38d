// Showing the current question of the loaded set.
#include "quiz/layout/frmMain.h"

void frmMain::UpdateDisplay() {}
void frmMain::CallAnswerShow() {}
void frmMain::Event_Paint(QPainter&) {}
