// Kept apart: it needs the bank builder of the program's data layer.
#include "TestEnv.h"

namespace testsupport {

QString TestEnv::makeBank(const app::BankContent& content, const app::BankOptions& options) {
  QString error;
  const QString path = bankPath();
  if (!app::createBank(path, content, options, &error)) {
    failTest(QStringLiteral("Cannot create the test bank: %1").arg(error), __FILE__, __LINE__);
    return QString();
  }
  return path;
}

}  // namespace testsupport
