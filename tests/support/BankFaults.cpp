#include "BankFaults.h"

#include <sqlite3.h>

#include <QFile>
#include <QtEndian>

namespace testsupport {

BankLocker::BankLocker(const QString& path, Held held) {
  sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  const char* begin = held == Held::Everything ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
  locked_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
}

BankLocker::~BankLocker() { release(); }

void BankLocker::release() {
  if (!db_) return;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
  locked_ = false;
}

namespace {

// The table's root page and the page size, read with a connection of the
// test's own (0 when the table is not there).
struct TablePages {
  int root = 0, pageSize = 0;
};

TablePages tablePages(const QString& bankPath, const QString& table) {
  TablePages pages;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(bankPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) "
                       "FROM sqlite_master WHERE type = 'table' AND name = ?",
                       -1, &st, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
      pages.root = sqlite3_column_int(st, 0);
      pages.pageSize = sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return pages;
}

// The table's last leaf page: from the root down the right-most child of each
// interior page (a page of a table's b-tree, never the first page of the
// file, starts with its type: 5 interior, 13 leaf; an interior page's
// right-most child is the big-endian number at byte 8). 0 when the root is
// itself the leaf or the pages cannot be read.
int lastLeaf(QFile& file, const TablePages& pages) {
  constexpr char kInterior = 0x05, kLeaf = 0x0d;
  int page = pages.root;
  for (int depth = 0; depth < 32; ++depth) {
    QByteArray header(12, 0);
    if (!file.seek(qint64(page - 1) * pages.pageSize) || file.read(header.data(), 12) != 12) return 0;
    if (header[0] == kLeaf) return page == pages.root ? 0 : page;
    if (header[0] != kInterior) return 0;
    page = int(qFromBigEndian<quint32>(header.constData() + 8));
  }
  return 0;
}

}  // namespace

bool corruptTable(const QString& bankPath, const QString& table, DamagedPage damaged) {
  const TablePages pages = tablePages(bankPath, table);
  if (pages.root <= 1 || pages.pageSize <= 0) return false;
  QFile file(bankPath);
  if (!file.open(QIODevice::ReadWrite)) return false;
  const int page = damaged == DamagedPage::Root ? pages.root : lastLeaf(file, pages);
  if (page <= 1) return false;
  // A page type byte no b-tree page has, then noise: SQLite reports the
  // damage when a statement reaches the page; the other tables are left whole.
  QByteArray noise(pages.pageSize, char(0x5a));
  noise[0] = char(0x7f);
  if (!file.seek(qint64(page - 1) * pages.pageSize) || file.write(noise) != noise.size())
    return false;
  // A connection already open keeps the pages it read while the file's
  // change counter (bytes 24 to 27 of the header) stays; a new count makes
  // it read the damaged page as a program meeting the damage now would.
  QByteArray counter(4, 0);
  if (!file.seek(24) || file.read(counter.data(), 4) != 4) return false;
  quint32 n = (quint32(quint8(counter[0])) << 24) | (quint32(quint8(counter[1])) << 16) |
              (quint32(quint8(counter[2])) << 8) | quint32(quint8(counter[3]));
  ++n;
  for (int i = 0; i < 4; ++i) counter[i] = char((n >> (24 - 8 * i)) & 0xff);
  return file.seek(24) && file.write(counter) == 4;
}

bool dropTable(const QString& bankPath, const QString& table) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(bankPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
      SQLITE_OK) {
    const QByteArray sql = "DROP TABLE \"" + table.toUtf8().replace('"', "\"\"") + "\"";
    ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return ok;
}

BankBreakage::BankBreakage(const QString& bankPath, BankFault fault, const QString& table) {
  if (fault == BankFault::Locked) {
    locker_.emplace(bankPath);
    ok_ = locker_->locked();
  } else {
    ok_ = fault == BankFault::Corrupt ? corruptTable(bankPath, table) : dropTable(bankPath, table);
  }
}

}  // namespace testsupport
