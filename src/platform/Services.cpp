#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
Services& current() {
  static Services s;
  return s;
}
}  // namespace

void install(Services s) { current() = std::move(s); }

const Services& services() {
  Services& s = current();
  if (!s.dialogs) s = realServices();
  return s;
}

void quitProgram(int status) {
  application().quit(status);
  throw QuitProgram{status};
}

bool isPlainName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  return !name.contains('/') && !name.contains('\\') && !name.contains(QChar(0));
}

QString child(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return QString();
  QDir dir(folder);
  if (dir.exists(name) || !dir.exists()) return dir.filePath(name);
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return dir.filePath(name);
}

QString fileInFolder(const QString& folder, const QString& name) {
  if (!isPlainName(name)) return QString();
  return child(folder, name);
}

}  // namespace platform
