// The folders the program reads from: the user's Documents folder and the
// folder holding the executable with its "Resources" folder.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class QtFiles : public Files {
 public:
  QString documents() override {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  QString applicationFolder() override { return QCoreApplication::applicationDirPath(); }
  QString resources() override {
    const QString folder = child(applicationFolder(), QStringLiteral("Resources"));
    return QFileInfo(folder).isDir() ? folder : QString();
  }
};

}  // namespace

std::shared_ptr<Files> makeQtFiles() { return std::make_shared<QtFiles>(); }

}  // namespace platform
