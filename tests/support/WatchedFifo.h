#pragma once
// A FIFO that a test names to the program, and a watch over it. A program
// that opens a FIFO to read waits there until another program opens it to
// write, and the other way round; the watch is that other program: it stands
// ready at the other end the whole time, so each time the program opens the
// FIFO the watch lets it go on at once (to read an empty file, or to write
// into the watch, which takes all and lets go when the program does). The
// test then asks whether the FIFO was opened at all, which the kernel tells
// (inotify) as soon as the open has returned. A program that would wait on
// the FIFO so fails the test at once instead of hanging it.
#include <QString>
#include <atomic>
#include <thread>

namespace testsupport {

class WatchedFifo {
 public:
  // How the program would open the FIFO: the watch stands at the other end.
  enum class Program { reads, writes };
  // Makes the FIFO at path; the running test fails when it cannot.
  explicit WatchedFifo(const QString& path, Program program = Program::reads);
  ~WatchedFifo();
  WatchedFifo(const WatchedFifo&) = delete;
  WatchedFifo& operator=(const WatchedFifo&) = delete;

  QString path() const { return path_; }
  // True once anything has opened the FIFO, whether to read or to write.
  bool opened();
  // True while a FIFO still stands at the path.
  bool stillAFifo() const;

 private:
  QString path_;
  int handle_ = -1;   // O_PATH: the FIFO itself, wherever its name goes
  int openings_ = -1;  // inotify
  bool opened_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::thread otherEnd_;
};

}  // namespace testsupport
