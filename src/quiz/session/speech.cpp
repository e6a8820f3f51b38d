// Reading questions aloud.
#include "quiz/layout/frmMain.h"

void frmMain::CallSpeak() {}
