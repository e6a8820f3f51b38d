// Events sent on a worker thread pass through the program's application
// object as those of the GUI thread do: the toolkit sends one as a picture
// decoder is loaded on a worker reading pictures ahead at the start. Such an
// event leaves the GUI thread's exception guards alone, whether the worker
// is inside it or leaves it while a handler of the GUI thread runs: the
// handler's window closing under a loop the handler asked still ends the
// loop, and the handler goes no further (then and in later handlers). An
// exception from a worker's event shows no box; it goes back to the code
// that sent the event. The worker is held inside its event by a handshake,
// so each case happens in the same order every time.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <stdexcept>
#include <thread>

#include "platform/AskedOver.h"
#include "platform/Controls.h"
#include "platform/Window.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "start/App.h"

namespace {

const QEvent::Type kWorkersEvent = QEvent::Type(QEvent::registerEventType());

// A thread that sends an event to an object of its own and stays inside the
// object's handler of it until let go.
class Worker {
 public:
  explicit Worker(bool throwing = false) {
    thread_ = std::thread([this, throwing] {
      Receiver receiver(*this, throwing);
      QEvent event(kWorkersEvent);
      try {
        answered_ = QCoreApplication::sendEvent(&receiver, &event);
      } catch (const std::runtime_error&) {
        thrownBack_ = true;
      }
    });
    inside_.acquire();
  }
  ~Worker() { letGo(); }
  // Lets the handler return and waits for the thread's end.
  void letGo() {
    if (!thread_.joinable()) return;
    goOn_.release();
    thread_.join();
  }
  // What the sending of the event gave (once let go): the handler's answer,
  // or the exception it threw.
  bool answered() const { return answered_; }
  bool thrownBack() const { return thrownBack_; }

 private:
  class Receiver : public QObject {
   public:
    Receiver(Worker& worker, bool throwing) : worker_(worker), throwing_(throwing) {}
    bool event(QEvent* e) override {
      if (e->type() != kWorkersEvent) return QObject::event(e);
      worker_.inside_.release();
      worker_.goOn_.acquire();
      if (throwing_) throw std::runtime_error("A worker's handler failed");
      return true;
    }

   private:
    Worker& worker_;
    bool throwing_;
  };

  QSemaphore inside_;
  QSemaphore goOn_;
  bool answered_ = false;
  bool thrownBack_ = false;
  std::thread thread_;
};

// A window whose button's handler asks a loop over no window, during which
// the window closes.
struct Scene {
  QPointer<platform::Window> window = new platform::Window;
  platform::PushButton* cmdAsk = new platform::PushButton(window->content());
  std::function<void()> beforeTheLoop;
  bool loopEnded = false;
  bool handlerWentOn = false;

  Scene() {
    cmdAsk->hooks.action = [this] {
      if (beforeTheLoop) beforeTheLoop();
      platform::runAskedOver(nullptr, [this] { loopEnded = true; }, platform::TakesKeyboard::no,
                             [this] { window->closeWindow(); });
      handlerWentOn = true;
    };
    window->show();
  }
};

}  // namespace

class WorkerEventsTests : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(qobject_cast<App*>(QCoreApplication::instance())); }

  void aWorkersEventLeavesTheGuiThreadsGuardsAlone_data() {
    QTest::addColumn<bool>("entersInTheHandler");
    QTest::addColumn<bool>("leavesInTheHandler");
    QTest::newRow("inside its event while the handler asks") << true << false;
    QTest::newRow("in its event before the handler, out of it within") << false << true;
  }
  void aWorkersEventLeavesTheGuiThreadsGuardsAlone() {
    QFETCH(bool, entersInTheHandler);
    QFETCH(bool, leavesInTheHandler);
    testsupport::TestEnv env;
    std::unique_ptr<Worker> worker;
    if (!entersInTheHandler) worker = std::make_unique<Worker>();
    Scene first;
    first.beforeTheLoop = [&] {
      if (entersInTheHandler) worker = std::make_unique<Worker>();
      if (leavesInTheHandler) worker->letGo();
    };
    platform::push(first.cmdAsk);
    QVERIFY(first.loopEnded);
    QVERIFY(!first.handlerWentOn);
    worker->letGo();
    QVERIFY(worker->answered());
    // A later handler finds the guards as they were.
    Scene second;
    platform::push(second.cmdAsk);
    QVERIFY(second.loopEnded);
    QVERIFY(!second.handlerWentOn);
    QVERIFY(env.dialogs->messages().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(first.window.isNull() && second.window.isNull(), testsupport::kWaitBound);
  }

  // A worker sending events while the GUI thread runs nested guards, in no
  // order between them. Its entry under helgrind fails on any data both
  // threads reach without an order between their accesses, however the two
  // threads happen to take turns.
  void eventsOnAWorkerWhileTheGuiThreadGuards() {
    testsupport::TestEnv env;
    Scene scene;
    constexpr int kTimes = 100;
    std::thread worker([] {
      QObject receiver;
      for (int i = 0; i < kTimes; ++i) {
        QEvent event(kWorkersEvent);
        QCoreApplication::sendEvent(&receiver, &event);
      }
    });
    for (int i = 0; i < kTimes; ++i)
      platform::guard(scene.cmdAsk, [&] {
        const platform::FreshGuards fresh;
        platform::guard(scene.window, [] {});
      });
    worker.join();
    platform::push(scene.cmdAsk);
    QVERIFY(scene.loopEnded);
    QVERIFY(!scene.handlerWentOn);
    QTRY_VERIFY_WITH_TIMEOUT(scene.window.isNull(), testsupport::kWaitBound);
  }

  void anExceptionOnAWorkerGoesBackToItsSenderWithoutABox() {
    testsupport::TestEnv env;
    Worker worker(true);
    worker.letGo();
    QVERIFY(worker.thrownBack());
    QVERIFY(env.dialogs->messages().isEmpty());
  }
};

QUORVANE_TEST(WorkerEventsTests, theProgramsApp)
#include "worker_events_tests.moc"
