#pragma once
// The system's temporary folder is one of the test's own while one lives:
// a new folder, or the folder given (a small device's, say).
#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

class OwnTemporaryFolder {
 public:
  explicit OwnTemporaryFolder(const QString& at = {}) : at_(at.isEmpty() ? folder_.path() : at), previous_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(at_));
  }
  ~OwnTemporaryFolder() {
    if (previous_.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", previous_);
  }
  OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
  OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;
  bool isValid() const { return folder_.isValid(); }
  QString path() const { return at_; }

 private:
  QTemporaryDir folder_;  // made before TMPDIR leads to it
  QString at_;
  QByteArray previous_;
};

}  // namespace testsupport
