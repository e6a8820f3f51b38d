// The stopwatch in the status bar.
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {
double clockSeconds() { return double(platform::clock().microseconds()) / 1e6; }
}  // namespace

// The reading comes from the clock at each tick, so late ticks never make
// the watch drift.
void frmMain::UpdateStopWatch() {
  elapsedTime = qint32(std::floor(clockSeconds() - startTime));
  txtTimer2->setText(quiz::stopwatchText(elapsedTime));
}

// Runs on from the seconds already counted; a running watch goes on as it is.
void frmMain::StartStopWatch() {
  if (Timer1->mode() != platform::TimerMode::Off) return;
  startTime = qint32(std::floor(clockSeconds() - elapsedTime));
  Timer1->setMode(platform::TimerMode::Multiple);
}

void frmMain::StopStopWatch() {
  if (Timer1->mode() != platform::TimerMode::Multiple) return;
  UpdateStopWatch();
  Timer1->setMode(platform::TimerMode::Off);
}

// Leaves the watch stopped at "00:00", whether it ran or not.
void frmMain::resetStopWatch() {
  StopStopWatch();
  elapsedTime = 0;
  StartStopWatch();
  StopStopWatch();
}

// A key reaching the status bar shows the current reading; the key goes on.
bool frmMain::GroupBox1_KeyDown(const QString&) {
  UpdateStopWatch();
  return false;
}
