// The connection: opening the file, running statements with bound values,
// inserts, commits and transactions.
#include "data/Database.h"

#include <sqlite3.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include "data/RecordSetData.h"

#include "data/SelectRewrite.h"
#include "data/SqliteFiles.h"

namespace app {

namespace {

// UPPER(x) folding letters as QString::toUpper does, so that a chapter name
// with letters outside ASCII matches however it is written.
void unicodeUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int n = sqlite3_value_bytes(argv[0]);
  // ASCII, the usual case, is folded in place without a Qt string.
  char small[256];
  char* out = n <= int(sizeof small) ? small : static_cast<char*>(sqlite3_malloc(n));
  if (!out) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  bool ascii = true;
  for (int i = 0; i < n; ++i) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    out[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
  }
  if (ascii) {
    if (out == small)
      sqlite3_result_text(ctx, out, n, SQLITE_TRANSIENT);
    else
      sqlite3_result_text(ctx, out, n, sqlite3_free);
    return;
  }
  if (out != small) sqlite3_free(out);
  const QByteArray folded = QString::fromUtf8(text, n).toUpper().toUtf8();
  sqlite3_result_text(ctx, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// The bounded wait for a bank that another program keeps locked: one
// deadline shared by every connection, set when the first statement of a
// user action meets the lock.
struct BusyWait {
  QElapsedTimer since;
  bool waiting = false;
  bool spent = false;
};
BusyWait& busyWait() {
  static BusyWait wait;
  return wait;
}

int waitWhileBusy(void*, int) {
  BusyWait& w = busyWait();
  if (w.spent) return 0;
  if (!w.waiting) {
    w.waiting = true;
    w.since.start();
  }
  if (w.since.elapsed() >= kBusyWaitMs) {
    w.spent = true;
    return 0;
  }
  sqlite3_sleep(10);
  return 1;
}

void watchForIdle() {
  static bool watching = false;
  if (watching || !QCoreApplication::instance()) return;
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, &renewBusyWait);
    watching = true;
  }
}

int bindValue(sqlite3_stmt* st, int index, const QVariant& v) {
  if (v.isNull()) return sqlite3_bind_null(st, index);
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return sqlite3_bind_int64(st, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return sqlite3_bind_double(st, index, v.toDouble());
    default: {
      const QByteArray utf8 = v.toString().toUtf8();
      return sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
  }
}

QString columnText(sqlite3_stmt* st, int i) {
  if (sqlite3_column_type(st, i) == SQLITE_NULL) return QString();
  const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return QString::fromUtf8(t, sqlite3_column_bytes(st, i));
}

bool isBlank(const char* tail) {
  for (; tail && *tail; ++tail)
    if (!isspace(static_cast<unsigned char>(*tail)) && *tail != ';') return false;
  return true;
}

// The file the connection's handle has open, where the path names that
// file now; nothing where it names another file or none, or where that
// cannot be told. The path is looked at on either side of SQLite's own look
// at whether its open file still stands there, so that a swap between them
// is caught too.
std::optional<platform::FileIdentity> fileOpenAtPath(sqlite3* db, const QString& path) {
  const std::optional<platform::FileIdentity> before = platform::fileIdentity(path);
  int moved = 1;
  if (!before || sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved)
    return std::nullopt;
  if (platform::fileIdentity(path) != before) return std::nullopt;
  return before;
}

}  // namespace

void renewBusyWait() {
  BusyWait& w = busyWait();
  w.waiting = false;
  w.spent = false;
}

Connection::~Connection() {
  for (const Kept& k : kept_) sqlite3_finalize(k.statement);
  if (db_) sqlite3_close_v2(db_);
}

std::shared_ptr<Connection> Connection::openToGlance(const QString& path) {
  return openWith(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
}

std::shared_ptr<Connection> Connection::open(const QString& path, QString* error) {
  // One thread runs every statement: SQLite's own per-call mutex is not needed.
  return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, error);
}

std::shared_ptr<Connection> Connection::openWith(const QString& path, int flags, QString* error,
                                                 const platform::FileIdentity* mustBe) {
  std::shared_ptr<Connection> c(new Connection);
  c->path_ = path;
  auto failed = [&](const QString& why) -> std::shared_ptr<Connection> {
    if (error) *error = why;
    return nullptr;
  };
  if (path.isEmpty()) return failed(QStringLiteral("No database file was named."));
  openSqliteFilesWithoutWaiting();
  const QByteArray name = path.toUtf8();
  const int rc = sqlite3_open_v2(name.constData(), &c->db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const QString why = c->db_ ? QString::fromUtf8(sqlite3_errmsg(c->db_))
                               : QString::fromUtf8(sqlite3_errstr(rc));
    return failed(why);
  }
  sqlite3_extended_result_codes(c->db_, 1);
  // Checked before any statement reads the file (reading can write too: a
  // journal left behind is rolled back).
  if (mustBe && fileOpenAtPath(c->db_, path) != *mustBe)
    return failed(QStringLiteral("The file is no longer the one that was read"));
  if (flags & SQLITE_OPEN_READONLY) return c;
  // SQLite quietly falls back to reading only a file it cannot write.
  c->openedReadOnly_ = sqlite3_db_readonly(c->db_, "main") == 1;
  if (c->openedReadOnly_) c->readFile_ = fileOpenAtPath(c->db_, path);
  sqlite3_busy_handler(c->db_, waitWhileBusy, nullptr);
  watchForIdle();
  sqlite3_create_function_v2(c->db_, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             unicodeUpper, nullptr, nullptr, nullptr);
  // Every committed answer must survive a power cut: the rollback journal
  // with full sync. Reading the schema also proves the file is a database.
  // A file that another program keeps locked is a database all the same:
  // its statements wait for it, and say so when it stays locked.
  c->syncPending_ = true;
  if (!c->execute(QStringLiteral("SELECT count(*) FROM sqlite_master")) && !c->busy_)
    return failed(c->lastError_);
  return c;
}

bool Connection::becomeWritable() {
  if (!openedReadOnly_ || !readFile_ || transactionDepth_ > 0 || !db_ || !sqlite3_get_autocommit(db_))
    return false;
  // Only the file this connection read: what stands at the path now may be
  // another bank, which this connection's record sets and windows know
  // nothing of.
  std::shared_ptr<Connection> again =
      openWith(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr, &*readFile_);
  if (!again || again->openedReadOnly_) return false;
  // The kept statements belong to the read-only handle, which goes with the
  // connection opened again; record sets and windows keep this connection.
  for (const Kept& k : kept_) sqlite3_finalize(k.statement);
  kept_.clear();
  std::swap(db_, again->db_);
  syncPending_ = again->syncPending_;
  openedReadOnly_ = false;
  return true;
}

bool Connection::fail(const QString& what) {
  lastError_ = what;
  busy_ = db_ && (sqlite3_errcode(db_) == SQLITE_BUSY || sqlite3_errcode(db_) == SQLITE_LOCKED);
  if (db_ && sqlite3_errcode(db_) != SQLITE_OK)
    lastError_ += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
  return false;
}

bool Connection::run(const QString& sql, const Params& params,
                     const std::function<bool(sqlite3_stmt*)>& onRow,
                     const std::function<void(sqlite3_stmt*)>& onColumns) {
  if (runOnce(sql, params, onRow, onColumns)) return true;
  // Outside a transaction the refused statement was a whole change of its
  // own and wrote nothing: it runs once more on the file opened for writing.
  if (!refusedAsReadOnly_ || !becomeWritable()) return false;
  return runOnce(sql, params, onRow, onColumns);
}

bool Connection::runOnce(const QString& sql, const Params& params,
                         const std::function<bool(sqlite3_stmt*)>& onRow,
                         const std::function<void(sqlite3_stmt*)>& onColumns) {
  refusedAsReadOnly_ = false;
  if (!db_) return fail(QStringLiteral("The database is not open"));
  // Full sync is set as soon as the file can be read (setting it needs the
  // schema, which a bank locked at the opening does not give).
  if (syncPending_ && sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK)
    syncPending_ = false;
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* st = prepare(text);
  if (!st) return false;
  const auto kept = qScopeGuard([&] { keep(text, st); });
  if (params.size() > sqlite3_bind_parameter_count(st)) {
    lastError_ = QStringLiteral("The statement has fewer placeholders than values");
    return false;
  }
  for (int i = 0; i < params.size(); ++i)
    if (bindValue(st, i + 1, params[i]) != SQLITE_OK)
      return fail(QStringLiteral("A value could not be bound"));
  for (bool first = true;; first = false) {
    const int rc = sqlite3_step(st);
    // The first step has brought a statement prepared before a change of
    // the tables up to date: its columns are known now.
    if (first && onColumns && (rc == SQLITE_ROW || rc == SQLITE_DONE)) onColumns(st);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      refusedAsReadOnly_ = first && openedReadOnly_ && (rc & 0xff) == SQLITE_READONLY;
      return fail(QStringLiteral("The statement failed"));
    }
    if (onRow && !onRow(st)) return fail(QStringLiteral("The result is too large"));
  }
  lastError_.clear();
  busy_ = false;
  return true;
}

sqlite3_stmt* Connection::prepare(const QByteArray& text) {
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
    if (it->text == text) {
      sqlite3_stmt* st = it->statement;
      kept_.erase(std::next(it).base());
      return st;
    }
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, &tail) != SQLITE_OK) {
    fail(QStringLiteral("The statement was rejected"));
    return nullptr;
  }
  if (!st) {
    fail(QStringLiteral("The statement was empty"));
    return nullptr;
  }
  if (!isBlank(tail)) {
    sqlite3_finalize(st);
    lastError_ = QStringLiteral("Only one statement may run at a time");
    return nullptr;
  }
  return st;
}

void Connection::keep(const QByteArray& text, sqlite3_stmt* statement) {
  // Reset, the statement holds no lock and no values for its next run.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  constexpr size_t kKept = 32;
  if (kept_.size() == kKept) {
    sqlite3_finalize(kept_.front().statement);
    kept_.erase(kept_.begin());
  }
  kept_.push_back({text, statement});
}

RecordSet Connection::select(const QString& sql, const Params& params) {
  RecordSet set;
  set.conn_ = shared_from_this();
  SelectRewrite shape = rewriteSelect(sql);
  set.table_ = shape.table;

  auto read = [&](const QString& text, bool withRowid) {
    auto result = std::make_shared<RecordSet::Result>();
    set.columns_.clear();
    const int first = withRowid ? 1 : 0;
    int n = 0;
    const bool ok = run(
        text, params,
        [&](sqlite3_stmt* st) {
          if (withRowid) result->rowids.push_back(sqlite3_column_int64(st, 0));
          for (int i = first; i < n; ++i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            const int bytes = sqlite3_column_bytes(st, i);
            if (!t)
              result->appendNull();
            else if (!result->append(reinterpret_cast<const char*>(t), quint32(bytes)))
              return false;
          }
          return true;
        },
        [&](sqlite3_stmt* st) {
          n = sqlite3_column_count(st);
          for (int i = first; i < n; ++i)
            set.columns_ << QString::fromUtf8(sqlite3_column_name(st, i));
        });
    if (ok) {
      set.result_ = std::move(result);
      set.rowCount_ = set.columns_.isEmpty() ? 0 : int(set.result_->ends.size() / set.columns_.size());
    }
    return ok;
  };

  // A table without rowids, or a view, rejects the added rowid: run the
  // statement as written; its rows then cannot be edited.
  bool ok = shape.withRowid && read(shape.sql, true);
  // A bank that stays locked fails the same way a second time: no retry.
  if (!ok && !(shape.withRowid && busy_)) ok = read(sql, false);
  if (!ok) {
    set.columns_.clear();
    set.result_ = std::make_shared<RecordSet::Result>();
    return set;
  }
  set.valid_ = true;
  set.pos_ = set.rowCount_ == 0 ? -1 : 0;
  return set;
}

QStringList Connection::firstRow(const QString& sql, const Params& params) {
  QStringList row;
  run(sql, params, [&](sqlite3_stmt* st) {
    if (!row.isEmpty()) return true;
    for (int i = 0; i < sqlite3_column_count(st); ++i) row << columnText(st, i);
    return true;
  });
  return row;
}

qint64 Connection::count(const QString& sql, const Params& params) {
  qint64 n = 0;
  bool got = false;
  const bool ok = run(sql, params, [&](sqlite3_stmt* st) {
    if (!got) n = sqlite3_column_int64(st, 0);
    got = true;
    return true;
  });
  return ok ? n : -1;
}

qint64 Connection::dataVersion() { return count(QStringLiteral("PRAGMA data_version")); }

bool Connection::canMatch(const QString& likePattern) const {
  if (likePattern.contains(QChar(0))) return false;
  const int limit = db_ ? sqlite3_limit(db_, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1) : 0;
  return likePattern.toUtf8().size() <= limit;
}

Connection::BankCheck Connection::holdsQuestionBank() {
  const qint64 tables = count(QStringLiteral(
      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
      "('Questions', 'Chapters', 'Settings1', 'Mark', 'Recall')"));
  if (tables < 0) return busy_ ? BankCheck::Busy : BankCheck::No;
  return tables == 5 ? BankCheck::Yes : BankCheck::No;
}

bool Connection::execute(const QString& sql, const Params& params) { return run(sql, params); }

bool Connection::insert(const QString& table, const Record& record) {
  if (record.isEmpty())
    return run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table)), {});
  QStringList names, marks;
  Params values;
  for (const auto& [column, value] : record) {
    names << quoteIdentifier(column);
    marks << QStringLiteral("?");
    values << (value.isNull() ? QString(QLatin1String("")) : value);
  }
  return run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(quoteIdentifier(table), names.join(QLatin1String(", ")),
                      marks.join(QLatin1String(", "))),
             values);
}

bool Connection::commit() {
  // Inside transaction() the outer call commits; outside any transaction
  // every statement has already been committed as it ran.
  if (transactionDepth_ > 0 || !db_ || sqlite3_get_autocommit(db_)) return true;
  return run(QStringLiteral("COMMIT"), {});
}

bool Connection::transaction(const std::function<bool()>& fn) {
  // A nested call joins the outer transaction; a savepoint lets it undo only
  // its own changes when it fails.
  const bool outer = transactionDepth_ == 0;
  const QString savepoint = QStringLiteral("nested%1").arg(transactionDepth_);
  // A transaction is there to write. A connection that could only read the
  // file when it opened it opens it again for writing first, so that the
  // action runs once, whole, on a connection that can write (running it again
  // after a refusal would redo what it did in memory, a counter counted twice).
  if (outer) becomeWritable();
  if (!execute(outer ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + savepoint))
    return false;
  const size_t undoMark = undo_.size();
  auto undo = [&] {
    const QString reason = lastError_;
    const bool busy = busy_;
    // Record sets changed in memory take back what the rollback undoes.
    while (undo_.size() > undoMark) {
      undo_.back()();
      undo_.pop_back();
    }
    if (outer) {
      execute(QStringLiteral("ROLLBACK"));
    } else {
      execute(QStringLiteral("ROLLBACK TO ") + savepoint);
      execute(QStringLiteral("RELEASE ") + savepoint);
    }
    lastError_ = reason.isEmpty() ? QStringLiteral("The changes were rolled back") : reason;
    busy_ = busy;
  };
  ++transactionDepth_;
  bool ok = false;
  try {
    ok = fn();
  } catch (...) {
    --transactionDepth_;
    undo();
    throw;
  }
  --transactionDepth_;
  if (ok && execute(outer ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint)) {
    if (outer) undo_.clear();
    return true;
  }
  undo();
  return false;
}

}  // namespace app
