// The stopwatch's controls in the status bar: the left arrow stops and
// restarts it, the right arrow (and the hidden reset button the opening
// presses) resets it and leaves it stopped.
#include "quiz/layout/frmMain.h"

// Zeroes the count and stops the watch. A stopped watch then shows "00:00";
// a running one keeps the reading it had (its start point is not taken anew),
// so a first press stops it there and only a second press shows "00:00".
void frmMain::cmdReset_Action() {
  elapsedTime = 0;
  StartStopWatch();
  StopStopWatch();
}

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
