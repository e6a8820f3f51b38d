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

WatchedFifo::WatchedFifo(const QString& path) : path_(path) {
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
  writer_ = std::thread([this, end = throughHandle(handle_)] {
    // Each open here returns only once a reader has opened the FIFO too.
    while (!stop_) {
      const int fd = ::open(end.constData(), O_WRONLY | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      else if (errno != EINTR) break;
    }
  });
}

WatchedFifo::~WatchedFifo() {
  if (writer_.joinable()) {
    // A reader of our own lets the writer's last open return.
    stop_ = true;
    const int reader = ::open(throughHandle(handle_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_.join();
    if (reader >= 0) ::close(reader);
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
