// Writes a new question database file: the tables, the fixed rows and the
// bank, in one transaction with prepared statements reused for every row.
#include "data/BankBuilder.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>

#include "data/SelectRewrite.h"
#include "data/SqliteFiles.h"

namespace app {

namespace {

// Each shape becomes one CREATE TABLE. A column named ID becomes the INTEGER PRIMARY KEY wherever
// it stands in the list (in Clone it is third), and every other column is TEXT.
struct TableShape {
  const char* name;
  QStringList columns;  // in order; "ID" is the integer key, the rest text
};

// The list is a function-local static, built once on the first call. writeBank creates the tables
// in this order.
const QList<TableShape>& tableShapes() {
  static const QList<TableShape> shapes{
      {"Questions",
       {"ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture", "Call", "E",
        "picbox", "X", "Memo", "FF", "Elephant", "Snoop", "Photo", "D_Strip1", "Video", "Teach",
        "Remember", "XX"}},
      {"Chapters", {"ID", "Chapter", "Line"}},
      {"Settings1",
       {"ID", "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
        "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count", "Total", "Chapter",
        "Date1", "Time1", "User", "First"}},
      {"Recall", {"ID", "Count", "Chapter", "Time"}},
      {"Clone",
       {"Date", "Time", "ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter",
        "Picture", "Call", "E", "picbox", "X", "Memo", "Page", "FF", "Elephant", "Snoop", "Clone",
        "Right", "Wrong", "Bookmark", "Total", "Score", "D_Strip1", "Video", "Teach", "Remember",
        "XX", "MarkLast"}},
      {"Mark", {"ID", "Key", "XX"}},
      {"Terms", {"ID", "terms", "def", "chapter"}},
      {"Vocab", {"ID", "Terms", "Def", "Extra"}},
  };
  return shapes;
}

// For example, {"Chapters", {"ID", "Chapter", "Line"}} gives CREATE TABLE Chapters (ID INTEGER
// PRIMARY KEY, Chapter TEXT, Line TEXT). Each name passes through quoteIdentifier.
QString createStatement(const TableShape& t) {
  QStringList cols;
  for (const QString& c : t.columns)
    cols << quoteIdentifier(c) +
                (c == QLatin1String("ID") ? QLatin1String(" INTEGER PRIMARY KEY")
                                          : QLatin1String(" TEXT"));
  return QStringLiteral("CREATE TABLE %1 (%2)")
      .arg(quoteIdentifier(QString::fromLatin1(t.name)), cols.join(QLatin1String(", ")));
}

// One file being written: runs statements and keeps prepared inserts.
class Writer {
 public:
  explicit Writer(sqlite3* db) : db_(db) {}
  // This finalizes every cached insert. createBank lets the Writer go out of scope before
  // sqlite3_close, so no prepared statement is still open when the file is closed.
  ~Writer() {
    for (auto* st : inserts_) sqlite3_finalize(st);
  }
  QString error;

  bool exec(const QString& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &msg) == SQLITE_OK)
      return true;
    // The message from sqlite3_exec is preferred over the connection's last error; sqlite3_free
    // accepts the null pointer when there was none.
    error = QString::fromUtf8(msg ? msg : sqlite3_errmsg(db_));
    sqlite3_free(msg);
    return false;
  }

  // Inserts a row of the named columns (texts) into table.
  bool insert(const char* table, const QStringList& columns, const QStringList& values) {
    // The key joins the table and its column list, so each distinct column set of a table gets its
    // own statement. The Mark rows, for example, all reuse "Mark|ID|Key|XX".
    const QString key = QString::fromLatin1(table) + '|' + columns.join('|');
    // This is a reference into the hash: a first lookup adds a null entry, which the prepare below
    // fills in place.
    sqlite3_stmt*& st = inserts_[key];
    if (!st) {
      QStringList names, marks;
      for (const QString& c : columns) {
        names << quoteIdentifier(c);
        marks << QStringLiteral("?");
      }
      const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(quoteIdentifier(QString::fromLatin1(table)),
                                      names.join(", "), marks.join(", "))
                                 .toUtf8();
      if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        return failed();
    }
    // Resetting lets a statement stepped by the previous call run again. Values are then bound by
    // position, the i-th value to the i-th named column.
    sqlite3_reset(st);
    for (int i = 0; i < values.size(); ++i) {
      const QByteArray v = values[i].toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the text, because v is destroyed at the end of each
      // pass.
      sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    // Only SQLITE_DONE counts as success. Otherwise failed() records the reason and returns false,
    // so the whole expression is false.
    return sqlite3_step(st) == SQLITE_DONE || failed();
  }

 private:
  bool failed() {
    error = QString::fromUtf8(sqlite3_errmsg(db_));
    return false;
  }
  sqlite3* db_;
  QHash<QString, sqlite3_stmt*> inserts_;
};

// The first failure stops the build, leaving its reason in w.error. Order: tables, settings row,
// Recall row, Mark rows, chapters, questions, terms.
bool writeBank(Writer& w, const BankContent& content, const BankOptions& options) {
  for (const TableShape& t : tableShapes())
    if (!w.exec(createStatement(t))) return false;

  if (!w.insert("Settings1",
                {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
                 "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count", "Total",
                 "Chapter", "Date1", "Time1", "User", "First"},
                {"System", "0", "10", "#000080", "#000000", "00:00", "Vantrel 2", "",
                 "Bypass Answer Button", "", "0", "0", "0", "0", "0", "", "", "", options.userName,
                 options.firstName}))
    return false;
  if (!w.insert("Recall", {"Count", "Chapter", "Time"}, {"Normal", "", ""})) return false;

  // With markRows 10000 and 250 questions there are 10000 Mark rows, IDs 1 to 10000; with 12000
  // questions there are 12000.
  const qsizetype marks = std::max<qsizetype>(options.markRows, content.questions.size());
  for (qsizetype i = 1; i <= marks; ++i)
    if (!w.insert("Mark", {"ID", "Key", "XX"}, {QString::number(i), "", ""})) return false;

  for (const QString& chapter : content.chapters)
    if (!w.insert("Chapters", {"Chapter", "Line"}, {chapter, ""})) return false;

  // QNUM counts within the chapter (names compared as the program compares
  // them, in capitals); Call counts over the whole bank.
  QHash<QString, int> numberInChapter;
  int call = 0;
  static const QStringList questionColumns{
      "Question", "Answer", "QNUM",  "A",     "B",        "C",     "D",     "Chapter",
      "Picture",  "Call",   "E",     "picbox", "X",       "Memo",  "FF",    "Elephant",
      "Snoop",    "Photo",  "D_Strip1", "Video", "Teach", "Remember", "XX"};
  for (const BankQuestion& q : content.questions) {
    // Keys are in capitals, so "Algebra" and "ALGEBRA" share one counter. Questions in chapters
    // Algebra, ALGEBRA, Geometry get QNUM 1, 2, 1, while Call gives 1, 2, 3.
    const int qnum = ++numberInChapter[q.chapter.toUpper()];
    ++call;
    // The values line up with questionColumns: level goes to FF, notes to Memo, Remember is always
    // "R", and columns without a source get empty text.
    if (!w.insert("Questions", questionColumns,
                  {q.question, q.answer, QString::number(qnum), q.a, q.b, q.c, q.d, q.chapter,
                   q.picture, QString::number(call), "", "", "", q.notes, q.level, "", "", "", "",
                   q.video, q.teach, "R", ""}))
      return false;
  }

  for (const BankTerm& t : content.terms)
    if (!w.insert("Terms", {"terms", "def", "chapter"}, {t.term, t.definition, ""})) return false;
  return true;
}

}  // namespace

bool createBank(const QString& path, const BankContent& content, const BankOptions& options,
                QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (path.isEmpty()) return fail(QStringLiteral("No file was named."));
  const QFileInfo info(path);
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(info.absolutePath()))
    return fail(QStringLiteral("Cannot create the folder %1.").arg(info.absolutePath()));
  // Claim the name first, so that an existing file is never touched.
  {
    QFile claim(path);
    // NewOnly fails on an existing file, which is reported and left as it was. On success an empty
    // file stays behind for SQLite to open.
    if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return fail(info.exists() ? QStringLiteral("%1 already exists.").arg(path)
                                : QStringLiteral("Cannot create %1: %2").arg(path, claim.errorString()));
  }
  openSqliteFilesWithoutWaiting();
  sqlite3* db = nullptr;
  // SQLITE_OPEN_CREATE is not passed, so the open relies on the file claimed above.
  bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK;
  QString why = ok ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
  if (ok) {
    Writer w(db);
    // The rows are written in one transaction. If writeBank fails, COMMIT is skipped and w.error
    // becomes the reason.
    ok = w.exec(QStringLiteral("BEGIN IMMEDIATE")) && writeBank(w, content, options) &&
         w.exec(QStringLiteral("COMMIT"));
    if (!ok) why = w.error;
  }
  // A close failure only replaces the reason when everything before it succeeded, so the first
  // error is the one reported.
  if (sqlite3_close(db) != SQLITE_OK && ok) {
    ok = false;
    why = QStringLiteral("The file could not be closed.");
  }
  if (!ok) {
    // This removes the claimed file together with any rollback journal, so a failed build leaves
    // no file behind.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    return fail(QStringLiteral("Cannot build %1: %2").arg(path, why));
  }
  return true;
}

}  // namespace app
