// The bank builder's command line as ./run uses it: the first run creates the
// starter bank at the program's location, every later run keeps it as it is;
// a PATH given is never overwritten, and a wrong command line changes nothing.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestPaths.h"
#include "data/BankBuilder.h"
#include "data/Database.h"
#include "support/TestMain.h"

namespace {

struct Run {
  int status = -1;
  QString out;
  QString err;
};

// Runs the bank builder with HOME in the folder given, as ./run does.
Run newbank(const QString& home, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.remove("XDG_DOCUMENTS_DIR");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(QUORVANE_RUNTIME_DIR "/quorvane-newbank"), args);
  Run run;
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished(5000);
    return run;
  }
  run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.out = QString::fromUtf8(p.readAllStandardOutput());
  run.err = QString::fromUtf8(p.readAllStandardError());
  return run;
}

QByteArray digest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString count(const QString& bank, const QString& table) {
  auto db = app::Connection::open(bank);
  if (!db) return QStringLiteral("no bank");
  auto r = db->select("SELECT COUNT(*) AS n FROM " + table);
  r.moveFirst();
  return r.eof() ? QStringLiteral("unread") : r.field("n");
}

}  // namespace

class NewbankTests : public QObject {
  Q_OBJECT
 private slots:
  // "./run" twice: the first run creates the starter bank, the second keeps
  // it with what the user changed in it, and both end with status 0.
  void secondRunKeepsTheBank() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString bank = home.path() + "/Documents/Vantrel Data/QV2D.qdb";
    const app::BankContent starter = app::loadStarterContent(app::defaultStarterFolder());
    QVERIFY(!starter.questions.isEmpty());

    Run first = newbank(home.path(), {"--starter"});
    QCOMPARE(first.status, 0);
    QVERIFY2(first.out.startsWith("Created " + bank), qPrintable(first.out + first.err));
    QCOMPARE(count(bank, "Questions"), QString::number(starter.questions.size()));
    QCOMPARE(count(bank, "Chapters"), QString::number(starter.chapters.size()));

    // The user answers a question: the next start must not lose it.
    QVERIFY(app::Connection::open(bank)->execute("UPDATE Questions SET X = 'X'"));
    const QByteArray used = digest(bank);

    Run second = newbank(home.path(), {"--starter"});
    QCOMPARE(second.status, 0);
    QCOMPARE(second.out.trimmed(), "Kept the existing question database " + bank);
    QCOMPARE(digest(bank), used);
    QCOMPARE(QDir(home.path() + "/Documents/Vantrel Data").entryList(QDir::Files), QStringList{"QV2D.qdb"});
  }

  // A PATH given is created when free and refused, unchanged, when a file is
  // there.
  void givenPathIsNeverOverwritten() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString path = home.path() + "/banks/mine.qdb";
    Run made = newbank(home.path(), {"--starter", path});
    QCOMPARE(made.status, 0);
    QVERIFY(made.out.startsWith("Created " + path));
    const QByteArray before = digest(path);
    QVERIFY(!before.isEmpty());

    Run again = newbank(home.path(), {path});
    QVERIFY2(again.status != 0, qPrintable(again.out));
    QVERIFY(!again.err.trimmed().isEmpty());
    QVERIFY(!again.out.contains("Created"));
    QCOMPARE(digest(path), before);
    // The program's own location was not touched either.
    QVERIFY(!QFile::exists(home.path() + "/Documents/Vantrel Data/QV2D.qdb"));
  }

  // A wrong command line is told its usage and creates nothing.
  void wrongCommandLineCreatesNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown option") << QStringList{"--startr"};
    QTest::newRow("option without its value") << QStringList{"--first"};
    QTest::newRow("marks not a number") << QStringList{"--marks", "many"};
    QTest::newRow("two paths") << QStringList{"a.qdb", "b.qdb"};
  }
  void wrongCommandLineCreatesNothing() {
    QFETCH(QStringList, args);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    Run run = newbank(home.path(), args);
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.startsWith("usage: quorvane-newbank"));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
  }
};

QUORVANE_TEST(NewbankTests)
#include "newbank_tests.moc"
