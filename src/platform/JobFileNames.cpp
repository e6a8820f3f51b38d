#include "platform/JobFileNames.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileIdentity.h"
#include "platform/InPlaceSteps.h"

namespace platform {

using inplace::step;

namespace {
constexpr int kRandomLength = 8;
constexpr char kRandomDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// The start of a job file's name for the file named name, up to its random
// part: the whole name, or as much of its beginning as leaves the job
// file's name within the longest the folder's file system takes, counted in
// the bytes it stores; a character is never cut.
QString nameStart(const QString& folder, const QString& name) {
  long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  if (longest <= 0) longest = 255;
  const qsizetype room = longest - qsizetype(sizeof(".." ".part") - 1) - kRandomLength;
  qsizetype end = 0, used = 0;
  while (end < name.size()) {
    const qsizetype length = name[end].isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
    used += QFile::encodeName(name.mid(end, length)).size();
    if (used > room) break;
    end += length;
  }
  return '.' + name.left(end) + '.';
}

// True when the path still names the file open at fd.
bool stillNames(const QByteArray& path, int fd) {
  struct stat open {}, there {};
  return step(::fstat(fd, &open)) == 0 && step(::lstat(path.constData(), &there)) == 0 &&
         fileIdentity(open) == fileIdentity(there);
}
}  // namespace

QString newJobFile(const QString& folder, const QString& name, int& lock) {
  const QString start = nameStart(folder, name);
  for (int tries = 0; tries < 8; ++tries) {
    QString random;
    for (int i = 0; i < kRandomLength; ++i) random += QLatin1Char(kRandomDigits[QRandomGenerator::global()->bounded(36)]);
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(start + random + ".part"));
    const int fd = step(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd < 0 && errno != EEXIST) return {};
    if (fd < 0) continue;  // a name taken
    // Another program's clean-up may have taken it between its making and
    // its locking.
    if (step(::flock(fd, LOCK_EX | LOCK_NB)) == 0 && stillNames(path, fd)) {
      lock = fd;
      return QFile::decodeName(path);
    }
    step(::close(fd));
  }
  return {};
}

void removeLeftoverJobFiles(const QString& folder, const QString& name) {
  const QRegularExpression jobFile('^' + QRegularExpression::escape(nameStart(folder, name)) +
                                   QStringLiteral("[0-9a-z]{%1}\\.part$").arg(kRandomLength));
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
    if (!jobFile.match(entry).hasMatch()) continue;
    const QByteArray path = QFile::encodeName(dir.filePath(entry));
    struct stat st {};
    if (step(::lstat(path.constData(), &st)) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const int fd = step(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd < 0) continue;
    // Locked, it is still written; and it is removed only while the name
    // still leads to the file found.
    if (step(::flock(fd, LOCK_EX | LOCK_NB)) == 0 && stillNames(path, fd)) step(::unlink(path.constData()));
    step(::close(fd));
  }
}

}  // namespace platform
