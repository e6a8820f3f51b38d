#pragma once
// Ways a question bank goes wrong under a window, for tests that check the
// window says so and stores nothing: another program holding it locked, a
// table whose pages are damaged, a table that is missing.
#include <QString>

#include <optional>

struct sqlite3;

namespace testsupport {

// What another program holds of the bank: all of it (an exclusive
// transaction: nothing can be read or written), or only the right to write
// (it is writing: others still read, but cannot write).
enum class Held { Everything, Writing };

// Another program holding the bank until release() or destruction.
class BankLocker {
 public:
  explicit BankLocker(const QString& path, Held held = Held::Everything);
  ~BankLocker();
  BankLocker(const BankLocker&) = delete;
  BankLocker& operator=(const BankLocker&) = delete;
  bool locked() const { return locked_; }
  void release();

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

// The page of a table's b-tree that the damage hits: its root, which every
// statement on the table goes through, or its last leaf, which holds its
// last rows in table order (a read of the whole table then gets the rows of
// the pages before it and fails part-way).
enum class DamagedPage { Root, LastLeaf };

// Overwrites the table's page with noise, so that reading through it fails
// with SQLITE_CORRUPT while the schema still names the table and the other
// tables read as before; connections already open meet the damage at their
// next statement. Returns false (and the test should fail) when the table was
// not found, or when its last leaf is asked for and it has only one page.
bool corruptTable(const QString& bankPath, const QString& table, DamagedPage page = DamagedPage::Root);

// Drops the table (as a bank from an older program that never had it).
bool dropTable(const QString& bankPath, const QString& table);

// The three ways a bank breaks under a window, for table-driven tests.
enum class BankFault { Locked, Corrupt, Missing };

// The sentence a message adds when another program holds the bank.
inline const QString kBusySentence =
    " The question database is in use by another program; try again in a moment.";

// Puts the fault on the bank: locks the whole bank until release() or the
// end of the scope, or damages or drops the table. ok() says whether it took.
class BankBreakage {
 public:
  BankBreakage(const QString& bankPath, BankFault fault, const QString& table);
  bool ok() const { return ok_; }
  void release() { locker_.reset(); }

 private:
  std::optional<BankLocker> locker_;
  bool ok_ = false;
};

}  // namespace testsupport
