// Starts the real program offscreen against a fixture bank in a temporary
// home folder and sees it still running a few seconds later.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestPaths.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "data/BankBuilder.h"

class SmokeTests : public QObject {
  Q_OBJECT
 private slots:
  void programStartsAndStaysAlive() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString bank = home.path() + "/Documents/Vantrel Data/QV2D.qdb";
    QString error;
    QVERIFY2(app::createBank(bank, testsupport::TestEnv::smallBank(), {}, &error), qPrintable(error));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_DOCUMENTS_DIR", home.path() + "/Documents");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUORVANE_RUNTIME_DIR "/quorvane"), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    QTest::qWait(4000);
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
    program.kill();
    program.waitForFinished(5000);
    // The program created nothing beside the bank.
    QCOMPARE(QDir(home.path() + "/Documents/Vantrel Data").entryList(QDir::Files), QStringList{"QV2D.qdb"});
  }
};

QUORVANE_TEST(SmokeTests)
#include "smoke_tests.moc"
