#pragma once
// A folder the program finds through the environment is one of the test's
// own while one lives: a new folder, or the folder given (a small device's,
// say). The system's temporary folder (TMPDIR) and the user's data folder
// (XDG_DATA_HOME, where printouts written into a file keep its older bytes).
#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

class OwnFolder {
 public:
  OwnFolder(const char* variable, const QString& at)
      : variable_(variable), at_(at.isEmpty() ? folder_.path() : at), previous_(qgetenv(variable)) {
    qputenv(variable_, QFile::encodeName(at_));
  }
  ~OwnFolder() {
    if (previous_.isNull())
      qunsetenv(variable_);
    else
      qputenv(variable_, previous_);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  bool isValid() const { return folder_.isValid(); }
  QString path() const { return at_; }

 private:
  QTemporaryDir folder_;  // made before the variable leads to it
  const char* variable_;
  QString at_;
  QByteArray previous_;
};

struct OwnTemporaryFolder : OwnFolder {
  explicit OwnTemporaryFolder(const QString& at = {}) : OwnFolder("TMPDIR", at) {}
};

struct OwnDataFolder : OwnFolder {
  explicit OwnDataFolder(const QString& at = {}) : OwnFolder("XDG_DATA_HOME", at) {}
};

}  // namespace testsupport
