// Opening the chapter chooser of the random test over several chapters.
#include "quiz/layout/frmMain.h"

bool frmMain::_RandomMultiple_Action() {
  platform::push(cmdCancel2);
  canChapters->show();
  canChapters->raise();
  Canvas1->hide();
  platform::push(cmdLoadList);
  return false;
}
