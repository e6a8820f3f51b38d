// Random tests, and the chapter chooser for a random test over several
// chapters.
#include "quiz/layout/frmMain.h"

void frmMain::CallRandomChapter() {}
void frmMain::CallRandomAll() {}
