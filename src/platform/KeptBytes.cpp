#include "platform/KeptBytes.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/InPlaceSteps.h"
#include "platform/JobFileNames.h"

namespace platform::inplace {

namespace {
constexpr char kMark[8] = {'Q', 'V', 'K', 'E', 'P', 'T', '0', '1'};

// What the kept bytes belong to, written after them.
struct Record {
  char mark[8] = {};
  quint64 device = 0, inode = 0, bornSeconds = 0, bornNanoseconds = 0, size = 0;
};

// The record of the file open at fd: its birth tells it from a later file
// that has its device and inode again (where the file system keeps one).
Record recordOf(int fd, const struct stat& st) {
  Record record;
  std::memcpy(record.mark, kMark, sizeof kMark);
  record.device = st.st_dev;
  record.inode = st.st_ino;
  record.size = quint64(st.st_size);
  struct statx born {};
  if (step(::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &born)) == 0 && (born.stx_mask & STATX_BTIME)) {
    record.bornSeconds = quint64(born.stx_btime.tv_sec);
    record.bornNanoseconds = born.stx_btime.tv_nsec;
  }
  return record;
}

QString keptName(const FileIdentity& file) {
  return QStringLiteral(".quorvane-kept-%1-%2").arg(file.device).arg(file.inode);
}

QByteArray keptPath(const FileIdentity& file) {
  return QFile::encodeName(QDir(QDir::tempPath()).filePath(keptName(file)));
}

bool syncFolder(const QString& folder) {
  const int fd = step(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const bool synced = fd >= 0 && step(::fsync(fd)) == 0;
  if (fd >= 0) step(::close(fd));
  return synced;
}
}  // namespace

bool keepOlderBytes(int fd, const struct stat& st) {
  const QString folder = QDir::tempPath();
  const FileIdentity file = fileIdentity(st);
  int kept = -1;
  const QByteArray part = QFile::encodeName(newJobFile(folder, keptName(file), kept));
  if (part.isEmpty()) return false;
  const Record record = recordOf(fd, st);
  const bool whole = copyChanged(fd, kept, st.st_size, qint64(st.st_blksize), true) &&
                     writeAt(kept, reinterpret_cast<const char*>(&record), sizeof record, st.st_size) &&
                     step(::fsync(kept)) == 0;
  const bool named = whole && step(::rename(part.constData(), keptPath(file).constData())) == 0;
  if (!named) step(::unlink(part.constData()));
  step(::close(kept));
  if (named && !syncFolder(folder)) {
    dropOlderBytes(st);
    return false;
  }
  return named;
}

bool olderBytesKept(const FileIdentity& file) {
  struct stat st {};
  return step(::lstat(keptPath(file).constData(), &st)) == 0;
}

bool putBackOlderBytes(int fd, const struct stat& st) {
  const FileIdentity file = fileIdentity(st);
  removeLeftoverJobFiles(QDir::tempPath(), keptName(file));
  const QByteArray path = keptPath(file);
  const int kept = step(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (kept < 0) return errno == ENOENT;
  struct stat keptStat {}, now {};
  Record record;
  const bool ours = step(::fstat(kept, &keptStat)) == 0 && S_ISREG(keptStat.st_mode) && keptStat.st_uid == ::geteuid();
  const qint64 recordAt = keptStat.st_size - qint64(sizeof record);
  const bool read = ours && recordAt >= 0 &&
                    readAt(kept, reinterpret_cast<char*>(&record), sizeof record, recordAt) == qint64(sizeof record);
  const Record expected = recordOf(fd, st);
  const bool forTheFile = read && std::memcmp(record.mark, kMark, sizeof kMark) == 0 &&
                          record.device == expected.device && record.inode == expected.inode &&
                          record.bornSeconds == expected.bornSeconds &&
                          record.bornNanoseconds == expected.bornNanoseconds && record.size == quint64(recordAt);
  bool back = !ours;  // another user's file of that name keeps nothing of the user's
  if (ours && !forTheFile) {
    back = step(::unlink(path.constData())) == 0;
  } else if (ours) {
    back = copyChanged(kept, fd, recordAt, qint64(st.st_blksize), false) && step(::fstat(fd, &now)) == 0 &&
           (now.st_size == recordAt || step(::ftruncate(fd, off_t(recordAt))) == 0) && step(::fdatasync(fd)) == 0 &&
           step(::unlink(path.constData())) == 0;
  }
  step(::close(kept));
  return back;
}

bool dropOlderBytes(const struct stat& st) { return step(::unlink(keptPath(fileIdentity(st)).constData())) == 0; }

}  // namespace platform::inplace
