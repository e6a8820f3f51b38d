#include "platform/JobFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

#include "platform/Isolated.h"
#include "platform/WriteInPlace.h"

namespace platform {

namespace {
// Where a name leads: the file its chain of symbolic links ends on (the
// name itself when it is no link); empty for links that lead round in a
// loop.
QString followLinks(const QString& name) {
  QString path = QFileInfo(name).absoluteFilePath();
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    path = info.symLinkTarget();
  }
  return {};
}

// A new empty file in the folder, its name made from name; empty when none
// can be made there. It is created as any new file of the user's is (the
// permissions the user's mask leaves).
QString newFileIn(const QString& folder, const QString& name) {
  for (int tries = 0; tries < 8; ++tries) {
    const QString random = QString::number(QRandomGenerator::global()->generate(), 36);
    const QString path = QDir(folder).filePath(QStringLiteral(".%1.%2.part").arg(name.left(100), random));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    if (!QFileInfo(path).isSymLink() && !QFile::exists(path)) return {};  // not a name taken
  }
  return {};
}
}  // namespace

JobFile::JobFile(const QString& chosen) : chosen_(chosen), target_(followLinks(chosen)) {
  if (chosen.isEmpty() || target_.isEmpty()) return;
  const QFileInfo target(target_);
  // A file the user may not write to is not replaced either.
  if (target.isDir() || (target.exists() && !target.isWritable())) return;
  // A regular file or a new one is replaced whole by a rename; a device is
  // written into.
  if (!target.exists() || target.isFile()) written_ = newFileIn(target.absolutePath(), target.fileName());
  if (!written_.isEmpty() || !target.exists()) return;
  written_ = newFileIn(QDir::tempPath(), target.fileName());
  copied_ = true;
}

JobFile::~JobFile() { discard(); }

void JobFile::discard() {
  if (!written_.isEmpty()) QFile::remove(written_);
  written_.clear();
}

bool JobFile::place() {
  if (written_.isEmpty() || !isWholePdf(written_)) {
    discard();
    return false;
  }
  bool placed = false;
  if (!copied_) {
    // The file replaced keeps its permissions; the rename replaces it at
    // once, so nothing ever reads it half written.
    if (QFileInfo(target_).isFile()) QFile::setPermissions(written_, QFile::permissions(target_));
    placed = std::rename(QFile::encodeName(written_).constData(), QFile::encodeName(target_).constData()) == 0;
    if (placed) written_.clear();
  }
  // Where the rename cannot replace the file (another file is mounted on
  // it), the job is written into it, by the rule that keeps a file in a
  // folder the user may not write to.
  if (!placed) placed = writeInPlace(written_, target_);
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
