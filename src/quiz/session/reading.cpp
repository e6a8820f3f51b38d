// Reading aloud: the "Read" and "Stop" buttons, the "Use Voice Assist"
// label and the "T" button that speaks the teach text.
#include "quiz/layout/frmMain.h"

void frmMain::cmdRead_Action() {}

void frmMain::cmdStop_Action() {}

bool frmMain::lblSpeak_MouseDown(int, int) { return false; }

void frmMain::cmdTeach2_Action() {}
