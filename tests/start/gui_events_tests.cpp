// Every event the GUI thread delivers passes through the program's
// application object inside an exception guard of its own, with the guards
// counted afresh: an exception that escapes a handler with no guard of its
// own (a step put off to the event loop) is said in one box and the events
// after it are delivered as ever; and a handler reached by an event sent
// while a guarded handler runs, whose loop ends as its window closes, is
// thrown nothing through the toolkit's delivery of the event.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "platform/AskedOver.h"
#include "platform/Controls.h"
#include "platform/Window.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "start/App.h"

namespace {

const QEvent::Type kStepEvent = QEvent::Type(QEvent::registerEventType());

// Runs what it is given for each of its events, with no guard of its own.
class Steps : public QObject {
 public:
  std::function<void()> step;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kStepEvent) return QObject::event(e);
    step();
    return true;
  }
};

}  // namespace

class GuiEventsTests : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(qobject_cast<App*>(QCoreApplication::instance())); }

  // Two steps put off to the event loop: the first one's exception is said
  // in one box, and the second one runs.
  void anExceptionOfAnUnguardedHandlerIsSaidInABox() {
    testsupport::TestEnv env;
    env.dialogs->expectMessage("An unexpected error occurred: A step failed");
    Steps failing, next;
    failing.step = [] { throw std::runtime_error("A step failed"); };
    int nextRan = 0;
    next.step = [&] { ++nextRan; };
    QCoreApplication::postEvent(&failing, new QEvent(kStepEvent));
    QCoreApplication::postEvent(&next, new QEvent(kStepEvent));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(env.dialogs->messages().size(), 1);
    QCOMPARE(nextRan, 1);
  }

  // A button's handler sends an event whose handler asks a loop over the
  // button's window, and the window closes: the loop ends, and the event's
  // handler and then the button's go on, as nothing may be thrown through
  // the toolkit's frames of the delivery.
  void noWindowGoneThroughTheDeliveryOfAnEvent() {
    testsupport::TestEnv env;
    QPointer<platform::Window> window = new platform::Window;
    auto* cmdAsk = new platform::PushButton(window->content());
    window->show();
    Steps asking;
    bool loopEnded = false, stepWentOn = false, handlerWentOn = false;
    asking.step = [&] {
      platform::runAskedOver(window, [&] { loopEnded = true; }, platform::TakesKeyboard::no,
                             [&] { window->closeWindow(); });
      stepWentOn = true;
    };
    cmdAsk->hooks.action = [&] {
      QEvent step(kStepEvent);
      QCoreApplication::sendEvent(&asking, &step);
      handlerWentOn = true;
    };
    platform::push(cmdAsk);
    QVERIFY(loopEnded);
    QVERIFY(stepWentOn);
    QVERIFY(handlerWentOn);
    QVERIFY(env.dialogs->messages().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), testsupport::kWaitBound);
  }
};

QUORVANE_TEST(GuiEventsTests, theProgramsApp)
#include "gui_events_tests.moc"
