// The database layer against real SQLite files: record sets, every write
// form, transactions, several connections, and the value helpers.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/BankBuilder.h"
#include "data/Database.h"
#include "support/ReadOnlyBank.h"
#include "support/TestMain.h"

using app::Connection;
using app::RecordSet;

namespace {

app::BankQuestion question(const QString& chapter, const QString& text) {
  app::BankQuestion q;
  q.chapter = chapter;
  q.question = text;
  q.a = "a";
  q.b = "b";
  q.c = "c";
  q.d = "d";
  q.answer = "A";
  return q;
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("cannot be read");
}

// A bank the file system lets this thread only read, and a connection that
// read its chapters.
struct ReadOnlyOpened {
  ReadOnlyOpened(const QString& path, const QString& within)
      : readOnly(path, within), c(Connection::open(path)) {
    if (c) chapters = c->select("select * from Chapters");
  }
  bool ok() const { return readOnly.ok() && c && chapters.field("Chapter") == "Zeta"; }
  testsupport::ReadOnlyBank readOnly;
  std::shared_ptr<Connection> c;
  RecordSet chapters;

  // One write in the way named: "statement" adds a term, "record set" gives
  // the first chapter a best score through the record set read, and
  // "transaction" does both in one; runs counts the transaction's runs.
  bool write(const QString& how, int& runs) {
    if (how == "statement") return c->insert("Terms", {{"terms", "one"}});
    if (how == "record set") {
      chapters.edit();
      chapters.setField("Line", "90");
      return chapters.update();
    }
    return c->transaction([&] {
      ++runs;
      return c->insert("Terms", {{"terms", "one"}}) &&
             c->execute("UPDATE Chapters SET Line = '90' WHERE Chapter = 'Zeta'");
    });
  }
};

int countRows(Connection& c, const QString& sql, const app::Params& params = {}) {
  return c.select(sql, params).recordCount();
}

}  // namespace

class DatabaseTests : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    path_ = dir_->filePath("bank.qdb");
    app::BankContent content;
    content.chapters = {"Zeta", "Alpha", "Pat's Notes", QString::fromUtf8("Ärzte"), "Mid"};
    for (const QString& ch : content.chapters)
      for (int i = 1; i <= 2; ++i) content.questions << question(ch, ch + " " + QString::number(i));
    app::BankOptions options;
    options.markRows = 20;
    QString error;
    QVERIFY2(app::createBank(path_, content, options, &error), qPrintable(error));
  }

  void fieldsByNameInAnyCase() {
    auto c = Connection::open(path_);
    QVERIFY(c);
    RecordSet s = c->select("select * from settings1");
    QVERIFY(s.isValid());
    QCOMPARE(s.field("fontcolor"), QString("#000080"));
    QCOMPARE(s.field("FONTMAIN"), QString("System"));
    QCOMPARE(s.field("no such column"), QString());
    s.moveNext();
    QVERIFY(s.eof());
    QCOMPARE(s.field("fontmain"), QString());

    RecordSet none = c->select("SELECT * FROM Questions WHERE Chapter = ?", {"nothing"});
    QVERIFY(none.isValid());
    QVERIFY(none.eof() && none.bof());
    QCOMPARE(none.recordCount(), 0);
    QCOMPARE(none.field("Question"), QString());
    QVERIFY(none.columns().contains("Remember"));

    // The form the quiz window uses for its position marks ("Key" is a keyword).
    RecordSet marks = c->select("select ID, Key, XX from Mark");
    QCOMPARE(marks.recordCount(), 20);
    QCOMPARE(marks.field("id"), QString("1"));
    marks.moveLast();
    QCOMPARE(marks.field("ID"), QString("20"));
  }

  void moving() {
    auto c = Connection::open(path_);
    RecordSet s = c->select("select ID, Chapter, Line from Chapters");
    QCOMPARE(s.recordCount(), 5);
    QCOMPARE(s.position(), 0);
    s.movePrevious();
    QVERIFY(s.eof() && s.bof());
    s.moveNext();
    QCOMPARE(s.field("Chapter"), QString("Zeta"));
    s.moveLast();
    s.moveNext();
    QVERIFY(s.eof() && !s.bof());
    QCOMPARE(s.position(), -1);
    s.movePrevious();
    QCOMPARE(s.field("Chapter"), QString("Mid"));
    s.moveTo(1);
    QCOMPARE(s.field("Chapter"), QString("Alpha"));
    s.moveTo(99);
    QVERIFY(s.eof());
  }

  // With an index the engine would return index order; the program needs
  // table order unless the statement orders the rows itself.
  void tableOrderUnlessOrdered() {
    auto c = Connection::open(path_);
    QVERIFY(c->execute("CREATE INDEX ByName ON Chapters (Chapter)"));
    auto names = [](RecordSet s) {
      QStringList out;
      for (; !s.eof(); s.moveNext()) out << s.field("Chapter");
      return out;
    };
    const QStringList tableOrder{"Zeta", "Alpha", "Pat's Notes", QString::fromUtf8("Ärzte"), "Mid"};
    QCOMPARE(names(c->select("SELECT Chapter FROM Chapters")), tableOrder);
    QCOMPARE(names(c->select("SELECT Chapter FROM Chapters WHERE Chapter > ?", {""})), tableOrder);
    QCOMPARE(names(c->select("SELECT Chapter FROM Chapters LIMIT ?", {2})),
             tableOrder.mid(0, 2));
    QCOMPARE(names(c->select("SELECT Chapter FROM Chapters ORDER BY Chapter DESC LIMIT 2;")),
             (QStringList{QString::fromUtf8("Ärzte"), "Zeta"}));
  }

  void limitCounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("number") << "3" << qint64(3) << 3;
    QTest::newRow("trailing letters") << "12abc" << qint64(12) << 10;
    QTest::newRow("no number") << "abc" << qint64(0) << 0;
    QTest::newRow("empty") << "" << qint64(0) << 0;
    QTest::newRow("zero") << "0" << qint64(0) << 0;
    QTest::newRow("negative") << "-3" << qint64(-3) << 10;
    QTest::newRow("leading blank") << " 4" << qint64(4) << 4;
  }
  void limitCounts() {
    QFETCH(QString, typed);
    QFETCH(qint64, count);
    QFETCH(int, rows);
    QCOMPARE(app::limitCount(typed), count);
    auto c = Connection::open(path_);
    QCOMPARE(countRows(*c, "select * from Questions order by random() limit ?",
                       {app::limitCount(typed)}),
             rows);
  }

  void chapterMatchingInCapitals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::newRow("quote") << "pat's notes" << 2;
    QTest::newRow("non-ASCII small") << QString::fromUtf8("ärzte") << 2;
    QTest::newRow("non-ASCII capital") << QString::fromUtf8("ÄRZTE") << 2;
    QTest::newRow("plain") << "zEtA" << 2;
    QTest::newRow("injection") << "x' OR '1'='1" << 0;
  }
  void chapterMatchingInCapitals() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    auto c = Connection::open(path_);
    QCOMPARE(countRows(*c, "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {name}), rows);
    QCOMPARE(countRows(*c, "SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {name}),
             rows ? 1 : 0);
  }

  // An answer writes the flags and then, in a second edit of the same row,
  // the picked letter and the answered flag: all five must be stored.
  void twoEditsOfOneRowAreBothStored() {
    auto c = Connection::open(path_);
    RecordSet s = c->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"alpha"});
    s.moveNext();
    const QString id = s.field("ID");
    s.edit();
    s.setField("X", "X");
    s.setField("elephant", "X");
    s.setField("E", "X");
    QVERIFY(s.update());
    s.edit();
    s.setField("snoop", "B");
    s.setField("Remember", "X");
    QVERIFY(s.update());
    QCOMPARE(s.field("ID"), id);
    QCOMPARE(s.field("Snoop"), QString("B"));
    QCOMPARE(s.field("X"), QString("X"));

    auto other = Connection::open(path_);
    RecordSet back = other->select("SELECT * FROM Questions WHERE ID = ?", {id.toLongLong()});
    for (const char* col : {"X", "Elephant", "E", "Remember"})
      QCOMPARE(back.field(col), QString("X"));
    QCOMPARE(back.field("Snoop"), QString("B"));
    QCOMPARE(countRows(*other, "SELECT * FROM Questions WHERE UPPER(X) = 'X'"), 1);
  }

  void insertAndBulkUpdate() {
    auto c = Connection::open(path_);
    QVERIFY(c->insert("Vocab", {{"Terms", "Apnea"}, {"def", "No breathing"}}));
    QVERIFY(c->commit());
    RecordSet v = c->select("select ID, Terms, Def, Extra from Vocab");
    QCOMPARE(v.field("terms"), QString("Apnea"));
    QCOMPARE(v.field("DEF"), QString("No breathing"));
    QCOMPARE(v.field("Extra"), QString());
    QVERIFY(c->execute("update Questions set Remember='R'"));
    QCOMPARE(countRows(*c, "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'"), 10);
  }

  // A missing fixed row: edits and deletes change nothing, and say so by
  // failing, so that no caller counts them as done.
  void noCurrentRowChangesNothingAndFails() {
    auto c = Connection::open(path_);
    QVERIFY(c->execute("DELETE FROM Recall"));
    RecordSet r = c->select("select * from Recall");
    QVERIFY(r.isValid() && r.eof());
    r.edit();
    r.setField("Count", "Max");
    QVERIFY(!r.update());
    QVERIFY(!r.deleteRecord());
    QCOMPARE(countRows(*c, "select * from Recall"), 0);

    RecordSet q = c->select("select * from Questions");
    q.moveLast();
    q.moveNext();  // past the end
    q.edit();
    q.setField("X", "X");
    QVERIFY(!q.update());
    QVERIFY(!q.deleteRecord());
    q.movePrevious();  // back on the last row, with nothing pending
    QVERIFY(q.update());
    QCOMPARE(countRows(*c, "select * from Questions"), 10);
    QCOMPARE(countRows(*c, "SELECT * FROM Questions WHERE UPPER(X) = 'X'"), 0);
  }

  void deletingStandsOnTheNextRow() {
    auto c = Connection::open(path_);
    for (const char* t : {"one", "two", "three"}) QVERIFY(c->insert("Vocab", {{"Terms", t}}));
    RecordSet v = c->select("select ID, Terms, Def, Extra from Vocab");
    v.moveNext();
    QVERIFY(v.deleteRecord());
    QCOMPARE(v.field("Terms"), QString("three"));
    QCOMPARE(v.recordCount(), 2);
    v.moveFirst();
    while (!v.eof()) QVERIFY(v.deleteRecord());
    QCOMPARE(countRows(*c, "select * from Vocab"), 0);
  }

  // Record sets hold no lock: another connection commits while one is held,
  // and the holder sees the change at its next select.
  void severalConnectionsAtOnce() {
    auto quiz = Connection::open(path_);
    auto contents = Connection::open(path_);
    auto third = Connection::open(path_);
    QVERIFY(quiz && contents && third);
    RecordSet held = quiz->select("select * from Questions");
    RecordSet settings = contents->select("select * from Settings1");
    settings.edit();
    settings.setField("Correct", "7");
    QVERIFY2(settings.update(), qPrintable(contents->lastError()));
    QVERIFY(third->transaction([&] { return third->execute("update Mark set XX='X'"); }));
    held.edit();
    held.setField("Snoop", "C");
    QVERIFY2(held.update(), qPrintable(quiz->lastError()));
    QCOMPARE(quiz->select("select * from Settings1").field("Correct"), QString("7"));
    QCOMPARE(contents->select("select * from Questions").field("Snoop"), QString("C"));
    QCOMPARE(countRows(*quiz, "SELECT * FROM Mark WHERE XX = 'X'"), 20);
  }

  // A statement run again gets only its new values, holds no lock between
  // runs and sees the tables as they are now.
  void statementsRunAgain() {
    auto c = Connection::open(path_);
    auto other = Connection::open(path_);
    const QString byChapter = "SELECT COUNT(*) FROM Questions WHERE Chapter = ?";
    QCOMPARE(c->count(byChapter, {"Zeta"}), 2);
    QCOMPARE(c->count(byChapter), 0);  // no value: NULL, not the last one
    QCOMPARE(c->count(byChapter, {"Alpha"}), 2);
    RecordSet before = c->select("select * from Chapters");
    QVERIFY(!before.eof());
    QVERIFY2(other->transaction([&] {
      return other->execute("UPDATE Questions SET Chapter = 'Zeta' WHERE Chapter = 'Alpha'") &&
             other->execute("ALTER TABLE Chapters ADD COLUMN Extra TEXT DEFAULT 'new'");
    }), qPrintable(other->lastError()));
    QCOMPARE(c->count(byChapter, {"Zeta"}), 4);
    QCOMPARE(c->select("select * from Chapters").field("Extra"), QString("new"));
  }

  // A write that fails returns false, says why, and keeps the old values.
  void failedWrites() {
    auto c = Connection::open(path_);
    QVERIFY(c->execute(
        "CREATE TRIGGER NoLine BEFORE UPDATE OF Line ON Chapters BEGIN SELECT RAISE(ABORT, 'no'); END"));
    RecordSet ch = c->select("select ID, Chapter, Line from Chapters");
    ch.edit();
    ch.setField("Line", "90");
    QVERIFY(!ch.update());
    QVERIFY(!c->lastError().isEmpty());
    QCOMPARE(ch.field("Line"), QString());

    ch.edit();
    ch.setField("Nonexistent", "1");
    QVERIFY(!ch.update());

    // The row went away through another connection.
    auto other = Connection::open(path_);
    QVERIFY(other->execute("DELETE FROM Chapters WHERE ID = ?", {ch.field("ID").toLongLong()}));
    ch.edit();
    ch.setField("Chapter", "Renamed");
    QVERIFY(!ch.update());
    QCOMPARE(ch.field("Chapter"), QString("Zeta"));

    QVERIFY(!c->insert("NoSuchTable", {{"A", "1"}}));
    QVERIFY(!c->lastError().isEmpty());
    QVERIFY(!c->execute("update Questions set X=''; update Questions set E=''"));

    // A statement the engine rejects behaves as an empty result.
    RecordSet bad = c->select("SELECT * FROM Questions WHERE Chapter = 'Pat's Notes'");
    QVERIFY(!bad.isValid());
    QVERIFY(bad.eof());
    QCOMPARE(bad.field("Question"), QString());
    const QString why = c->lastError();
    bad.edit();
    bad.setField("X", "X");
    QVERIFY(!bad.update());  // no current row: nothing stored
    QCOMPARE(c->lastError(), why);
  }

  // Rows that are not table rows can be read but not changed.
  void computedRowsAreReadOnly() {
    auto c = Connection::open(path_);
    RecordSet n = c->select("SELECT COUNT(*) AS n FROM Questions WHERE UPPER(X) = 'X'");
    QCOMPARE(n.field("N"), QString("0"));
    RecordSet d = c->select("SELECT DISTINCT Chapter FROM Questions");
    QCOMPARE(d.recordCount(), 5);
    d.edit();
    d.setField("Chapter", "Changed");
    QVERIFY(!d.update());
    QCOMPARE(countRows(*c, "SELECT * FROM Questions WHERE Chapter = ?", {"Changed"}), 0);
  }

  void transactions() {
    auto c = Connection::open(path_);
    auto terms = [&] { return countRows(*c, "select * from Terms"); };
    QVERIFY(c->commit());  // nothing open: nothing to do
    QVERIFY(!c->transaction([&] { return c->insert("Terms", {{"terms", "gone"}}) && false; }));
    QCOMPARE(terms(), 0);
    QVERIFY(!c->transaction([&] {
      return c->insert("Terms", {{"terms", "gone"}}) && c->insert("Missing", {{"x", "1"}});
    }));
    QCOMPARE(terms(), 0);

    // A nested call joins the outer one; when it fails only its own rows go.
    QVERIFY(c->transaction([&] {
      c->insert("Terms", {{"terms", "kept"}});
      const bool inner = c->transaction([&] { return c->insert("Terms", {{"terms", "dropped"}}) && false; });
      return !inner && c->commit() && c->insert("Terms", {{"terms", "kept too"}});
    }));
    QCOMPARE(terms(), 2);
    QCOMPARE(countRows(*c, "select * from Terms where terms = ?", {"dropped"}), 0);

    // A handler stopped by an exception leaves nothing behind.
    bool thrown = false;
    try {
      c->transaction([&]() -> bool {
        c->insert("Terms", {{"terms", "thrown"}});
        throw 1;
      });
    } catch (int) {
      thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(terms(), 2);
    QVERIFY(c->insert("Terms", {{"terms", "after"}}));
    QCOMPARE(countRows(*Connection::open(path_), "select * from Terms"), 3);
  }

  // A bank the file system let the connection only read when it opened it:
  // made writable, each way of writing stores once, through the same
  // connection and the record sets read before, with the Unicode UPPER as at
  // any opening; left read-only, it is refused, says why and stores nothing.
  void aBankReadOnlyWhenOpened_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("madeWritable");
    for (const char* how : {"statement", "record set", "transaction"}) {
      QTest::addRow("%s, made writable", how) << QString(how) << true;
      QTest::addRow("%s, left read-only", how) << QString(how) << false;
    }
  }
  void aBankReadOnlyWhenOpened() {
    QFETCH(QString, how);
    QFETCH(bool, madeWritable);
    ReadOnlyOpened bank(path_, dir_->path());
    QVERIFY(bank.ok());
    auto& [readOnly, c, chapters] = bank;
    if (madeWritable) QVERIFY(readOnly.makeWritable());

    int runs = 0;
    const bool stored = bank.write(how, runs);
    QCOMPARE(runs, how == "transaction" ? 1 : 0);
    QCOMPARE(stored, madeWritable);
    if (!madeWritable) QVERIFY2(c->lastError().contains("readonly"), qPrintable(c->lastError()));

    auto other = Connection::open(path_);
    const int terms = madeWritable && how != "record set" ? 1 : 0;
    QCOMPARE(countRows(*other, "select * from Terms"), terms);
    QCOMPARE(countRows(*other, "select * from Chapters where Line = '90'"),
             madeWritable && how != "statement" ? 1 : 0);
    QCOMPARE(chapters.field("Line"), QString(stored && how == "record set" ? "90" : ""));
    if (madeWritable)
      QCOMPARE(c->count("SELECT COUNT(*) FROM Chapters WHERE UPPER(Chapter) = UPPER(?)",
                        {QString::fromUtf8("äRZTE")}),
               1);
  }

  // A connection that could only read its bank writes only into that file:
  // where the path names another file by the time of the write (a copy of
  // the bank that can be written), or none, each way of writing is refused
  // and says why, the record set keeps what it read, and neither file
  // changes nor is any other written beside them.
  void aConnectionWritesOnlyIntoTheFileItRead_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<testsupport::ReadOnlyBank::Gone>("gone");
    for (const char* how : {"statement", "record set", "transaction"})
      for (const auto& [what, gone] : testsupport::ReadOnlyBank::kGone)
        QTest::addRow("%s, bank %s", how, what) << QString(how) << gone;
  }
  void aConnectionWritesOnlyIntoTheFileItRead() {
    QFETCH(QString, how);
    QFETCH(testsupport::ReadOnlyBank::Gone, gone);
    ReadOnlyOpened bank(path_, dir_->path());
    QVERIFY(bank.ok());
    const QByteArray read = bytesOf(path_);
    QVERIFY(bank.readOnly.takeAway(gone));
    const QStringList files = QDir(dir_->path()).entryList(QDir::Files);

    int runs = 0;
    QVERIFY(!bank.write(how, runs));
    QVERIFY2(bank.c->lastError().contains("readonly"), qPrintable(bank.c->lastError()));
    QCOMPARE(bank.chapters.field("Line"), QString());
    QCOMPARE(bytesOf(bank.readOnly.aside()), read);
    if (gone == testsupport::ReadOnlyBank::Gone::Replaced)
      QCOMPARE(bytesOf(path_), read);
    else
      QVERIFY(!QFile::exists(path_));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), files);
  }

  void openingNeverCreates() {
    const QString missingFile = dir_->filePath("absent.qdb");
    const QString missingFolder = dir_->filePath("Vantrel Data/QV2D.qdb");
    QString error;
    QVERIFY(!Connection::open(missingFile, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(missingFile));
    QVERIFY(!Connection::open(missingFolder));
    QVERIFY(!QDir(dir_->filePath("Vantrel Data")).exists());

    const QString text = dir_->filePath("notes.qdb");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    QVERIFY(!Connection::open(text));
    QVERIFY(!Connection::open(dir_->path()));
  }

  void colours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("stored form") << "#12ABEF" << QColor(0x12, 0xAB, 0xEF);
    QTest::newRow("small letters") << "#12abef" << QColor(0x12, 0xAB, 0xEF);
    QTest::newRow("&h form") << "&h12ABEF" << QColor(0x12, 0xAB, 0xEF);
    QTest::newRow("decimal") << "1223663" << QColor(0x12, 0xAB, 0xEF);
    QTest::newRow("white") << "16777215" << QColor(255, 255, 255);
    QTest::newRow("empty") << "" << QColor(Qt::black);
    QTest::newRow("word") << "navy" << QColor(Qt::black);
    QTest::newRow("short") << "#12AB" << QColor(Qt::black);
    QTest::newRow("negative") << "-5" << QColor(Qt::black);
    QTest::newRow("too large") << "16777216" << QColor(Qt::black);
  }
  void colours() {
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(app::textToColor(text), colour);
    QCOMPARE(app::textToColor(app::colorToText(colour)), colour);
  }
  void colourText() {
    QCOMPARE(app::colorToText(QColor(0x12, 0xAB, 0xEF)), QString("#12ABEF"));
    QCOMPARE(app::colorToText(QColor(Qt::black)), QString("#000000"));
  }

  void scores_data() {
    QTest::addColumn<qlonglong>("right");
    QTest::addColumn<qlonglong>("wrong");
    QTest::addColumn<int>("score");
    QTest::newRow("nothing answered") << 0LL << 0LL << 0;
    QTest::newRow("1 of 3") << 1LL << 2LL << 33;
    QTest::newRow("2 of 3") << 2LL << 1LL << 67;
    QTest::newRow("12.5 rounds up") << 1LL << 7LL << 13;
    QTest::newRow("0.5 rounds up") << 1LL << 199LL << 1;
    QTest::newRow("0.25 rounds down") << 1LL << 399LL << 0;
    QTest::newRow("all right") << 3LL << 0LL << 100;
    QTest::newRow("all wrong") << 0LL << 5LL << 0;
    QTest::newRow("huge counts") << 1000000000000000LL << 1000000000000000LL << 50;
  }
  void scores() {
    QFETCH(qlonglong, right);
    QFETCH(qlonglong, wrong);
    QFETCH(int, score);
    QCOMPARE(app::percentScore(right, wrong), score);
  }
};

QUORVANE_TEST(DatabaseTests)
#include "database_tests.moc"
