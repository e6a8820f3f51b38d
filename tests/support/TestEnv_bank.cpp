// Kept apart: it needs the bank builder of the program's data layer.
#include "TestEnv.h"

#include "data/Database.h"

namespace testsupport {

// Builds the bank at the fixed bankPath, which is where bankColumn and the program read it. On
// failure the builder's error text goes into the failure message.
QString TestEnv::makeBank(const app::BankContent& content, const app::BankOptions& options) {
  QString error;
  const QString path = bankPath();
  if (!app::createBank(path, content, options, &error)) {
    failTest(QStringLiteral("Cannot create the test bank: %1").arg(error), __FILE__, __LINE__);
    return QString();
  }
  return path;
}

// Opens a connection of its own on each call. When opening fails, the one-sentence list makes a
// comparison fail visibly.
QStringList TestEnv::bankColumn(const QString& sql, const QString& column, const QVariantList& params) const {
  QStringList out;
  const std::shared_ptr<app::Connection> db = app::Connection::open(bankPath());
  if (!db) return {"the bank cannot be opened"};
  app::RecordSet rows = db->select(sql, params);
  for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << rows.field(column);
  return out;
}

}  // namespace testsupport
