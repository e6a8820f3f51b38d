// A window closed while a loop runs nested in the main event loop (another
// window's box that began before it closed, or a loop of the toolkit's own,
// such as a drag's) is not deleted before control is back in the main loop,
// and meanwhile it runs nothing of its own: its timers tick no more and no
// handler of it is entered.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "support/BoxesUp.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {

// A window with a button whose handler asks a box of its own and a timer
// that ticks at every turn of the event loop while it runs.
struct AskingWindow {
  QPointer<platform::Window> window = new platform::Window;
  platform::PushButton* cmdAsk = new platform::PushButton(window->content());
  platform::Timer* timer = new platform::Timer(window);
  int ticks = 0;
  bool askerWentOn = false;

  explicit AskingWindow(const QString& question) {
    cmdAsk->hooks.action = [this, question] {
      platform::dialogs().askYesNo(question);
      askerWentOn = true;
    };
    timer->hooks.action = [this] { ++ticks; };
    timer->setPeriod(0);
    window->show();
  }
  ~AskingWindow() { delete window; }
};

// Lets the loop running now turn the given number of times (each turn
// handles what is posted, deferred deletions included), then runs `then`.
void afterTurns(int turns, std::function<void()> then) {
  if (turns == 0) {
    then();
    return;
  }
  QTimer::singleShot(0, qApp, [turns, then = std::move(then)] { afterTurns(turns - 1, then); });
}

}  // namespace

class HeldWindowsTests : public QObject {
  Q_OBJECT
 private slots:
  // Window X asks "Resume?"; while it is up, window Y asks "Add some?" and
  // closes under its own box (which ends as No, its handler going no
  // further). Y is still there while X's older box runs, however many turns
  // its loop makes, with its timer still; it goes once that box has
  // returned.
  void aWindowClosedUnderAnOlderBoxOfAnotherWaitsForIt() {
    testsupport::TestEnv env;
    testsupport::BoxesUp boxes;
    AskingWindow x("Resume?"), y("Add some?");
    y.timer->setMode(platform::TimerMode::Multiple);
    bool yThereUnderTheOlderBox = false;
    int yTicksAfterItsClose = -1;
    boxes.act["Add some?"] = [&](QMessageBox&) { y.window->closeWindow(); };
    boxes.act["Resume?"] = [&](QMessageBox& box) {
      platform::push(y.cmdAsk);
      const int ticksAtTheClose = y.ticks;
      afterTurns(20, [&, ticksAtTheClose, box = QPointer<QMessageBox>(&box)] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        yThereUnderTheOlderBox = !y.window.isNull();
        yTicksAfterItsClose = y.ticks - ticksAtTheClose;
        if (box) box->done(QMessageBox::Yes);
      });
    };
    platform::push(x.cmdAsk);
    QCOMPARE(boxes.shown, QStringList({"Resume?", "Add some?"}));
    QVERIFY(!y.askerWentOn);
    QVERIFY(x.askerWentOn);
    QVERIFY(yThereUnderTheOlderBox);
    QCOMPARE(yTicksAfterItsClose, 0);
    QTRY_VERIFY_WITH_TIMEOUT(y.window.isNull(), testsupport::kWaitBound);
    QVERIFY(x.window);
  }

  // A window closed inside a loop nested where no box of the program's runs
  // (as Qt's drag loop is, when the window manager closes the window with
  // the button still down): there until the loop has returned, running
  // nothing meanwhile, not even a button pushed by the program's own code.
  void aWindowClosedInsideAToolkitLoopWaitsForIt() {
    testsupport::TestEnv env;
    AskingWindow y("Add some?");
    y.timer->setMode(platform::TimerMode::Multiple);
    bool pushedRan = false;
    auto* cmdOther = new platform::PushButton(y.window->content());
    cmdOther->hooks.action = [&] { pushedRan = true; };
    bool thereInTheLoop = false;
    int ticksAfterTheClose = -1;
    QEventLoop loop;
    QTimer::singleShot(0, qApp, [&] {
      y.window->closeWindow();
      const int ticksAtTheClose = y.ticks;
      platform::push(cmdOther);
      afterTurns(20, [&, ticksAtTheClose] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        thereInTheLoop = !y.window.isNull();
        ticksAfterTheClose = y.ticks - ticksAtTheClose;
        loop.quit();
      });
    });
    loop.exec();
    QVERIFY(thereInTheLoop);
    QCOMPARE(ticksAfterTheClose, 0);
    QVERIFY(!pushedRan);
    QTRY_VERIFY_WITH_TIMEOUT(y.window.isNull(), testsupport::kWaitBound);
  }

  // Closed where no loop is nested, a window goes as before, with no wait
  // for anything else, and its handlers ran up to its close.
  void aWindowClosedInTheMainLoopGoesAsBefore() {
    testsupport::TestEnv env;
    AskingWindow y("Add some?");
    bool ran = false;
    auto* cmdOther = new platform::PushButton(y.window->content());
    cmdOther->hooks.action = [&] { ran = true; };
    platform::push(cmdOther);
    QVERIFY(ran);
    y.window->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(y.window.isNull());
  }
};

QUORVANE_TEST(HeldWindowsTests)
#include "held_windows_tests.moc"
