// What the program does with a file that is no question bank, and with a
// bank that another program keeps locked.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

#include "data/Database.h"
#include "platform/Services.h"
#include "support/BankFaults.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/WatchedFifo.h"

using testsupport::TestEnv;

class BankFileTests : public QObject {
  Q_OBJECT
 private slots:
  // An empty file, or a database without the bank's tables, is refused like
  // a missing bank, and is left as it was.
  void fileThatIsNoBankIsRefused_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("0 bytes") << "";
    QTest::newRow("no tables") << "CREATE TABLE Notes (ID INTEGER PRIMARY KEY, Text TEXT)";
    QTest::newRow("tables missing") << "CREATE TABLE Questions (ID INTEGER PRIMARY KEY, Question TEXT)";
  }
  void fileThatIsNoBankIsRefused() {
    QFETCH(QString, setup);
    TestEnv env;
    const QString path = env.writeFile(env.documents() + "/Vantrel Data/QV2D.qdb");
    if (!setup.isEmpty()) {
      sqlite3* db = nullptr;
      QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
      QCOMPARE(sqlite3_exec(db, setup.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    const qint64 size = QFileInfo(path).size();
    env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    std::shared_ptr<app::Connection> QV2D;
    QVERIFY_THROWS_EXCEPTION(platform::QuitProgram, OpenQuestionDatabase(QV2D));
    QVERIFY(!QV2D);
    QVERIFY(env.application->quitRequested());
    QCOMPARE(QFileInfo(path).size(), size);
  }

  // A FIFO, a folder or a device standing at the bank's name is refused as a
  // bank that cannot be opened, at once: a FIFO is never opened (SQLite
  // would wait on it), neither by the windows' connection nor by the start's
  // read-only glance at the bank's skin, and stays as it was.
  void nameThatIsNoFileIsRefused_data() {
    QTest::addColumn<QString>("standing");
    for (const char* standing : {"a FIFO", "a link to a FIFO", "a folder", "a link to a device"})
      QTest::newRow(standing) << standing;
  }
  void nameThatIsNoFileIsRefused() {
    QFETCH(QString, standing);
    TestEnv env;
    const QString folder = env.documents() + "/Vantrel Data";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/QV2D.qdb";
    std::optional<testsupport::WatchedFifo> fifo;
    if (standing == "a FIFO") fifo.emplace(path);
    if (standing == "a link to a FIFO") {
      fifo.emplace(env.home() + "/pipe");
      QVERIFY(QFile::link(fifo->path(), path));
    }
    if (standing == "a folder") QVERIFY(QDir().mkpath(path));
    if (standing == "a link to a device") QVERIFY(QFile::link("/dev/zero", path));
    QVERIFY(!app::Connection::openToGlance(path));
    env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    std::shared_ptr<app::Connection> QV2D;
    QVERIFY_THROWS_EXCEPTION(platform::QuitProgram, OpenQuestionDatabase(QV2D));
    QVERIFY(!QV2D);
    QVERIFY(env.application->quitRequested());
    if (fifo) {
      QVERIFY2(!fifo->opened(), "the FIFO was opened");
      QVERIFY(fifo->stillAFifo());
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"QV2D.qdb"});
  }

  // A bank another program keeps locked never ends the program: a window
  // keeps the connection it holds, a window without one gets one, and no
  // message is shown for the opening itself.
  void lockedBankNeverQuits() {
    TestEnv env;
    env.makeBank(TestEnv::smallBank());
    std::shared_ptr<app::Connection> held;
    OpenQuestionDatabase(held);
    QVERIFY(held);
    const std::weak_ptr<app::Connection> first = held;
    testsupport::BankLocker other(env.bankPath());
    QVERIFY(other.locked());
    OpenQuestionDatabase(held);
    QVERIFY(held && held == first.lock());
    std::shared_ptr<app::Connection> fresh;
    OpenQuestionDatabase(fresh);
    QVERIFY(fresh);
    QVERIFY(!env.application->quitRequested());
    QVERIFY(env.dialogs->messages().isEmpty());
    // The statements say why they failed.
    QVERIFY(!held->execute("UPDATE Mark SET XX = 'X'"));
    QVERIFY(held->lastFailureWasBusy());
    QVERIFY(app::failureMessage("Nothing saved.", held.get()).contains("in use by another program"));
  }

  // The damaged bank the window tests use: a corrupt table fails every read
  // of it and leaves the others readable; a dropped table is gone.
  void faultFixturesBreakOnlyTheirTable() {
    TestEnv env;
    env.makeBank(TestEnv::smallBank());
    QVERIFY(testsupport::corruptTable(env.bankPath(), "Terms"));
    QVERIFY(testsupport::dropTable(env.bankPath(), "Vocab"));
    auto db = app::Connection::open(env.bankPath());
    QVERIFY(db);
    QCOMPARE(db->count("SELECT COUNT(*) FROM Terms"), qint64(-1));
    QCOMPARE(db->count("SELECT COUNT(*) FROM Vocab"), qint64(-1));
    QCOMPARE(db->count("SELECT COUNT(*) FROM Questions"), qint64(12));
    QVERIFY(!testsupport::corruptTable(env.bankPath(), "NoSuchTable"));
  }

  // A select that fails part-way gives no rows and says it failed, never the
  // rows read before the failing step: 400 questions over many pages, the
  // last page damaged. The rows before it read on their own; a read of the
  // whole table, or of a chapter through it, does not.
  void readFailingPartWayGivesNoRows() {
    TestEnv env;
    app::BankContent bank;
    bank.chapters = {"Long"};
    for (int i = 1; i <= 400; ++i)
      bank.questions.append(testsupport::question("Long", QString("Question %1 of a long chapter?").arg(i), "A"));
    env.makeBank(bank);
    QVERIFY(testsupport::corruptTable(env.bankPath(), "Questions", testsupport::DamagedPage::LastLeaf));
    auto db = app::Connection::open(env.bankPath());
    QVERIFY(db);
    app::RecordSet before = db->select("SELECT * FROM Questions WHERE rowid <= 10");
    QVERIFY(before.isValid());
    QCOMPARE(before.recordCount(), 10);
    QCOMPARE(before.field("Question"), QString("Question 1 of a long chapter?"));
    for (const auto& [sql, params] : {std::pair<QString, app::Params>{"SELECT * FROM Questions", {}},
                                      {"SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"Long"}}}) {
      app::RecordSet rows = db->select(sql, params);
      QVERIFY2(!rows.isValid(), qPrintable(sql));
      QCOMPARE(rows.recordCount(), 0);
      QVERIFY(rows.eof());
      QCOMPARE(rows.field("Question"), QString());
    }
    QCOMPARE(db->count("SELECT COUNT(*) FROM Questions"), qint64(-1));
  }
};

QUORVANE_TEST(BankFileTests)
#include "bank_file_tests.moc"
