#pragma once
// One bound for a loop that a test runs or answers (a box, a contextual
// menu, a nested event loop, the program's main loop): when it still runs
// once the bound (kWaitBound) is spent, the test fails, saying what was still
// up, and the loop is ended. The bound is watched from the event
// dispatcher's own wake-ups, which no event filter sees, and a timer set at
// the bound wakes the dispatcher: it holds where the program drops every
// event on its way (the answer the test posted included), as a filter that
// holds back more than it should would.
//
//   QEventLoop nested;
//   testsupport::LoopBound bound("The nested loop", [&] { nested.quit(); });
//   nested.exec();
#include <QDeadlineTimer>
#include <QString>
#include <QTimer>
#include <functional>

namespace testsupport {

class LoopBound {
 public:
  // `end` ends the loop; it may destroy this bound.
  LoopBound(QString what, std::function<void()> end);
  LoopBound(const LoopBound&) = delete;
  LoopBound& operator=(const LoopBound&) = delete;

 private:
  void check();
  QString what_;
  std::function<void()> end_;
  QDeadlineTimer deadline_;
  QTimer wake_;  // only wakes the dispatcher; watched for nothing
};

// Runs `then` once the loop running now has turned `turns` times, each turn
// one wake-up of the event dispatcher (which handles what is posted,
// deferred deletions included, and the timers due), kept awake meanwhile:
// the turns are counted even where every event is dropped on its way.
void afterTurns(int turns, std::function<void()> then);

}  // namespace testsupport
