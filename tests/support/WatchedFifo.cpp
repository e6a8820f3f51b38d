#include "support/WatchedFifo.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {
// The FIFO reached through its handle, whatever became of its name.
QByteArray throughHandle(int handle) { return "/proc/self/fd/" + QByteArray::number(handle); }
}  // namespace

WatchedFifo::WatchedFifo(const QString& path, Program program) : path_(path) {
  const QByteArray name = QFile::encodeName(path);
  if (::mkfifo(name.constData(), 0600) != 0) {
    QTest::qFail(qPrintable("Cannot make the FIFO " + path), __FILE__, __LINE__);
    return;
  }
  handle_ = ::open(name.constData(), O_PATH | O_CLOEXEC);
  openings_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (handle_ < 0 || openings_ < 0 || ::inotify_add_watch(openings_, name.constData(), IN_OPEN) < 0) {
    QTest::qFail(qPrintable("Cannot watch the FIFO " + path), __FILE__, __LINE__);
    return;
  }
  otherEnd_ = std::thread([this, end = throughHandle(handle_), program] {
    // Each open here returns only once the program has opened the other end.
    while (!stop_) {
      const int fd = ::open(end.constData(), (program == Program::reads ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
      if (fd < 0 && errno == EINTR) continue;
      if (fd < 0) break;
      char taken[4096];
      if (program == Program::writes)
        while (::read(fd, taken, sizeof taken) > 0) {
        }
      ::close(fd);
    }
    ended_ = true;
  });
}

WatchedFifo::~WatchedFifo() {
  if (otherEnd_.joinable()) {
    // The watch may stand in its open, or be on its way to one. An end of
    // our own, opened for a moment (for reading and writing, which never
    // waits), lets that open return; until the watch has seen the stop, it
    // is opened again, so a watch that reached its open only after one of
    // ours is let go too.
    stop_ = true;
    while (!ended_) {
      const int end = ::open(throughHandle(handle_).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (end >= 0) ::close(end);
      std::this_thread::yield();
    }
    otherEnd_.join();
  }
  if (openings_ >= 0) ::close(openings_);
  if (handle_ >= 0) ::close(handle_);
}

bool WatchedFifo::opened() {
  char events[4096];
  while (openings_ >= 0 && ::read(openings_, events, sizeof events) > 0) opened_ = true;
  return opened_;
}

bool WatchedFifo::stillAFifo() const {
  struct stat st {};
  return ::lstat(QFile::encodeName(path_).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace testsupport
