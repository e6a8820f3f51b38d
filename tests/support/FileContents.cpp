/*
 * Reads a file whole, writes one whole, and lists a folder's entries, all through Qt's file
 * classes.
 */
#include "support/FileContents.h"

#include <QDir>
#include <QFile>

namespace testsupport {

QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A short write or a failed flush counts as failure, as on a full disk.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace testsupport
