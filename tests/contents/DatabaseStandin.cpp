// Minimal stand-in for the database layer and the bank builder, compiled
// only while the project has no implementation of its own (the guard drops
// it as soon as src/app/Database.cpp exists), so the table of contents'
// tests can run against real SQLite files.
#if !__has_include("app/Database.cpp")
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/BankBuilder.h"
#include "app/Database.h"
#include "platform/Services.h"

namespace app {

// On an empty set the position is -1, so eof() and bof() are both true and field() returns an
// empty string.
void RecordSet::moveFirst() { pos_ = rows_.empty() ? -1 : 0; }
void RecordSet::moveLast() { pos_ = int(rows_.size()) - 1; }
// The position stops one past the last row and never goes beyond it. From before the first row
// (-1) it does not advance. With 3 rows, 2 becomes 3 (eof) and 3 stays 3.
void RecordSet::moveNext() {
  if (pos_ >= 0) pos_ = pos_ + 1 < int(rows_.size()) ? pos_ + 1 : int(rows_.size());
}
// From the first row it goes to -1 (bof). From one past the end it returns to the last row.
void RecordSet::movePrevious() {
  if (pos_ > 0) --pos_;
  else pos_ = -1;
}
bool RecordSet::eof() const { return pos_ < 0 || pos_ >= int(rows_.size()); }
bool RecordSet::bof() const { return pos_ < 0; }
// There is no range check: a row outside 0..size-1 simply reads as eof.
void RecordSet::moveTo(int row) { pos_ = row; }
// Matching ignores case, so field("terms") finds a column named "Terms". With duplicate names, the
// first one wins.
int RecordSet::columnIndex(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}
QString RecordSet::field(const QString& column) const {
  int i = columnIndex(column);
  if (eof() || i < 0) return QString();
  return rows_[pos_][i];
}
void RecordSet::edit() { pending_.clear(); }
// Unknown columns are dropped without notice. Changes wait in pending_ until update().
void RecordSet::setField(const QString& column, const QString& value) {
  int i = columnIndex(column);
  if (i >= 0) pending_.append({i, value});
}
// Returns true without doing anything at eof or when nothing is pending. The row is found again by
// its rowid in table_, the table parsed out of the select. The cached values change only if the
// UPDATE succeeded, and the pending changes are discarded either way.
bool RecordSet::update() {
  if (eof() || pending_.isEmpty()) return true;
  QStringList sets;
  Params p;
  for (auto& [i, v] : pending_) {
    sets << "\"" + columns_[i] + "\" = ?";
    p << v;
  }
  p << rowids_[pos_];
  bool ok = conn_->execute("UPDATE " + table_ + " SET " + sets.join(", ") + " WHERE rowid = ?", p);
  if (ok)
    for (auto& [i, v] : pending_) rows_[pos_][i] = v;
  pending_.clear();
  return ok;
}
// At eof there is nothing to delete, and this still returns true; frmVocab's removal relies on
// that. After the erase, the position names the following row. With 3 rows at position 1, the
// former third row becomes row 1; deleting the last row leaves the set at eof.
bool RecordSet::deleteRecord() {
  if (eof()) return true;
  if (!conn_->execute("DELETE FROM " + table_ + " WHERE rowid = ?", {rowids_[pos_]})) return false;
  rows_.erase(rows_.begin() + pos_);
  rowids_.erase(rowids_.begin() + pos_);
  return true;
}

namespace {
// Registered as UPPER, this replaces SQLite's ASCII-only upper() with Qt's Unicode upper-casing,
// so case-blind term lookups also match accented letters. NULL stays NULL.
void unicodeUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QByteArray out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])))
                       .toUpper()
                       .toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the text, because out is destroyed on return.
  sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Int and LongLong values are bound as integers. Every other type is bound as its UTF-8 text.
// Placeholders are numbered from 1. Returns null if the SQL does not compile.
sqlite3_stmt* prepare(sqlite3* db, const QString& sql, const Params& params) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return nullptr;
  for (int i = 0; i < params.size(); ++i) {
    const QVariant& v = params[i];
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
      sqlite3_bind_int64(st, i + 1, v.toLongLong());
    else {
      QByteArray b = v.toString().toUtf8();
      sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
  }
  return st;
}
}  // namespace

Connection::~Connection() {
  if (db_) sqlite3_close(db_);
}

// The file is opened read-write without create, so a missing bank fails here instead of being made
// empty. Closing a null handle on failure does nothing.
std::shared_ptr<Connection> Connection::open(const QString& path, QString* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    if (error) *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : "cannot open";
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to five seconds for a lock held elsewhere before a statement fails as busy.
  sqlite3_busy_timeout(db, 5000);
  sqlite3_create_function(db, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, unicodeUpper,
                          nullptr, nullptr);
  std::shared_ptr<Connection> c(new Connection);
  c->db_ = db;
  c->path_ = path;
  return c;
}

// Rewrites the query to put rowid in column 0 and adds ORDER BY rowid unless the query has its own
// order. "select ID, terms from Terms" becomes "SELECT rowid AS quorvane_rowid, ID, terms from
// Terms ORDER BY rowid", and table_ is the first word after "from", here Terms. Column 0 is then
// left out of columns_ and rows_, and NULL cells read as empty strings. If the SQL does not
// compile, the set comes back with valid_ unset and lastError_ filled.
RecordSet Connection::select(const QString& sql, const Params& params) {
  RecordSet r;
  r.conn_ = shared_from_this();
  static const QRegularExpression from("\\bfrom\\s+(\\w+)", QRegularExpression::CaseInsensitiveOption);
  r.table_ = from.match(sql).captured(1);
  QString q = sql;
  static const QRegularExpression head("^\\s*select\\s+", QRegularExpression::CaseInsensitiveOption);
  q.replace(head, "SELECT rowid AS quorvane_rowid, ");
  if (!q.contains(QRegularExpression("order\\s+by", QRegularExpression::CaseInsensitiveOption)))
    q += " ORDER BY rowid";
  sqlite3_stmt* st = prepare(db_, q, params);
  if (!st) {
    lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
    return r;
  }
  const int n = sqlite3_column_count(st);
  for (int i = 1; i < n; ++i) r.columns_ << QString::fromUtf8(sqlite3_column_name(st, i));
  while (sqlite3_step(st) == SQLITE_ROW) {
    r.rowids_.push_back(sqlite3_column_int64(st, 0));
    QStringList row;
    for (int i = 1; i < n; ++i)
      row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    r.rows_.push_back(row);
  }
  sqlite3_finalize(st);
  r.valid_ = true;
  r.moveFirst();
  return r;
}

// Only the first statement of sql runs, and a single step is taken. Success means SQLITE_DONE, so
// a statement that yields a row counts as a failure.
bool Connection::execute(const QString& sql, const Params& params) {
  sqlite3_stmt* st = prepare(db_, sql, params);
  if (!st) {
    lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
    return false;
  }
  int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) lastError_ = QString::fromUtf8(sqlite3_errmsg(db_));
  return rc == SQLITE_DONE;
}

// Column names are quoted and values passed as parameters; the table name is inserted as given. An
// empty record makes invalid SQL and returns false.
bool Connection::insert(const QString& table, const Record& record) {
  QStringList cols, marks;
  Params p;
  for (auto& [c, v] : record) {
    cols << "\"" + c + "\"";
    marks << "?";
    p << v;
  }
  return execute("INSERT INTO " + table + " (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")", p);
}

// Outside transaction() each statement commits on its own, so there is nothing left to commit
// here.
bool Connection::commit() { return true; }

// A nested call runs fn inside the outer transaction. Only the outermost call commits, and it
// rolls back when fn returns false or COMMIT fails.
bool Connection::transaction(const std::function<bool()>& fn) {
  if (transactionDepth_ > 0) return fn();
  if (!execute("BEGIN")) return false;
  ++transactionDepth_;
  bool ok = fn();
  --transactionDepth_;
  if (ok && execute("COMMIT")) return true;
  execute("ROLLBACK");
  return false;
}

// Text that is not a whole number, after trimming, counts as 0.
qint64 limitCount(const QString& typed) { return typed.trimmed().toLongLong(); }
// The colour is written as "#RRGGBB" in capitals.
QString colorToText(const QColor& c) { return c.name().toUpper(); }
QColor textToColor(const QString& text) { return QColor(text); }
// Rounds 100 * right / total half up in integer arithmetic. For 2 right and 1 wrong, (400 + 3) / 6
// = 67. No answers at all give 0.
int percentScore(long long right, long long wrong) {
  return right + wrong == 0 ? 0 : int((200 * right + (right + wrong)) / (2 * (right + wrong)));
}
QString questionDatabasePath() {
  return QDir(platform::files().documents()).filePath("Vantrel Data/QV2D.qdb");
}

// Refuses a path that already exists, returning false, and creates any missing folders. The schema
// script makes one Settings1 row (Chapter 'All') and one Recall row. QNUM counts from 1 within
// each chapter, and Call counts across all questions. For Airway with 2 questions then Breathing
// with 1, QNUM runs 1, 2, 1 and Call runs 1, 2, 3. The result reflects only the schema step.
bool createBank(const QString& path, const BankContent& content, const BankOptions& options,
                QString* error) {
  if (QFileInfo::exists(path)) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  const char* schema =
      "CREATE TABLE Questions (ID INTEGER PRIMARY KEY, Question TEXT, Answer TEXT, QNUM TEXT, A TEXT,"
      " B TEXT, C TEXT, D TEXT, Chapter TEXT, Picture TEXT, Call TEXT, E TEXT, picbox TEXT, X TEXT,"
      " Memo TEXT, FF TEXT, Elephant TEXT, Snoop TEXT, Photo TEXT, D_Strip1 TEXT, Video TEXT,"
      " Teach TEXT, Remember TEXT DEFAULT 'R', XX TEXT);"
      "CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter TEXT, Line TEXT);"
      "CREATE TABLE Settings1 (ID INTEGER PRIMARY KEY, fontmain TEXT, fontbold TEXT, fontItal TEXT,"
      " fontColor TEXT, backcolor TEXT, skin TEXT, state TEXT, Correct TEXT, Incorrect TEXT,"
      " Score TEXT, Count TEXT, Total TEXT, Chapter TEXT, Date1 TEXT, Time1 TEXT, balloon TEXT,"
      " First TEXT, User TEXT);"
      "CREATE TABLE Recall (ID INTEGER PRIMARY KEY, Chapter TEXT, Time TEXT, Count TEXT);"
      "INSERT INTO Settings1 (Chapter, skin) VALUES ('All', '');"
      "INSERT INTO Recall (Count) VALUES ('Normal');";
  char* msg = nullptr;
  bool ok = sqlite3_exec(db, schema, nullptr, nullptr, &msg) == SQLITE_OK;
  if (!ok && error) *error = QString::fromUtf8(msg);
  sqlite3_free(msg);
  sqlite3_close(db);
  auto c = Connection::open(path);
  QString user = options.userName;
  c->execute("UPDATE Settings1 SET First = ?, User = ?", {options.firstName, user});
  for (const QString& ch : content.chapters) c->insert("Chapters", {{"Chapter", ch}});
  QHash<QString, int> qnum;
  int call = 0;
  for (const BankQuestion& q : content.questions)
    c->insert("Questions", {{"Chapter", q.chapter}, {"Question", q.question}, {"A", q.a}, {"B", q.b},
                            {"C", q.c}, {"D", q.d}, {"Answer", q.answer}, {"FF", q.level},
                            {"Memo", q.notes}, {"Teach", q.teach}, {"Picture", q.picture},
                            {"Video", q.video}, {"QNUM", QString::number(++qnum[q.chapter])},
                            {"Call", QString::number(++call)}, {"Remember", "R"}});
  return ok;
}

}  // namespace app

// A bank that cannot be opened ends the program after a message. On success, any earlier
// connection in QV2D is replaced.
void OpenQuestionDatabase(std::shared_ptr<app::Connection>& QV2D) {
  auto c = app::Connection::open(app::questionDatabasePath());
  if (!c) {
    platform::dialogs().message("Cannot open the database.  Aborting.");
    platform::quitProgram(0);
  }
  QV2D = c;
}
#endif
