// The built program on a desktop, as ./run starts it: the bank builder makes
// the starter bank in a temporary home, the program starts, "Launch Program"
// is pressed on the splash window and the table of contents comes up; Ctrl+Q
// ends the program. Without a bank (or with a FIFO or a folder in its place)
// the launch says it cannot open the database and the program ends once the
// box is dismissed. The program's windows are seen from outside, through the
// window manager (xdotool).
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "TestPaths.h"
#include "support/FrontWindow.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "support/WatchedFifo.h"

namespace {

QProcessEnvironment homeIn(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.remove("XDG_DOCUMENTS_DIR");
  return env;
}

QString xdotool(const QStringList& args) { return testsupport::desktopTool("xdotool", args); }

// The program's first visible window: the splash.
QString programWindow() { return xdotool({"search", "--onlyvisible", "--classname", "^quorvane$"}).section('\n', 0, 0); }

// Waits, polling, until the condition holds or the tests' bound has passed.
template <class Condition>
bool waitFor(Condition condition) {
  QDeadlineTimer deadline(testsupport::kWaitBound);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(200);
  }
  return true;
}

struct Program {
  QTemporaryDir home;
  QProcess process;
  QString splash;  // the splash window's X id, as xdotool prints it
  QString bank() const { return home.path() + "/Documents/Vantrel Data/QV2D.qdb"; }
  static QString hex(const QString& xdotoolWindow) { return "0x" + QString::number(xdotoolWindow.toULongLong(), 16); }

  void start() {
    process.setProcessEnvironment(homeIn(home.path()));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(QUORVANE_RUNTIME_DIR "/quorvane"), {});
  }
  // Presses "Launch Program" on the splash window, once the window manager
  // has done what it does with the window shown.
  bool launch() {
    if (!waitFor([&] { return !(splash = programWindow()).isEmpty(); })) return false;
    if (!testsupport::windowManagerAnswers(hex(splash))) return false;
    xdotool({"mousemove", "--window", splash, "73", "600", "click", "1"});
    return true;
  }
  // The window in front once it is one titled so other than the splash
  // window (which is titled with the program's name as well at times): its
  // X window id, or empty when none came.
  QString inFront(const QString& title) {
    QString window;
    if (!waitFor([&] {
          window = xdotool({"getactivewindow"});
          return !window.isEmpty() && window != splash && xdotool({"getwindowname", window}) == title;
        }))
      return {};
    return hex(window);
  }
  // Presses the key (on the window holding the keyboard) and waits until
  // the program has ended.
  bool pressAndEnd(const QString& key) {
    xdotool({"key", key});
    return waitFor([&] { return process.state() == QProcess::NotRunning; });
  }
  ~Program() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
};

}  // namespace

class SmokeTests : public QObject {
  Q_OBJECT
 private slots:
  void starterBankOpensTheTableOfContents() {
    Program program;
    QVERIFY(program.home.isValid());
    QProcess newbank;
    newbank.setProcessEnvironment(homeIn(program.home.path()));
    newbank.start(QStringLiteral(QUORVANE_RUNTIME_DIR "/quorvane-newbank"), {"--starter"});
    QVERIFY(newbank.waitForFinished(testsupport::kWaitBound));
    QCOMPARE(newbank.exitCode(), 0);
    QVERIFY(QFile::exists(program.bank()));

    program.start();
    QVERIFY2(program.process.waitForStarted(testsupport::kWaitBound), qPrintable(program.process.errorString()));
    QVERIFY2(program.launch(), "the splash window did not show");
    const QString contents = "Table Of Contents - Quorvane Version 1.0  -  Apple Version - Normal";
    const QString window = program.inFront(contents);
    if (window.isEmpty())
      QFAIL(qPrintable("The table of contents did not come up.\n" + testsupport::frontAsWindowManagerSeesIt()));
    // The table of contents answers the keyboard: Ctrl+Q, pressed once it
    // holds the keyboard, ends the program.
    VERIFY_HOLDS_THE_KEYBOARD(window);
    if (!program.pressAndEnd("ctrl+q"))
      QFAIL(qPrintable("Ctrl+Q did not end the program.\n" + testsupport::frontAsWindowManagerSeesIt()));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    // The program created nothing beside the bank.
    QCOMPARE(QDir(program.home.path() + "/Documents/Vantrel Data").entryList(QDir::Files),
             QStringList{"QV2D.qdb"});
  }

  // A bank that is missing, or a FIFO or a folder in its place: the box
  // comes, and the program ends once it is dismissed. A FIFO is never
  // opened (the program would wait on it at its start).
  void bankThatCannotBeOpenedSaysSoAndEnds_data() {
    QTest::addColumn<QString>("standing");
    for (const char* standing : {"missing", "a FIFO", "a folder"}) QTest::newRow(standing) << standing;
  }
  void bankThatCannotBeOpenedSaysSoAndEnds() {
    QFETCH(QString, standing);
    Program program;
    QVERIFY(program.home.isValid());
    if (standing != "missing") QVERIFY(QDir().mkpath(QFileInfo(program.bank()).path()));
    std::optional<testsupport::WatchedFifo> fifo;
    if (standing == "a FIFO") fifo.emplace(program.bank());
    if (standing == "a folder") QVERIFY(QDir().mkpath(program.bank()));
    program.start();
    QVERIFY2(program.process.waitForStarted(testsupport::kWaitBound), qPrintable(program.process.errorString()));
    QVERIFY2(program.launch(), "the splash window did not show");
    // The program's box, titled with its name, is in front; once it is
    // dismissed the program ends (any other box would leave it running).
    const QString box = program.inFront("Quorvane");
    if (box.isEmpty()) QFAIL(qPrintable("No box came up.\n" + testsupport::frontAsWindowManagerSeesIt()));
    VERIFY_HOLDS_THE_KEYBOARD(box);
    if (!program.pressAndEnd("Return"))
      QFAIL(qPrintable("Return did not end the program.\n" + testsupport::frontAsWindowManagerSeesIt()));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    // The program never makes its database, nor opens a FIFO in its place.
    if (standing == "missing") QVERIFY(!QFile::exists(program.bank()));
    if (fifo) {
      QVERIFY2(!fifo->opened(), "the FIFO was opened");
      QVERIFY(fifo->stillAFifo());
    }
    if (standing == "a folder") QVERIFY(QFileInfo(program.bank()).isDir());
  }
};

QUORVANE_DESKTOP_TEST(SmokeTests)
#include "smoke_tests.moc"
