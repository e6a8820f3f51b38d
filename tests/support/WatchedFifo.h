#pragma once
// A FIFO that a test names to the program, and a watch over it. A program
// that opens a FIFO to read waits there until another program opens it to
// write; the watch is that other program: it stands ready at the writing end
// the whole time, so each time the program opens the FIFO the watch lets it
// go on at once (and closes its end again: the program reads an empty file).
// The test then asks whether the FIFO was opened at all, which the kernel
// tells (inotify) as soon as the open has returned. A program that would
// wait on the FIFO so fails the test at once instead of hanging it. Only the
// reading side is watched, which is how every picture, video and bank is
// opened: a program opening the FIFO to write would still wait.
#include <QString>
#include <atomic>
#include <thread>

namespace testsupport {

class WatchedFifo {
 public:
  // Makes the FIFO at path; the running test fails when it cannot.
  explicit WatchedFifo(const QString& path);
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
  std::thread writer_;
};

}  // namespace testsupport
