// A window closed while a box asked over it is still up, from inside that
// box's own loop: by an event that comes meanwhile, by one of its timers,
// by the answer to a second box its timer asks, or while that second box is
// still up. The real message boxes, answered from inside their loops. The
// box ends as its No would, the handler that asked goes no further, and the
// window is deleted once the box has returned, never under it. The same when
// the window that closes is the owner of the box's window.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "support/BoxesUp.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {

// A window with a button whose handler asks "Resume?" and a timer, shown in
// front (owned by another window that is shown too, when asked for); the
// real boxes in place of the scripted ones. The window that closes is its
// owner when it has one.
struct Scene {
  testsupport::TestEnv env;
  QPointer<platform::Window> owner;
  QPointer<platform::Window> window;
  platform::PushButton* cmdAsk = new platform::PushButton(window->content());
  platform::Timer* timer = new platform::Timer(window);
  testsupport::BoxesUp boxes;
  bool askerWentOn = false;
  bool timerWentOn = false;
  // The boxes still up right after the window closed (answered Yes then,
  // so that the test goes on), and whether the window was still there.
  QStringList upAfterTheClose;
  bool thereAfterTheClose = false;

  explicit Scene(bool owned = false)
      : owner(owned ? new platform::Window : nullptr), window(new platform::Window(owner)) {
    if (owner) owner->show();
    cmdAsk->hooks.action = [this] {
      platform::dialogs().askYesNo("Resume?");
      askerWentOn = true;
    };
    window->show();
    platform::bringToFront(window);
  }

  void closeTheWindow() {
    const QPointer<platform::Window> closing = owner ? owner : window;
    closing->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    thereAfterTheClose = !closing.isNull() && !window.isNull();
    upAfterTheClose = testsupport::messageBoxesUp();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(QMessageBox::Yes);
  }
};

}  // namespace

class ClosedUnderABoxTests : public QObject {
  Q_OBJECT
 private slots:
  void theBoxEndsAndTheWindowGoesAfterIt_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("owned");
    QTest::newRow("an event under the box") << "event" << false;
    QTest::newRow("a timer of the window") << "timer" << false;
    QTest::newRow("the answer to a second box") << "second box" << false;
    QTest::newRow("while a second box is up over the first") << "over the second box" << false;
    QTest::newRow("the window's owner, by an event under the box") << "event" << true;
    QTest::newRow("the window's owner, while a second box is up") << "over the second box" << true;
  }
  void theBoxEndsAndTheWindowGoesAfterIt() {
    QFETCH(QString, how);
    QFETCH(bool, owned);
    Scene s(owned);
    // The first box waits for what closes the window.
    s.boxes.act["Resume?"] = [&](QMessageBox&) {
      if (how == "event") s.closeTheWindow();
    };
    if (how == "timer") {
      s.timer->hooks.action = [&] { s.closeTheWindow(); };
    } else if (how == "second box") {
      s.timer->hooks.action = [&] {
        if (!platform::dialogs().askYesNo("Add some?")) s.closeTheWindow();
        s.timerWentOn = true;
      };
      s.boxes.act["Add some?"] = [](QMessageBox& box) { box.done(QMessageBox::No); };
    } else if (how == "over the second box") {
      s.timer->hooks.action = [&] {
        platform::dialogs().askYesNo("Add some?");
        s.timerWentOn = true;
      };
      s.boxes.act["Add some?"] = [&](QMessageBox&) { s.closeTheWindow(); };
    }
    // The timer comes due once the first box is up.
    s.timer->setPeriod(0);
    if (how != "event") s.timer->setMode(platform::TimerMode::Single);
    platform::push(s.cmdAsk);
    QCOMPARE(s.boxes.shown.first(), "Resume?");
    QVERIFY2(s.upAfterTheClose.isEmpty(), qPrintable(s.upAfterTheClose.join(", ")));
    QVERIFY(s.thereAfterTheClose);
    QVERIFY(!s.askerWentOn);
    // A second box answered before the close: its timer goes on to its end.
    QCOMPARE(s.timerWentOn, how == "second box");
    QTRY_VERIFY_WITH_TIMEOUT(s.window.isNull() && s.owner.isNull(), testsupport::kWaitBound);
  }

  // Asked where no handler's guard stands (the code that asked goes on): the
  // box ends as No, and the window goes once it has returned.
  void aBoxAskedOutsideAHandlerEndsAsNo_data() {
    QTest::addColumn<bool>("owned");
    QTest::newRow("the window closes") << false;
    QTest::newRow("the window's owner closes") << true;
  }
  void aBoxAskedOutsideAHandlerEndsAsNo() {
    QFETCH(bool, owned);
    Scene s(owned);
    s.boxes.act["Resume?"] = [&](QMessageBox&) { s.closeTheWindow(); };
    QVERIFY(!platform::dialogs().askYesNo("Resume?"));
    QVERIFY(s.upAfterTheClose.isEmpty());
    QVERIFY(s.thereAfterTheClose);
    QTRY_VERIFY_WITH_TIMEOUT(s.window.isNull() && s.owner.isNull(), testsupport::kWaitBound);
  }
};

QUORVANE_TEST(ClosedUnderABoxTests)
#include "closed_under_a_box_tests.moc"
