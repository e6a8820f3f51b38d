/*
 * Watches loops through the event dispatcher's awake signal, each connection tied to a timer of
 * its own so it ends with that timer, whose running keeps the dispatcher waking.
 */
#include "support/LoopBound.h"

#include <QAbstractEventDispatcher>
#include <QTest>
#include <memory>
#include <utility>

#include "support/Waits.h"

namespace testsupport {

LoopBound::LoopBound(QString what, std::function<void()> end)
    : what_(std::move(what)), end_(std::move(end)), deadline_(kWaitBound, Qt::PreciseTimer) {
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &wake_,
                   [this] { check(); });
  wake_.setTimerType(Qt::PreciseTimer);
  wake_.start(kWaitBound);
}

void LoopBound::check() {
  if (!deadline_.hasExpired()) return;
  QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &wake_, nullptr);
  wake_.stop();
  QTest::qFail(qPrintable(what_ + " still ran when the tests' bound was spent; it was ended there."), __FILE__,
               __LINE__);
  // The last thing done here: ending the loop may destroy this bound.
  const std::function<void()> end = std::move(end_);
  end();
}

void afterTurns(int turns, std::function<void()> then) {
  // Zero or fewer turns run then at once, before returning.
  if (turns <= 0) {
    then();
    return;
  }
  struct Turns {
    int left;
    std::function<void()> then;
    QTimer awake;  // a turn is due at once, every time
  };
  auto counting = std::make_shared<Turns>();
  counting->left = turns;
  counting->then = std::move(then);
  counting->awake.start(0);
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counting->awake,
                   [counting] {
                     // With turns 3, the first two wake-ups leave 2 and 1 and return; the third
                     // reaches 0, cuts the connection and runs then.
                     if (--counting->left > 0) return;
                     QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &counting->awake, nullptr);
                     counting->awake.stop();
                     counting->then();
                   });
}

}  // namespace testsupport
