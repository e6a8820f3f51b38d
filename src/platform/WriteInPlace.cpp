#include "platform/WriteInPlace.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/InPlaceSteps.h"
#include "platform/KeptBytes.h"

namespace platform {

namespace {
using inplace::step;

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// True when the path (its last link not followed) names the file open at
// fd.
bool stillNames(const QByteArray& path, const struct stat& open) {
  struct stat there {};
  return step(::lstat(path.constData(), &there)) == 0 && fileIdentity(there) == fileIdentity(open);
}

// The job's size bytes at in written into the regular file open at out,
// which place names.
bool writeIntoFile(int in, qint64 size, int out, const QByteArray& place) {
  struct stat st {}, now {};
  if (size <= 0 || step(::flock(out, LOCK_EX | LOCK_NB)) != 0 || step(::fstat(out, &st)) != 0 ||
      !inplace::putBackOlderBytes(out, st) || step(::fstat(out, &st)) != 0 || !inplace::keepOlderBytes(out, st, in, size))
    return false;
  if (step(::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, off_t(size))) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
    inplace::dropOlderBytes(st);
    return false;
  }
  // The copy leaves out blocks of zeros where the file reads as zeros
  // already, past its end too: the file is then made the job's size, which
  // gives it the job's last zeros where it was shorter.
  const bool whole = inplace::copyChanged(in, 0, out, 0, size, qint64(st.st_blksize), false) &&
                     step(::fstat(out, &now)) == 0 && (now.st_size == size || step(::ftruncate(out, off_t(size))) == 0) &&
                     step(::fdatasync(out)) == 0 && stillNames(place, st);
  if (whole && inplace::dropOlderBytes(st)) return true;
  inplace::putBackOlderBytes(out, st);
  return false;
}

// The job's size bytes at in written in their order to the device open at
// out.
bool writeToDevice(int in, qint64 size, int out) {
  if (step(::fcntl(out, F_SETFL, ::fcntl(out, F_GETFL) & ~O_NONBLOCK)) != 0) return false;
  QByteArray chunk(1 << 16, '\0');
  for (qint64 at = 0; at < size;) {
    const qint64 length = inplace::readAt(in, chunk.data(), std::min<qint64>(chunk.size(), size - at), at);
    if (length <= 0) return false;
    for (qint64 done = 0; done < length;) {
      const ssize_t n = step(::write(out, chunk.constData() + done, size_t(length - done)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += n;
    }
    at += length;
  }
  return true;
}

// The file checked at place, opened to read and write (a device that can
// only be written, to write); -1 when it cannot be, or another stands there.
int openChecked(const QByteArray& place, const FileIdentity& checked, struct stat& st) {
  int fd = step(::open(place.constData(), O_RDWR | kOpenFlags));
  if (fd < 0 && errno == EACCES) fd = step(::open(place.constData(), O_WRONLY | kOpenFlags));
  if (fd < 0 || (step(::fstat(fd, &st)) == 0 && fileIdentity(st) == checked)) return fd;
  step(::close(fd));
  return -1;
}
}  // namespace

bool writeInPlace(const QString& job, const QString& place, const FileIdentity& checked) {
  const QByteArray to = QFile::encodeName(place);
  const int in = step(::open(QFile::encodeName(job).constData(), O_RDONLY | O_CLOEXEC));
  if (in < 0) return false;
  struct stat jobStat {}, st {};
  const int out = openChecked(to, checked, st);
  bool written = false;
  if (out >= 0 && step(::fstat(in, &jobStat)) == 0) {
    if (S_ISREG(st.st_mode))
      written = writeIntoFile(in, jobStat.st_size, out, to);
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
      written = writeToDevice(in, jobStat.st_size, out);
  }
  if (out >= 0 && step(::close(out)) != 0) written = false;
  step(::close(in));
  return written;
}

bool putBackOlderFile(const QString& place, const FileIdentity& checked) {
  struct stat st {};
  const int fd = openChecked(QFile::encodeName(place), checked, st);
  if (fd < 0) return !inplace::olderBytesKept(checked);
  // Locked, the file takes another job now, which puts the bytes back
  // itself.
  const bool back = !S_ISREG(st.st_mode) || step(::flock(fd, LOCK_EX | LOCK_NB)) != 0 || inplace::putBackOlderBytes(fd, st);
  step(::close(fd));
  return back;
}

}  // namespace platform
