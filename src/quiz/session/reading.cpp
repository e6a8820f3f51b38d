// Reading aloud: the "Read" and "Stop" buttons, the "Use Voice Assist"
// label and the "T" button that speaks the teach text.
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

void frmMain::cmdRead_Action() {}

void frmMain::cmdStop_Action() { platform::speech().say(" ", true); }

bool frmMain::lblSpeak_MouseDown(int, int) { return false; }

// Stops what is being said and speaks the question's teach text.
void frmMain::cmdTeach2_Action() {
  platform::push(cmdStop);
  platform::speech().say(txtTeach->text(), false);
}
