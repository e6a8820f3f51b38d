// The stopwatch's controls in the status bar: the left arrow stops and
// restarts it, the right arrow (and the hidden reset button the opening
// presses) resets it and leaves it stopped.
#include "quiz/layout/frmMain.h"

// Leaves the watch stopped at "00:00", also when it was running.
void frmMain::cmdReset_Action() { resetStopWatch(); }

bool frmMain::PopupArrow1_MouseDown(int, int) {
  if (SW == 0) {
    StopStopWatch();
    SW = 1;
  } else if (SW == 1) {
    StartStopWatch();
    SW = 0;
  }
  return false;
}

bool frmMain::PopupArrow2_MouseDown(int, int) {
  cmdReset_Action();
  SW = 1;
  return false;
}
