// A window closed while a loop runs nested in the main event loop (another
// window's box that began before it closed, or a loop of the toolkit's own,
// such as a drag's) is not deleted before control is back in the main loop,
// and until it is destroyed it runs nothing of its own: its timers tick no
// more, no single shot or call queued to it runs, no input reaches it and no
// handler of it is entered; the other windows run as ever.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/AskedOver.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Window.h"
#include "support/BoxesUp.h"
#include "support/LoopBound.h"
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

// A window at which the program aims what runs code of a window: a timer
// it starts, a single shot or a call queued to a control of it (as the
// controls and the spelling marker do), a key posted to its field, a push of
// its button by code. What of it ran is kept.
struct Aimed {
  QPointer<platform::Window> window = new platform::Window;
  platform::TextField* field = new platform::TextField(window->content());
  platform::TextField* plainField = new platform::TextField(window->content());  // no key handler
  platform::PushButton* button = new platform::PushButton(window->content());
  QTimer* timer = new QTimer(window->content());
  QStringList ran;

  Aimed() {
    field->hooks.keyDown = [this](const QString&) {
      ran << "key";
      return false;
    };
    QObject::connect(field, &QLineEdit::textChanged, field, [this] { ran << "typed"; });
    QObject::connect(plainField, &QLineEdit::textChanged, plainField, [this] { ran << "typed in the plain field"; });
    button->hooks.action = [this] { ran << "button"; };
    QObject::connect(timer, &QTimer::timeout, timer, [this] {
      ran << "timer";
      timer->stop();
    });
    window->show();
  }
  ~Aimed() { delete window; }

  void aim(const QString& what) {
    if (what == "timer") timer->start(0);
    if (what == "single shot") QTimer::singleShot(0, field, [this] { ran << "single shot"; });
    if (what == "queued call")
      QMetaObject::invokeMethod(field, [this] { ran << "queued call"; }, Qt::QueuedConnection);
    if (what == "key")
      for (QWidget* to : {field, plainField})
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    if (what == "button") platform::push(button);
  }
};

}  // namespace

// The turns of the loops are counted, and each loop the tests run or answer
// is bounded, from the event dispatcher's wake-ups: a filter that held back
// more than the held windows' events would fail these tests, not stop them.
using testsupport::afterTurns;
using testsupport::LoopBound;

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
    LoopBound bound("The nested loop", [&] { loop.quit(); });
    loop.exec();
    QVERIFY(thereInTheLoop);
    QCOMPARE(ticksAfterTheClose, 0);
    QVERIFY(!pushedRan);
    QTRY_VERIFY_WITH_TIMEOUT(y.window.isNull(), testsupport::kWaitBound);
  }

  // Window Y closes while a loop runs nested in the main one (a bare loop,
  // the box of window X, X's contextual menu); then the program aims at Y
  // and at window W, still open, what would run their code. Nothing of Y
  // runs, however many turns the loop makes; all of it runs in W.
  void aHeldWindowRunsNothingWhileOthersRun_data() {
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("what");
    for (const char* loop : {"nested loop", "box", "contextual menu"})
      for (const char* what : {"timer", "single shot", "queued call", "key", "button"})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(loop, what))) << loop << what;
  }
  void aHeldWindowRunsNothingWhileOthersRun() {
    QFETCH(QString, loop);
    QFETCH(QString, what);
    testsupport::TestEnv env;
    testsupport::BoxesUp boxes;
    AskingWindow x("Resume?");
    Aimed y, w;
    bool yThere = false, ended = false;
    QStringList yRan, wRan;
    // Inside the loop: Y closes, both are aimed at, and the loop turns.
    auto inside = [&](std::function<void()> end) {
      y.window->closeWindow();
      y.aim(what);
      w.aim(what);
      afterTurns(20, [&, end] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        yThere = !y.window.isNull();
        yRan = y.ran;
        wRan = w.ran;
        ended = true;
        end();
      });
    };
    if (loop == "nested loop") {
      QEventLoop nested;
      QTimer::singleShot(0, qApp, [&] { inside([&] { nested.quit(); }); });
      LoopBound bound("The nested loop", [&] { nested.quit(); });
      nested.exec();
    } else if (loop == "box") {
      boxes.act["Resume?"] = [&](QMessageBox& box) {
        inside([&, box = QPointer<QMessageBox>(&box)] {
          if (box) box->done(QMessageBox::Yes);
        });
      };
      platform::push(x.cmdAsk);
    } else {
      QMenu menu;
      menu.addAction("Copy");
      QTimer::singleShot(0, qApp, [&] { inside([&] { menu.close(); }); });
      LoopBound bound("The contextual menu", [&] { menu.close(); });
      platform::execMenu(menu, x.window->mapToGlobal(QPoint(5, 5)), x.cmdAsk);
    }
    QVERIFY(ended);
    QVERIFY(yThere);
    QCOMPARE(yRan, QStringList());
    QVERIFY2(wRan.contains(what), qPrintable(wRan.join(", ")));
    QTRY_VERIFY_WITH_TIMEOUT(y.window.isNull(), testsupport::kWaitBound);
    QCOMPARE(y.ran, QStringList());
  }

  // Once control is back in the main loop, the window held is deleted; what
  // was aimed at it before it goes (queued ahead of its deletion, or a push
  // as the deletion is asked) runs nothing of it.
  void aHeldWindowRunsNothingUntilItGoes_data() {
    QTest::addColumn<QString>("what");
    for (const char* what : {"single shot", "queued call", "key", "button"}) QTest::newRow(what) << what;
  }
  void aHeldWindowRunsNothingUntilItGoes() {
    QFETCH(QString, what);
    testsupport::TestEnv env;
    Aimed y;
    QEventLoop nested;
    QTimer::singleShot(0, qApp, [&] {
      y.window->closeWindow();
      nested.quit();
    });
    LoopBound bound("The nested loop", [&] { nested.quit(); });
    nested.exec();
    QVERIFY(y.window);
    QObject context;
    if (what == "button") {
      // Pushed as the dispatcher first wakes back in the main loop, after
      // the windows held were told to go.
      QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &context,
                       [&] {
                         if (platform::insideALoop() || !y.window) return;
                         y.aim(what);
                         QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &context, nullptr);
                       });
    } else {
      y.aim(what);
    }
    QTRY_VERIFY_WITH_TIMEOUT(y.window.isNull(), testsupport::kWaitBound);
    QCOMPARE(y.ran, QStringList());
  }

  // The program's own main loop records its level: a window closed inside
  // a loop nested in it goes once that loop has returned, while the main
  // loop still runs.
  void aWindowHeldInTheProgramsMainLoopGoesInIt() {
    testsupport::TestEnv env;
    platform::Services s = platform::services();
    s.application = platform::realServices().application;
    platform::install(s);
    AskingWindow y("Add some?");
    bool thereUnderTheLoop = false;
    QObject watching;
    QTimer::singleShot(0, qApp, [&] {
      QEventLoop nested;
      QTimer::singleShot(0, qApp, [&] {
        y.window->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        thereUnderTheLoop = !y.window.isNull();
        nested.quit();
      });
      LoopBound bound("The nested loop", [&] { nested.quit(); });
      nested.exec();
      // Looked at each time the main loop wakes (a timer keeps it awake).
      (new QTimer(&watching))->start(0);
      QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &watching, [&] {
        if (y.window) return;
        QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &watching, nullptr);
        platform::application().quit(0);
      });
    });
    LoopBound bound("The main loop", [] { platform::application().quit(1); });
    QCOMPARE(platform::runEventLoop(), 0);
    QVERIFY(thereUnderTheLoop);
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
