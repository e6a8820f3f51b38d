// The one way a window gets its connection: the bank's location, replacing a
// held connection, and the open failure that ends the program.
#include <QDir>
#include <QFile>
#include <QTest>

#include "data/Database.h"
#include "platform/Services.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

using testsupport::TestEnv;

class OpenDatabaseTests : public QObject {
  Q_OBJECT
 private slots:
  void bankLiesInDocumentsVantrelData() {
    TestEnv env;
    QCOMPARE(app::questionDatabasePath(), env.documents() + "/Vantrel Data/QV2D.qdb");
  }

  void opensTheBankAndReplacesTheHeldConnection() {
    TestEnv env;
    env.makeBank(TestEnv::smallBank());
    std::shared_ptr<app::Connection> QV2D;
    OpenQuestionDatabase(QV2D);
    QVERIFY(QV2D);
    std::weak_ptr<app::Connection> first = QV2D;
    OpenQuestionDatabase(QV2D);
    QVERIFY(QV2D);
    QVERIFY(first.expired());  // the old connection was released
    app::RecordSet rs = QV2D->select("select ID, Chapter, Line from Chapters");
    QVERIFY(rs.recordCount() > 0);
  }

  // A missing folder or file: the message, the program quits, the running
  // handler stops (QuitProgram), and no file or folder is made.
  void failureReportsQuitsAndCreatesNothing_data() {
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("no folder") << false;
    QTest::newRow("no file") << true;
  }
  void failureReportsQuitsAndCreatesNothing() {
    QFETCH(bool, withFolder);
    TestEnv env;
    if (withFolder) QVERIFY(QDir().mkpath(env.documents() + "/Vantrel Data"));
    env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    std::shared_ptr<app::Connection> QV2D;
    bool ranOn = false;
    try {
      OpenQuestionDatabase(QV2D);
      ranOn = true;
    } catch (const platform::QuitProgram& q) {
      QCOMPARE(q.status, 0);
    }
    QVERIFY(!ranOn);
    QVERIFY(env.application->quitRequested());
    QVERIFY(!QV2D);
    QVERIFY(!QFile::exists(env.bankPath()));
    QCOMPARE(QDir(env.documents() + "/Vantrel Data").exists(), withFolder);
  }
};

QUORVANE_TEST(OpenDatabaseTests)
#include "open_database_tests.moc"
