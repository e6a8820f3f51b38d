// Windows built from control tables: coordinates, names, members, the
// resizing kit, the close box rule, single instances and the shared menu bar.
#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "platform/MenuBar.h"
#include "platform/WindowBuilder.h"

using namespace platform;

namespace {

class frmProbe : public ElasticWindow {
  Q_OBJECT
 public:
  GroupBox* grpOuter = nullptr;
  Canvas* canInner = nullptr;
  PushButton* cmdDeep = nullptr;
  TextField* txtTop = nullptr;
  GroupBox* grpHidden = nullptr;
  Label* lblInHidden = nullptr;
  QRect seenOnResize;
  int resizes = 0;
  bool closeBox = true;
  static inline int opened = 0;

  void Event_Open() override { ++opened; }
  bool Event_MouseDown(int x, int y) override {
    presses.append({QPoint(x, y), isContextualClick()});
    return true;
  }
  QList<QPair<QPoint, bool>> presses;
  void txtTop_TextChange() { ++textChanges; }
  int textChanges = 0;
  void Event_Resized() override {
    ++resizes;
    seenOnResize = cmdDeep->geometry();
  }

 protected:
  void Layout() override {
    setObjectName("frmProbe");
    setFrame(closeBox, true, true, true);
    setContentSize(400, 300);
  }
  void CreateControls() override {
    using D = Decl<frmProbe>;
    static const D kControls[] = {
        D::of("grpOuter", &frmProbe::grpOuter).at(100, 100, 260, 180).text("Outer"),
        D::of("canInner", &frmProbe::canInner).at(120, 130, 200, 120).in("grpOuter"),
        D::of("cmdDeep", &frmProbe::cmdDeep).at(150, 160, 60, 20).in("canInner").text("Deep"),
        D::of("txtTop", &frmProbe::txtTop).at(10, 10, 80, 22).text("top")
            .textChange(&frmProbe::txtTop_TextChange),
        D::of("grpHidden", &frmProbe::grpHidden).at(10, 40, 80, 50).hidden(),
        D::of("lblInHidden", &frmProbe::lblInHidden).at(15, 60, 60, 20).in("grpHidden").text("x"),
    };
    buildControls(*this, kControls);
  }
};

// A window without a close box.
class frmLocked : public frmProbe {
  Q_OBJECT
 public:
  frmLocked() { closeBox = false; }
};

class frmMenus : public Window {
  Q_OBJECT
 public:
  QStringList* log = nullptr;
};

// As the window manager's close button: a close event to the native window,
// which reaches the widget as a spontaneous one.
void closeFromWindowManager(QWidget* w) {
  QCloseEvent e;
  QCoreApplication::sendEvent(w->windowHandle(), &e);
}

}  // namespace

class WindowTests : public QObject {
  Q_OBJECT
 private slots:
  // Presses on the window's background reach its MouseDown event (with
  // whether the press was contextual); presses on a control do not.
  // Building a control applies its declared text before its events are
  // bound: no handler runs while the window is made.
  void buildingRunsNoHandler() {
    testsupport::TestEnv env;
    auto* w = SingleInstance<frmProbe>::instance();
    QCOMPARE(w->txtTop->text(), QString("top"));
    QCOMPARE(w->textChanges, 0);
    w->txtTop->setText("changed");
    QCOMPARE(w->textChanges, 1);
  }

  void backgroundPressesReachTheWindow() {
    testsupport::TestEnv env;
    auto* w = SingleInstance<frmProbe>::instance();
    QTest::mouseClick(w->content(), Qt::RightButton, {}, QPoint(380, 20));
    QTest::mouseClick(w->content(), Qt::LeftButton, {}, QPoint(5, 290));
    QTest::mouseClick(w->grpOuter, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->presses.size(), 2);
    QCOMPARE(w->presses[0], qMakePair(QPoint(380, 20), true));
    QCOMPARE(w->presses[1], qMakePair(QPoint(5, 290), false));
  }

  void builderPlacesNamesAndStoresControls() {
    testsupport::TestEnv env;
    auto* w = SingleInstance<frmProbe>::instance();
    QVERIFY(w->cmdDeep);
    QCOMPARE(w->cmdDeep->objectName(), QString("cmdDeep"));
    QCOMPARE(w->cmdDeep->parentWidget(), w->canInner);
    QCOMPARE(w->canInner->parentWidget(), w->grpOuter);
    // Window coordinates become container coordinates at every level.
    QCOMPARE(w->canInner->geometry(), QRect(20, 30, 200, 120));
    QCOMPARE(w->cmdDeep->geometry(), QRect(30, 30, 60, 20));
    QCOMPARE(w->cmdDeep->mapTo(w->content(), QPoint(0, 0)), QPoint(150, 160));
    QCOMPARE(w->cmdDeep->text(), QString("Deep"));
    // Lookup by name ignores case and gives the typed control.
    QCOMPARE(w->control<PushButton>("CMDDEEP"), w->cmdDeep);
    QCOMPARE(w->control<TextField>("cmdDeep"), nullptr);
    QCOMPARE(w->findChild<QWidget*>("txtTop"), w->txtTop);
  }

  void hidingAContainerHidesItsChildren() {
    testsupport::TestEnv env;
    auto* w = SingleInstance<frmProbe>::instance();
    QVERIFY(w->isVisible());
    QVERIFY(!w->lblInHidden->isVisible());
    QVERIFY(!w->lblInHidden->isHidden());  // declared visible itself
    w->grpHidden->show();
    QVERIFY(w->lblInHidden->isVisible());
    w->grpOuter->hide();
    QVERIFY(!w->cmdDeep->isVisible());
  }

  void elasticWindowScalesBeforeTheResizeHandlerRuns() {
    testsupport::TestEnv env;
    auto* w = SingleInstance<frmProbe>::instance();
    QCOMPARE(w->cmdDeep->geometry(), QRect(30, 30, 60, 20));
    const qreal pt = w->cmdDeep->font().pixelSize();
    w->setContentSize(800, 600);
    QCOMPARE(w->contentSize(), QSize(800, 600));
    QVERIFY(w->resizes > 0);
    QCOMPARE(w->seenOnResize, QRect(60, 60, 120, 40));
    QCOMPARE(w->canInner->geometry(), QRect(40, 60, 400, 240));
    QCOMPARE(w->cmdDeep->font().pixelSize(), pt * 2);
    w->setContentSize(400, 300);  // back to the recorded size, no drift
    QCOMPARE(w->cmdDeep->geometry(), QRect(30, 30, 60, 20));
    QCOMPARE(w->cmdDeep->font().pixelSize(), pt);
  }

  void windowWithoutCloseBoxIgnoresTheWindowManager() {
    testsupport::TestEnv env;
    QPointer<frmLocked> w = SingleInstance<frmLocked>::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QVERIFY(w->windowHandle());
    closeFromWindowManager(w);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(Window::openWindows().contains(w.data()));
    w->closeWindow();
    QVERIFY(!Window::openWindows().contains(w.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
  }

  void windowWithCloseBoxClosesOnTheWindowManager() {
    testsupport::TestEnv env;
    QPointer<frmProbe> w = SingleInstance<frmProbe>::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    closeFromWindowManager(w);
    QVERIFY(!SingleInstance<frmProbe>::existing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
  }

  void singleInstanceCreatesOnceAndAgainAfterClose() {
    testsupport::TestEnv env;
    frmProbe::opened = 0;
    QVERIFY(!SingleInstance<frmProbe>::existing());
    auto* first = SingleInstance<frmProbe>::instance();
    QCOMPARE(SingleInstance<frmProbe>::instance(), first);
    QCOMPARE(frmProbe::opened, 1);
    first->closeWindow();
    // The next reference, right away, makes a new window and opens it.
    auto* second = SingleInstance<frmProbe>::instance();
    QVERIFY(second != first);
    QCOMPARE(frmProbe::opened, 2);
    QCOMPARE(Window::openWindows(), QList<Window*>({second}));
  }

  void menuBarDispatchesToTheHandlingWindowAndSharesActions() {
    testsupport::TestEnv env;
    MenuBar bar("MenuBar1");
    QMenu* file = bar.addMenu("FileMenu", "File");
    bar.addItem(file, "FileExit", "Exit", QKeySequence("Ctrl+Q"));
    QAction* mark = bar.addItem(file, "OptionsMark", "Mark");
    mark->setCheckable(true);
    QStringList log;
    auto* a = new frmMenus;
    auto* b = new frmMenus;
    for (auto* w : {a, b}) {
      w->setMenuBarModel(&bar);
      w->open();
    }
    a->addMenuHandler("FileExit", [&] { log << "a exit"; return true; });
    b->addMenuHandler("FileExit", [&] { log << "b exit"; return false; });
    a->addMenuHandler("OptionsMark", [&] { log << "a mark"; return true; });
    QApplication::setActiveWindow(b);
    QCOMPARE(bar.dispatch("FileExit"), false);
    mark->trigger();  // only a handles it, though b is active
    QApplication::setActiveWindow(a);
    QCOMPARE(bar.dispatch("FileExit"), true);
    QCOMPARE(bar.dispatch("Nobody"), false);
    QCOMPARE(log, QStringList({"b exit", "a mark", "a exit"}));
    // One action object in both windows' menu bars: its state is shared.
    auto actionIn = [](Window* w) {
      QAction* found = nullptr;
      for (QAction* x : w->menuBar()->actions().first()->menu()->actions())
        if (x->objectName() == "OptionsMark") found = x;
      return found;
    };
    QCOMPARE(actionIn(a), mark);
    QCOMPARE(actionIn(b), mark);
    QVERIFY(mark->isChecked());
    a->closeWindow();
    b->closeWindow();
  }

  // A window brought to the front is restored, shown, active and holds the
  // keyboard focus in its first control that takes it (or the one that had
  // it); closing it leaves the window before it as the one to come back to.
  void bringingToTheFront() {
    testsupport::TestEnv env;
    auto* first = SingleInstance<frmProbe>::instance();
    auto* second = SingleInstance<frmLocked>::instance();
    bringToFront(first);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), first, testsupport::kWaitBound);
    QCOMPARE(QApplication::focusWidget(), first->cmdDeep);  // first in the focus chain
    QCOMPARE(windowBefore(first, nullptr), second);

    second->showMinimized();
    bringToFront(second);
    QVERIFY(!second->isMinimized());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), second, testsupport::kWaitBound);
    QVERIFY(second->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(windowBefore(second, nullptr), first);

    first->closeWindow();
    QCOMPARE(windowBefore(second, second), second);  // no other window is shown
  }
};

QUORVANE_TEST(WindowTests)
#include "window_tests.moc"
