#pragma once
// Ways a question bank goes wrong under a window, for tests that check the
// window says so and stores nothing: another program holding it locked, a
// table whose pages are damaged, a table that is missing.
#include <QString>

struct sqlite3;

namespace testsupport {

// Another program holding the bank in an exclusive transaction until
// release() or destruction.
class BankLocker {
 public:
  explicit BankLocker(const QString& path);
  ~BankLocker();
  BankLocker(const BankLocker&) = delete;
  BankLocker& operator=(const BankLocker&) = delete;
  bool locked() const { return locked_; }
  void release();

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

// Overwrites the table's root page with noise, so that reading the table
// fails with SQLITE_CORRUPT while the schema still names it and the other
// tables read as before; connections already open meet the damage at their
// next statement. Returns
// false (and the test should fail) when the table was not found.
bool corruptTable(const QString& bankPath, const QString& table);

// Drops the table (as a bank from an older program that never had it).
bool dropTable(const QString& bankPath, const QString& table);

}  // namespace testsupport
