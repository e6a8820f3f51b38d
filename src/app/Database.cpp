// The connection: opening the file, running statements with bound values,
// inserts, commits and transactions.
#include "app/Database.h"

#include <sqlite3.h>

#include "app/SelectRewrite.h"

namespace app {

namespace {

// UPPER(x) folding letters as QString::toUpper does, so that a chapter name
// with letters outside ASCII matches however it is written.
void unicodeUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // A NULL argument gives a NULL result instead of an empty string.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  // The text is fetched before its byte count so that the count is the length of the UTF-8 form
  // just produced.
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int n = sqlite3_value_bytes(argv[0]);
  QByteArray out(text, n);
  // ASCII letters are folded in place byte by byte. The first byte at or above 0x80 stops the
  // loop, and the whole value is redone from the original text through QString::toUpper, which
  // discards the bytes already changed. For example, "anatomy" becomes "ANATOMY" without a
  // QString, while "éclat" becomes "ÉCLAT" through toUpper.
  bool ascii = true;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  if (!ascii) out = QString::fromUtf8(text, n).toUpper().toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, because out is freed when the function returns.
  sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Every integer kind, bool included, binds as a 64-bit integer (true as 1), and Double and Float
// bind as REAL. Any other type binds as the UTF-8 text of toString. A null QVariant of any type
// binds SQL NULL. The result is SQLite's return code.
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
      // utf8 dies at the end of this block, so the text is bound with SQLITE_TRANSIENT, which
      // copies it.
      const QByteArray utf8 = v.toString().toUtf8();
      return sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
  }
}

QString columnText(sqlite3_stmt* st, int i) {
  // A NULL column gives a null QString. Text is decoded with its byte count, so no terminator is
  // relied on.
  if (sqlite3_column_type(st, i) == SQLITE_NULL) return QString();
  const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return QString::fromUtf8(t, sqlite3_column_bytes(st, i));
}

// Checks what follows the first prepared statement. Only whitespace and semicolons count as blank:
// "SELECT 1; ;" passes, and "SELECT 1; DELETE FROM T" does not. A null tail counts as blank.
bool isBlank(const char* tail) {
  for (; tail && *tail; ++tail)
    if (!isspace(static_cast<unsigned char>(*tail)) && *tail != ';') return false;
  return true;
}

}  // namespace

Connection::~Connection() {
  // sqlite3_close_v2 closes at once when no statements are open, and otherwise once the last one
  // is finalized.
  if (db_) sqlite3_close_v2(db_);
}

std::shared_ptr<Connection> Connection::open(const QString& path, QString* error) {
  // The Connection exists before the open, so a handle SQLite hands back on failure is still
  // closed by the destructor when c is dropped.
  std::shared_ptr<Connection> c(new Connection);
  c->path_ = path;
  auto failed = [&](const QString& why) -> std::shared_ptr<Connection> {
    if (error) *error = why;
    return nullptr;
  };
  // An empty name is refused here because SQLite would open a private temporary database for it.
  if (path.isEmpty()) return failed(QStringLiteral("No database file was named."));
  const QByteArray name = path.toUtf8();
  // Without SQLITE_OPEN_CREATE, a missing file fails instead of an empty database being made.
  const int rc = sqlite3_open_v2(name.constData(), &c->db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    // A handle allocated despite the failure carries the specific message. Without one, only the
    // generic text of the code is available.
    const QString why = c->db_ ? QString::fromUtf8(sqlite3_errmsg(c->db_))
                               : QString::fromUtf8(sqlite3_errstr(rc));
    return failed(why);
  }
  sqlite3_extended_result_codes(c->db_, 1);
  // A statement that meets another connection's lock retries for up to 5000 ms before it fails as
  // busy.
  sqlite3_busy_timeout(c->db_, 5000);
  // Registering a one-argument "upper" replaces the built-in UPPER on this connection, so every
  // UPPER(Chapter) = UPPER(?) goes through unicodeUpper.
  sqlite3_create_function_v2(c->db_, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             unicodeUpper, nullptr, nullptr, nullptr);
  // Every committed answer must survive a power cut: the rollback journal
  // with full sync. Reading the schema also proves the file is a database.
  if (!c->execute(QStringLiteral("PRAGMA synchronous = FULL")) ||
      !c->execute(QStringLiteral("SELECT count(*) FROM sqlite_master")))
    return failed(c->lastError_);
  // The connection must be owned by a shared_ptr because select calls shared_from_this.
  return c;
}

bool Connection::fail(const QString& what) {
  // This returns false so that callers can write return fail(...). The SQLite message is added
  // only when the handle's last code is an error, giving for example "The statement was rejected:
  // " followed by SQLite's syntax message.
  lastError_ = what;
  if (db_ && sqlite3_errcode(db_) != SQLITE_OK)
    lastError_ += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
  return false;
}

bool Connection::run(const QString& sql, const Params& params,
                     const std::function<void(sqlite3_stmt*)>& onRow) {
  // run prepares exactly one statement and binds params to positions 1 to n. It then steps to the
  // end, passing each row to onRow. The guard finalizes the statement on every exit after a
  // successful prepare.
  if (!db_) return fail(QStringLiteral("The database is not open"));
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, &tail) != SQLITE_OK)
    return fail(QStringLiteral("The statement was rejected"));
  // Text holding only whitespace or comments prepares without error but yields no statement.
  if (!st) return fail(QStringLiteral("The statement was empty"));
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
  if (!isBlank(tail)) {
    // SQLite reported no error here, so lastError_ is set directly and carries no SQLite message.
    lastError_ = QStringLiteral("Only one statement may run at a time");
    return false;
  }
  // Fewer values than placeholders is allowed, and the unbound placeholders stay NULL. More values
  // are refused.
  if (params.size() > sqlite3_bind_parameter_count(st)) {
    lastError_ = QStringLiteral("The statement has fewer placeholders than values");
    return false;
  }
  for (int i = 0; i < params.size(); ++i)
    if (bindValue(st, i + 1, params[i]) != SQLITE_OK)
      return fail(QStringLiteral("A value could not be bound"));
  for (;;) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) break;
    // Any other code, such as busy after the timeout or a constraint violation, ends the run. Rows
    // already handed to onRow stay delivered.
    if (rc != SQLITE_ROW) return fail(QStringLiteral("The statement failed"));
    if (onRow) onRow(st);
  }
  lastError_.clear();
  return true;
}

RecordSet Connection::select(const QString& sql, const Params& params) {
  // Every row is read into memory here. rewriteSelect supplies the table and a form of the
  // statement that adds the rowid as column 0, so the rows can later be updated or deleted by
  // rowid.
  RecordSet set;
  set.conn_ = shared_from_this();
  SelectRewrite shape = rewriteSelect(sql);
  set.table_ = shape.table;

  auto read = [&](const QString& text, bool withRowid) {
    // Each try starts from an empty set, so a failed first try with the rowid leaves nothing
    // behind for the plain retry. The value first = 1 drops the rowid column from both the names
    // and the values.
    set.columns_.clear();
    set.rows_.clear();
    set.rowids_.clear();
    const int first = withRowid ? 1 : 0;
    bool named = false;
    return run(text, params, [&](sqlite3_stmt* st) {
      const int n = sqlite3_column_count(st);
      // Column names are taken once, from the first row.
      if (!named) {
        for (int i = first; i < n; ++i)
          set.columns_ << QString::fromUtf8(sqlite3_column_name(st, i));
        named = true;
      }
      QStringList row;
      row.reserve(n - first);
      for (int i = first; i < n; ++i) row << columnText(st, i);
      set.rows_.push_back(std::move(row));
      set.rowids_.push_back(withRowid ? sqlite3_column_int64(st, 0) : 0);
    });
  };

  // A table without rowids, or a view, rejects the added rowid: run the
  // statement as written; its rows then cannot be edited.
  bool ok = shape.withRowid && read(shape.sql, true);
  // This branch also runs when rewriteSelect found no rowid form at all.
  if (!ok) {
    shape.withRowid = false;
    ok = read(sql, false);
  }
  if (!ok) {
    // On failure the set stays invalid but keeps conn_, and the connection's lastError_ tells why.
    set.rows_.clear();
    set.rowids_.clear();
    set.columns_.clear();
    return set;
  }
  // read pushed a 0 for each row when no rowid was selected. An empty rowids_ is what update and
  // deleteRecord take to mean the rows cannot be changed.
  if (!shape.withRowid) set.rowids_.clear();
  if (set.columns_.isEmpty()) {
    // No rows: the names still come from the prepared statement.
    const QByteArray text = (shape.withRowid ? shape.sql : sql).toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, nullptr) == SQLITE_OK &&
        st) {
      for (int i = shape.withRowid ? 1 : 0; i < sqlite3_column_count(st); ++i)
        set.columns_ << QString::fromUtf8(sqlite3_column_name(st, i));
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no separate check.
    sqlite3_finalize(st);
  }
  set.valid_ = true;
  // The cursor starts on the first row, or past the end (-1) when there are no rows.
  set.pos_ = set.rows_.empty() ? -1 : 0;
  return set;
}

// execute runs the statement with no row callback, so its rows are discarded.
bool Connection::execute(const QString& sql, const Params& params) { return run(sql, params); }

bool Connection::insert(const QString& table, const Record& record) {
  // An empty record inserts a row of column defaults. Otherwise names are quoted and values are
  // bound. A null value is sent as empty text, so insert never stores NULL.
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
  // Savepoints are named by depth. An outer call uses BEGIN IMMEDIATE, which takes the write lock
  // at once. A call nested one level uses nested1, and one nested two levels uses nested2.
  const QString savepoint = QStringLiteral("nested%1").arg(transactionDepth_);
  if (!execute(outer ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + savepoint))
    return false;
  auto undo = [&] {
    // The rollback statements succeed and clear lastError_, so the first reason is saved and put
    // back. A bare false from fn leaves no reason, and the generic message is used.
    const QString reason = lastError_;
    if (outer) {
      execute(QStringLiteral("ROLLBACK"));
    } else {
      execute(QStringLiteral("ROLLBACK TO ") + savepoint);
      // ROLLBACK TO keeps the savepoint open. RELEASE then removes it, so the outer transaction
      // carries on without it.
      execute(QStringLiteral("RELEASE ") + savepoint);
    }
    lastError_ = reason.isEmpty() ? QStringLiteral("The changes were rolled back") : reason;
  };
  ++transactionDepth_;
  bool ok = false;
  try {
    ok = fn();
  } catch (...) {
    // The depth is restored before the rollback and the rethrow, so later calls choose BEGIN or
    // SAVEPOINT correctly.
    --transactionDepth_;
    undo();
    throw;
  }
  --transactionDepth_;
  // A failed COMMIT or RELEASE is undone just as a false from fn is.
  if (ok && execute(outer ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint))
    return true;
  undo();
  return false;
}

}  // namespace app
