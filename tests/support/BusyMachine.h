#pragma once
// A machine kept busy, as a student's often is: while the object lives,
// threads of the test's own process (four for each core) spin without a
// pause, so that every program on the desktop, the window system and the
// input method among them, waits its turn for a core. They stop, and are
// joined, as the object goes.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

class BusyMachine {
 public:
  BusyMachine() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < 4 * cores; ++i)
      spinning_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
  }
  ~BusyMachine() {
    stop_ = true;
    for (std::thread& t : spinning_) t.join();
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> spinning_;
};

}  // namespace testsupport
