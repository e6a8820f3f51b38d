// Opening the chapter chooser of the random test over several chapters.
#include "quiz/layout/frmMain.h"

bool frmMain::_RandomMultiple_Action() { return false; }
