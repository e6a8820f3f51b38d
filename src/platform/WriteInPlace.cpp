#include "platform/WriteInPlace.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// The bytes from..to of in written to out: at the same places in a file, in
// their order to a device. Every write checked.
bool copyRange(QFile& in, qint64 from, qint64 to, int out, bool inPlace) {
  if (!in.seek(from)) return false;
  for (qint64 at = from; at < to;) {
    const QByteArray chunk = in.read(std::min<qint64>(to - at, 1 << 16));
    if (chunk.isEmpty()) return false;
    for (qsizetype done = 0; done < chunk.size();) {
      const char* bytes = chunk.constData() + done;
      const size_t left = size_t(chunk.size() - done);
      const ssize_t n = inPlace ? ::pwrite(out, bytes, left, off_t(at)) : ::write(out, bytes, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += n;
      at += n;
    }
  }
  return true;
}

// Room for the job's size bytes in the file open at out, which holds held
// bytes, made before any of them is touched. Allocating the blocks ahead
// (which fills any hole in the file too) is not offered by every file
// system, and is kept as room by not every one; the part past the file's
// end is therefore written with the job's own bytes and brought to the
// disk, which a device that cannot hold it refuses. On failure the file is
// cut back to what it held.
bool makeRoom(int out, QFile& in, qint64 held, qint64 size) {
  const bool allocated = ::fallocate(out, 0, 0, off_t(size)) == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
  if (allocated && (size <= held || copyRange(in, held, size, out, true)) && ::fdatasync(out) == 0) return true;
  if (size > held) ::ftruncate(out, off_t(held));
  return false;
}

bool replaceBytes(int out, QFile& in, qint64 held) {
  const qint64 size = in.size();
  return size > 0 && makeRoom(out, in, held, size) && copyRange(in, 0, std::min(held, size), out, true) &&
         (size >= held || ::ftruncate(out, off_t(size)) == 0) && ::fdatasync(out) == 0;
}
}  // namespace

bool writeInPlace(const QString& job, const QString& place) {
  QFile in(job);
  if (!in.open(QIODevice::ReadOnly)) return false;
  // Opened without waiting: a pipe that no one reads fails at once, as a
  // socket does, and one that is read takes nothing either.
  const int out = ::open(QFile::encodeName(place).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (out < 0) return false;
  struct stat st {};
  bool written = false;
  if (::fstat(out, &st) == 0) {
    if (S_ISREG(st.st_mode))
      written = replaceBytes(out, in, st.st_size);
    else if ((S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) &&
             ::fcntl(out, F_SETFL, ::fcntl(out, F_GETFL) & ~O_NONBLOCK) == 0)
      written = copyRange(in, 0, in.size(), out, false);
  }
  return ::close(out) == 0 && written;
}

}  // namespace platform
