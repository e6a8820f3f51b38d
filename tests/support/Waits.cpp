/*
 * Waits until no top-level window has an active one-shot platform timer, then handles posted
 * events once more.
 */
#include "support/Waits.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/Controls.h"

namespace testsupport {

namespace {
bool aStepPutOff() {
  for (QWidget* window : QApplication::topLevelWidgets())
    for (const platform::Timer* timer : window->findChildren<platform::Timer*>())
      if (timer->mode() == platform::TimerMode::Single && timer->isActive()) return true;
  return false;
}
}  // namespace

bool deferredStepsRun() {
  const bool ran = QTest::qWaitFor([] { return !aStepPutOff(); }, kWaitBound);
  // Events posted by the last timer to fire are handled here. The check after it fails if that
  // handling started another one-shot timer.
  QCoreApplication::processEvents();
  return ran && !aStepPutOff();
}

}  // namespace testsupport
