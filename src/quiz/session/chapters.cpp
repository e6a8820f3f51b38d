// Choosing another chapter from the chapter popup.
#include "quiz/layout/frmMain.h"

void frmMain::cmb1_Change() {}
