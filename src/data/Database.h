#pragma once
// The question database: one SQLite file, opened read-write and never created.
// Every statement binds its values as parameters (no SQL is ever assembled
// from user or database text). A record set reads its whole result when the
// select runs, so it holds no lock, and edits its rows through their rowids.
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/FileIdentity.h"

struct sqlite3;
struct sqlite3_stmt;

namespace app {

// Values bound to the statement's "?" placeholders, in order. Texts bind as
// text, integers as integers.
using Params = QVariantList;
// Column name and text pairs of a row to insert.
using Record = QList<QPair<QString, QString>>;

class Connection;

class RecordSet {
 public:
  RecordSet() = default;

  // Moving; the record set stays on its row after edits.
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();
  // True when there is no current row (an empty result, or moved past an end).
  bool eof() const;
  bool bof() const;
  int recordCount() const { return rowCount_; }
  // Position of the current row (0-based), -1 when none.
  int position() const { return pos_; }
  void moveTo(int row);

  // The current row's value as text, found by column name without regard to
  // case; the empty text when there is no current row or no such column.
  QString field(const QString& column) const;
  // The same by the column's place in columns(), found once with
  // columnIndex(), for reading many rows without a name lookup per field.
  QString fieldAt(int column) const;
  // The place of the column in columns() without regard to case, or -1.
  int columnIndex(const QString& column) const;
  QStringList columns() const { return columns_; }

  // Edit, set fields, update: writes the fields set since edit() into the
  // current row's table row (by rowid). Returns false (and keeps the old
  // values) when the write fails; the caller reports it. Without a current
  // row (a failed select, an empty result, moved past an end) nothing changes
  // and update() fails too: nothing was stored. The connection's last error
  // and busy flag then still tell why the select that gave no row failed.
  void edit();
  void setField(const QString& column, const QString& value);
  bool update();
  // Deletes the current row; the set then stands on the row that followed it
  // (past the end after the last one). Without a current row nothing changes
  // and it fails, as update() does. A failed delete returns false and keeps
  // the row, so a loop deleting until eof() must stop on false.
  bool deleteRecord();

  QString table() const { return table_; }
  // The current row's rowid in that table: what tells it from every other
  // row, whatever its columns hold. -1 without a current row, and for rows
  // that are no table's rows (an aggregate, a join).
  qint64 currentRowid() const;
  bool isValid() const { return valid_; }

 private:
  friend class Connection;
  // The rows as read: every field's UTF-8 bytes back to back in one buffer,
  // converted to a QString only when a field is read. Shared by the copies
  // of a record set and never changed after the select.
  struct Result;
  // What this record set changed in memory since the select: fields written
  // by update() and the rows left after deletes. Shared between copies until
  // one of them changes it.
  struct Changes;
  std::shared_ptr<Connection> conn_;
  QString table_;
  QStringList columns_;
  std::shared_ptr<const Result> result_;
  std::shared_ptr<Changes> changes_;
  int rowCount_ = 0;
  QList<QPair<int, QString>> pending_;
  int pos_ = -1;
  bool valid_ = false;
  // Set when moved before the first row (bof without an empty result).
  bool beforeFirst_ = false;
  // Columns set since edit() that the result does not have; update() fails.
  QStringList unknownFields_;
  // The result's row that the row at this position of the set stands for.
  int storedRow(int position) const;
  qint64 rowid(int position) const;
  Changes& changesForWriting();
};

// One connection to the database file. Shared (held by shared_ptr) so that
// record sets can write through it after the window replaced its connection.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  ~Connection();
  // Opens an existing file for reading and writing; never creates one.
  // Returns nullptr (and the reason in error) when it cannot be opened.
  // A file that cannot be written (a write-protected stick, a share mounted
  // read-only, a file without write permission) opens for reading only; the
  // connection then opens the file again for writing when it is next asked
  // to write: before a transaction begins, and when a statement outside one
  // is refused as read-only, which then runs once more. A file still
  // read-only refuses the write as before, and so does a path that no longer
  // names the file the connection read (the file renamed away, replaced by
  // another or deleted): the connection writes only into the file it read.
  static std::shared_ptr<Connection> open(const QString& path, QString* error = nullptr);
  // Opens an existing file only for reading, for a glance that may as well
  // not happen (what to prepare ahead): a statement that meets another
  // program's lock fails at once instead of waiting.
  static std::shared_ptr<Connection> openToGlance(const QString& path);

  // Runs a select on one table. The statement names its table after FROM;
  // rows come in table order unless it has ORDER BY. A failed select gives an
  // empty, invalid record set.
  RecordSet select(const QString& sql, const Params& params = {});
  // Runs a statement that returns no rows; false when it failed.
  bool execute(const QString& sql, const Params& params = {});
  // The first row of a select as texts (an aggregate's values); empty when
  // the statement failed or gave no row.
  QStringList firstRow(const QString& sql, const Params& params = {});
  // A count: the first column of the first row as a number; -1 when the
  // statement failed.
  qint64 count(const QString& sql, const Params& params = {});
  // Adds one row with the named columns; false when it failed.
  bool insert(const QString& table, const Record& record);
  // Makes changes durable; statements outside a transaction are committed as
  // they run, so this only ends an open transaction.
  bool commit();

  // Runs fn in one transaction; commits when fn returns true, rolls back
  // otherwise (or when the commit fails). Returns whether it committed.
  bool transaction(const std::function<bool()>& fn);

  QString lastError() const { return lastError_; }
  // True when the last failure was another program holding the file locked
  // beyond the bounded wait.
  bool lastFailureWasBusy() const { return busy_; }
  // Changes when another connection has committed since the last call
  // (this connection's own changes leave it as it is).
  qint64 dataVersion();
  // Whether the file holds the question bank's tables: Yes, No, or Busy
  // when another program keeps it locked.
  enum class BankCheck { Yes, No, Busy };
  BankCheck holdsQuestionBank();
  // False for a search pattern SQLite cannot match: one holding a NUL, or
  // longer than its limit for LIKE patterns.
  bool canMatch(const QString& likePattern) const;
  QString path() const { return path_; }
  sqlite3* handle() const { return db_; }

 private:
  friend class RecordSet;
  Connection() = default;
  // Opens the file at the path; where mustBe is given, only when the path
  // still names that file.
  static std::shared_ptr<Connection> openWith(const QString& path, int flags, QString* error,
                                              const platform::FileIdentity* mustBe = nullptr);
  // Where this connection could only read the file when it was opened, and
  // no transaction is open, opens the file again for reading and writing and
  // goes on with that. False when nothing changed: the connection could
  // write already, a transaction is open, the file still cannot be written,
  // or the path names another file than the one read, or none.
  bool becomeWritable();
  // Runs one statement and steps it to its end. onColumns sees the statement
  // after its first step, before its first row; rows come to onRow, which
  // stops the statement (a failure) by returning false. A statement outside
  // a transaction that a read-only connection refused wrote nothing: it runs
  // once more when the connection can write now.
  bool run(const QString& sql, const Params& params,
           const std::function<bool(sqlite3_stmt*)>& onRow = {},
           const std::function<void(sqlite3_stmt*)>& onColumns = {});
  bool runOnce(const QString& sql, const Params& params,
               const std::function<bool(sqlite3_stmt*)>& onRow,
               const std::function<void(sqlite3_stmt*)>& onColumns);
  bool fail(const QString& what);
  // A statement for the text: one kept from an earlier run, or prepared now
  // (nullptr, with the reason set, when it cannot be). keep() resets it and
  // keeps it for the next run of the same text; a window runs the same few
  // statements over and over.
  sqlite3_stmt* prepare(const QByteArray& text);
  void keep(const QByteArray& text, sqlite3_stmt* statement);
  struct Kept {
    QByteArray text;
    sqlite3_stmt* statement;
  };
  std::vector<Kept> kept_;  // idle statements, the most recently used last
  sqlite3* db_ = nullptr;
  QString path_;
  QString lastError_;
  int transactionDepth_ = 0;
  bool busy_ = false;
  bool syncPending_ = false;
  // Asked for reading and writing, SQLite opened the file for reading only.
  bool openedReadOnly_ = false;
  // The file a connection opened for reading only has open, as the path
  // named it then; nothing when that could not be told.
  std::optional<platform::FileIdentity> readFile_;
  // The last statement was refused, before it gave any row, because the
  // connection could only read.
  bool refusedAsReadOnly_ = false;
  // Undoes what record sets changed in memory when the transaction they were
  // changed in rolls back.
  std::vector<std::function<void()>> undo_;
};

// A bank locked by another program is waited for once per user action, about
// two seconds in all: the first statement that meets the lock waits, those
// after it in the same action give up at once. The wait is renewed when a
// statement finds the bank free again and when the program goes idle.
constexpr int kBusyWaitMs = 2000;
void renewBusyWait();

// A LIMIT count as typed by the user: the integer it starts with, 0 when it
// is not a number. Bind the result; a negative count gives no limit.
qint64 limitCount(const QString& typed);

// What a failure says: what was not saved or read, and when another program
// kept the bank locked, that it was busy.
QString failureMessage(const QString& what, const Connection* connection);
// The sentence (with its leading blank) that says another program keeps the
// bank locked.
QString busySentence();

// Colours are stored as "#RRGGBB"; read back tolerantly ("&hRRGGBB", a
// decimal integer), anything else gives black.
QString colorToText(const QColor& c);
QColor textToColor(const QString& text);

// The percentage score: 0 when nothing was answered, otherwise
// 100 x right / (right + wrong) rounded half away from zero.
int percentScore(long long right, long long wrong);

// Documents/"Vantrel Data"/"QV2D.qdb".
QString questionDatabasePath();
// The same inside the given Documents folder.
QString questionDatabasePath(const QString& documents);

}  // namespace app

// The one way a window gets its connection: a new connection to the question
// database, kept in QV2D (replacing the one held). When the file is missing
// or is no question bank (empty, or without the bank's tables): "Cannot open
// the database.  Aborting.", then the program quits and the running handler
// stops (platform::QuitProgram is thrown). A bank that another program keeps
// locked never ends the program: a held connection is kept, else the new one
// is taken, and the statements that meet the lock report what they could not do.
void OpenQuestionDatabase(std::shared_ptr<app::Connection>& QV2D);
