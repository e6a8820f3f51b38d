#include "platform/KeptBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/InPlaceSteps.h"
#include "platform/JobFileNames.h"

namespace platform::inplace {

namespace {
constexpr char kMark[8] = {'Q', 'V', 'K', 'E', 'P', 'T', '0', '2'};
constexpr qint64 kChunk = 1 << 20;  // the bytes of a file compared at once

// What the kept bytes belong to, written after them: the older file's size
// bytes come first, the job's jobSize bytes next.
struct Record {
  char mark[8] = {};
  quint64 device = 0, inode = 0, generation = 0, bornSeconds = 0, bornNanoseconds = 0, size = 0, jobSize = 0;
};

// The record of the file open at fd: its inode's generation and its birth
// tell it from a later file that has its device and inode again (where the
// file system keeps them: ext2 and ext3 keep a generation, most keep a
// birth).
Record recordOf(int fd, const struct stat& st) {
  Record record;
  std::memcpy(record.mark, kMark, sizeof kMark);
  record.device = st.st_dev;
  record.inode = st.st_ino;
  record.size = quint64(st.st_size);
  long generation = 0;  // the file system writes an int of it
  if (step(::ioctl(fd, FS_IOC_GETVERSION, &generation)) == 0) record.generation = quint64(generation) & 0xffffffffu;
  struct statx born {};
  if (step(::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &born)) == 0 && (born.stx_mask & STATX_BTIME)) {
    record.bornSeconds = quint64(born.stx_btime.tv_sec);
    record.bornNanoseconds = born.stx_btime.tv_nsec;
  }
  return record;
}

// True when the record was written for the file that expected tells.
bool sameFile(const Record& record, const Record& expected) {
  return std::memcmp(record.mark, kMark, sizeof kMark) == 0 && record.device == expected.device &&
         record.inode == expected.inode && record.generation == expected.generation &&
         record.bornSeconds == expected.bornSeconds &&
         record.bornNanoseconds == expected.bornNanoseconds;
}

QString keptName(const FileIdentity& file) { return QStringLiteral("kept-%1-%2").arg(file.device).arg(file.inode); }

// Empty where the user has no data folder (nothing can be kept then).
QByteArray keptPath(const FileIdentity& file) {
  const QString folder = keptFolder();
  return folder.isEmpty() ? QByteArray() : QFile::encodeName(QDir(folder).filePath(keptName(file)));
}

// The folder at path, made where it is missing, a folder of the user's that
// no one else may read or write into; false when it cannot be that.
bool ownFolder(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (step(::mkdir(name.constData(), 0700)) != 0 && errno != EEXIST) return false;
  if (step(::lstat(name.constData(), &st)) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return (st.st_mode & 077) == 0 || step(::chmod(name.constData(), 0700)) == 0;
}

// The kept folder, made where it is missing; false when it cannot be.
bool madeKeptFolder() {
  const QString folder = keptFolder();
  const QString data = QFileInfo(folder).absolutePath();
  return !folder.isEmpty() && QDir().mkpath(QFileInfo(data).absolutePath()) && ownFolder(data) && ownFolder(folder);
}

bool syncFolder(const QString& folder) {
  const int fd = step(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const bool synced = fd >= 0 && step(::fsync(fd)) == 0;
  if (fd >= 0) step(::close(fd));
  return synced;
}

// Whether the file open at fd holds at every place the older file's byte or
// the job's, as the job written into it (or the older bytes put back) left
// it wherever it was cut short: its size between theirs, and nothing else
// in it. Nothing when the file or the kept bytes cannot be read.
std::optional<bool> asTheJobLeftIt(int fd, qint64 size, int kept, const Record& record) {
  const qint64 older = qint64(record.size), job = qint64(record.jobSize);
  if (size < std::min(older, job) || size > std::max(older, job)) return false;
  QByteArray found(kChunk, '\0'), was(kChunk, '\0'), printed(kChunk, '\0');
  for (qint64 at = 0; at < size; at += kChunk) {
    const qint64 length = std::min(kChunk, size - at);
    const qint64 olderThere = std::clamp(older - at, qint64(0), length), jobThere = std::clamp(job - at, qint64(0), length);
    if (readAt(fd, found.data(), length, at) != length ||
        (olderThere > 0 && readAt(kept, was.data(), olderThere, at) != olderThere) ||
        (jobThere > 0 && readAt(kept, printed.data(), jobThere, older + at) != jobThere))
      return std::nullopt;
    if (olderThere == length && std::memcmp(found.constData(), was.constData(), size_t(length)) == 0) continue;
    if (jobThere == length && std::memcmp(found.constData(), printed.constData(), size_t(length)) == 0) continue;
    for (qint64 i = 0; i < length; ++i)
      if (!(i < olderThere && found[i] == was[i]) && !(i < jobThere && found[i] == printed[i])) return false;
  }
  return true;
}
}  // namespace

QString keptFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return data.isEmpty() ? QString() : data + QStringLiteral("/Quorvane/Kept printouts");
}

bool keepOlderBytes(int fd, const struct stat& st, int job, qint64 jobSize) {
  if (!madeKeptFolder()) return false;
  const QString folder = keptFolder();
  const FileIdentity file = fileIdentity(st);
  int kept = -1;
  const QByteArray part = QFile::encodeName(newJobFile(folder, keptName(file), kept));
  if (part.isEmpty()) return false;
  Record record = recordOf(fd, st);
  record.jobSize = quint64(jobSize);
  const qint64 block = qint64(st.st_blksize);
  const bool whole = copyChanged(fd, 0, kept, 0, st.st_size, block, true) &&
                     copyChanged(job, 0, kept, st.st_size, jobSize, block, true) &&
                     writeAt(kept, reinterpret_cast<const char*>(&record), sizeof record, st.st_size + jobSize) &&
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
  const QByteArray path = keptPath(file);
  if (path.isEmpty()) return true;
  removeLeftoverJobFiles(keptFolder(), keptName(file));
  const int kept = step(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (kept < 0) return errno == ENOENT;
  struct stat keptStat {}, now {};
  Record record;
  const qint64 recordAt = step(::fstat(kept, &keptStat)) == 0 ? keptStat.st_size - qint64(sizeof record) : -1;
  const bool read = S_ISREG(keptStat.st_mode) && recordAt >= 0 &&
                    readAt(kept, reinterpret_cast<char*>(&record), sizeof record, recordAt) == qint64(sizeof record);
  const bool forTheFile = read && sameFile(record, recordOf(fd, st)) && record.size + record.jobSize == quint64(recordAt);
  // Whether the file is as the job left it; nothing when that cannot be
  // told (then the kept bytes stay).
  std::optional<bool> left = false;
  if (forTheFile) left = step(::fstat(fd, &now)) == 0 ? asTheJobLeftIt(fd, now.st_size, kept, record) : std::nullopt;
  bool back = false;
  if (left == false) {
    back = step(::unlink(path.constData())) == 0;
  } else if (left) {
    const qint64 older = qint64(record.size);
    back = copyChanged(kept, 0, fd, 0, older, qint64(st.st_blksize), false) && step(::fstat(fd, &now)) == 0 &&
           (now.st_size == older || step(::ftruncate(fd, off_t(older))) == 0) && step(::fdatasync(fd)) == 0 &&
           step(::unlink(path.constData())) == 0;
  }
  step(::close(kept));
  return back;
}

bool dropOlderBytes(const struct stat& st) { return step(::unlink(keptPath(fileIdentity(st)).constData())) == 0; }

}  // namespace platform::inplace
