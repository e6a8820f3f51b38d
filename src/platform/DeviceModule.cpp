#include "platform/DeviceModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "SourcePaths.h"

namespace platform {

const DeviceModule* devices() {
  static const DeviceModule* loaded = [] () -> const DeviceModule* {
    // Beside the program first, then where the build put it (tests and
    // benchmarks run from other folders).
    const QString name = QStringLiteral(QUORVANE_DEVICES_FILE_NAME);
    QStringList places = {QStringLiteral(QUORVANE_DEVICES_PATH)};
    if (QCoreApplication::instance())
      places.prepend(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    QString why;
    for (const QString& place : places) {
      QLibrary library(place);
      using Entry = const DeviceModule* (*)();
      if (auto entry = reinterpret_cast<Entry>(library.resolve(QUORVANE_DEVICE_MODULE_ENTRY)))
        return entry();  // the module stays loaded for the rest of the run
      why = library.errorString();
    }
    qWarning("Sounds, movies and speech are left out: %s", qPrintable(why));
    return nullptr;
  }();
  return loaded;
}

}  // namespace platform
