#include "platform/JobFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Isolated.h"
#include "platform/JobFileNames.h"
#include "platform/WriteInPlace.h"

namespace platform {

QString followLinks(const QString& name) {
  QString path = QFileInfo(name).absoluteFilePath();
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    path = info.symLinkTarget();
  }
  return {};
}

namespace {
// The permissions the job takes with the name: those of the file it
// replaces, or those of any new file of the user's (what the user's mask
// leaves; the mask is read by setting it, and set back at once).
mode_t placedMode(const QString& target) {
  struct stat st {};
  if (::stat(QFile::encodeName(target).constData(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}
}  // namespace

JobFile::JobFile(const QString& chosen) : chosen_(chosen), target_(followLinks(chosen)) {
  if (chosen.isEmpty() || target_.isEmpty()) return;
  const QFileInfo target(target_);
  struct stat st {};
  const bool exists = ::stat(QFile::encodeName(target_).constData(), &st) == 0;
  // A folder, a file the user may not write to, and a pipe or a socket
  // (which would hold the program until someone reads it) take no printout.
  if (exists && (S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || !target.isWritable()))
    return;
  // The job goes only into the file found here now. A job written into it
  // before that never ended (the program was ended under it) leaves it
  // first as it was before that job; where that cannot be, it takes none.
  if (exists) checked_ = fileIdentity(st);
  if (exists && S_ISREG(st.st_mode) && !putBackOlderFile(target_, *checked_)) return;
  const QString folder = target.absolutePath(), name = target.fileName();
  removeLeftoverJobFiles(folder, name);
  removeLeftoverJobFiles(QDir::tempPath(), name);
  // A regular file or a new one is replaced whole by a rename; a device is
  // written into.
  if (!exists || S_ISREG(st.st_mode)) written_ = newJobFile(folder, name, lock_);
  if (!written_.isEmpty() || !exists) return;
  written_ = newJobFile(QDir::tempPath(), name, lock_);
  copied_ = true;
}

JobFile::~JobFile() { discard(); }

void JobFile::discard() {
  if (!written_.isEmpty()) QFile::remove(written_);
  written_.clear();
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

bool JobFile::place() {
  if (written_.isEmpty() || !isWholePdf(written_)) {
    discard();
    return false;
  }
  bool placed = false;
  if (!copied_) {
    // The job is on the disk before it takes the name, which it takes at
    // once: nothing ever reads it half written, and after a crash the name
    // holds the older file or the whole job.
    placed = ::fchmod(lock_, placedMode(target_)) == 0 && ::fdatasync(lock_) == 0 &&
             std::rename(QFile::encodeName(written_).constData(), QFile::encodeName(target_).constData()) == 0;
    if (placed) written_.clear();
  }
  // Where the rename cannot replace the file (another file is mounted on
  // it), the job is written into it, by the rule that keeps a file in a
  // folder the user may not write to.
  if (!placed && checked_) placed = writeInPlace(written_, target_, *checked_);
  discard();
  return placed;
}

QString printoutNotWritten(const QString& chosen) {
  return "The printout could not be written to " + isolated(QDir::toNativeSeparators(chosen)) + '.';
}

bool isWholePdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.read(5) != "%PDF-") return false;
  const qint64 size = file.size();
  const qint64 tailAt = std::max<qint64>(0, size - 1024);
  if (!file.seek(tailAt)) return false;
  static const QRegularExpression trailer(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
  const QRegularExpressionMatch end = trailer.match(QString::fromLatin1(file.read(size - tailAt)));
  bool ok = false;
  const qint64 table = end.hasMatch() ? end.captured(1).toLongLong(&ok) : 0;
  if (!ok || table <= 0 || table >= size || !file.seek(table) || file.readLine().trimmed() != "xref") return false;
  // Sections of "first count", each followed by count entries of 20 bytes:
  // the offset, the generation, and 'n' for an object in use.
  for (QByteArray line = file.readLine().trimmed(); !line.startsWith("trailer"); line = file.readLine().trimmed()) {
    const QList<QByteArray> section = line.split(' ');
    bool firstOk = false, countOk = false;
    const qint64 first = section.size() == 2 ? section[0].toLongLong(&firstOk) : 0;
    const qint64 count = section.size() == 2 ? section[1].toLongLong(&countOk) : 0;
    if (!firstOk || !countOk) return false;
    for (qint64 i = 0; i < count; ++i) {
      const QByteArray entry = file.read(20);
      if (entry.size() != 20 || (entry[17] != 'n' && entry[17] != 'f')) return false;
      if (entry[17] == 'f') continue;
      const qint64 offset = entry.left(10).toLongLong(&ok);
      const qint64 next = file.pos();
      if (!ok || offset >= table || !file.seek(offset) || !file.read(24).startsWith(QByteArray::number(first + i) + ' ') ||
          !file.seek(next))
        return false;
    }
  }
  return true;
}

}  // namespace platform
