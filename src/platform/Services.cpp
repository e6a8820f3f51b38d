/*
 * Keeps the one set of services in a function-local static and fills it with the real ones on
 * first use when no dialogs service is set. Also holds helpers for plain file names, a
 * case-tolerant lookup of a folder's child, quitting, and running a callback once when the event
 * loop goes idle.
 */
#include "platform/Services.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QTimer>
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
  // An empty set is told by its dialogs alone: a set installed without dialogs is replaced whole
  // by the real services.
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
  // An exact match, or a missing folder, skips the listing; otherwise the first entry that matches
  // without regard to case is taken, for example "photo.JPG" for "Photo.jpg".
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

namespace platform {

void runWhenIdle(QObject* context, std::function<void()> fn) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) {
    fn();
    return;
  }
  // The first of: the loop about to wait for events, or a tenth of a second
  // (a loop that is only ever polled never waits).
  struct Pending {
    std::function<void()> fn;
    QMetaObject::Connection waiting;
    bool done = false;
  };
  auto pending = std::make_shared<Pending>();
  pending->fn = std::move(fn);
  auto run = [pending] {
    // Whichever of the timer and aboutToBlock comes second finds done set and does nothing; the
    // disconnect keeps aboutToBlock from calling again on every later wait.
    if (pending->done) return;
    pending->done = true;
    QObject::disconnect(pending->waiting);
    pending->fn();
  };
  pending->waiting =
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, run);
  QTimer::singleShot(100, context, run);
}

}  // namespace platform
