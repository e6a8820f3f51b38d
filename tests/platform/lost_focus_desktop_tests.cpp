// On a desktop with a window manager, at whatever moment Qt is left with no
// focus window while the desktop keeps the keyboard on a window of the
// program, that window takes the keyboard back, in the control that had it;
// a window of another program holding the keyboard keeps it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

#include "platform/RealServiceParts.h"
#include "platform/Window.h"
#include "support/FrontWindow.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {

// A window of two fields, the second of which has the keyboard.
struct TwoFields {
  QWidget window;
  QLineEdit* first = new QLineEdit(&window);
  QLineEdit* second = new QLineEdit(&window);
  TwoFields() {
    window.setObjectName("twoFields");
    window.setWindowTitle("Two fields");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.resize(400, 120);
    second->setFocus();
  }
};

}  // namespace

class LostFocusOnDesktopTests : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    platform::Services services = platform::services();
    services.keyboard = platform::makeX11Keyboard();
    platform::install(services);
    platform::watchForLostFocus();
  }

  // Qt left with no focus window, the keyboard resting on the window: Qt
  // telling late that the keyboard left it (once, or again after the window
  // took it back), or a window Qt counted as its focus window, though the
  // keyboard never reached it, hidden or destroyed with no word from Qt.
  // No box is asked, nor was one: the window takes the keyboard back at
  // whatever moment it happens.
  void theWindowHoldingTheKeyboardTakesItBack_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("times");
    QTest::newRow("Qt telling late") << "Qt telling late" << 1;
    QTest::newRow("Qt telling late twice") << "Qt telling late" << 2;
    QTest::newRow("Qt's focus window hidden") << "hidden" << 1;
    QTest::newRow("Qt's focus window destroyed") << "destroyed" << 1;
  }
  void theWindowHoldingTheKeyboardTakesItBack() {
    QFETCH(QString, how);
    QFETCH(int, times);
    TwoFields w;
    platform::bringToFront(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window, testsupport::kWaitBound));
    if (!testsupport::checkKeyboardRests(__FILE__, __LINE__)) return;
    const QString xWindow = testsupport::xWindowOf(&w.window);
    for (int time = 0; time < times; ++time) {
      std::unique_ptr<QWidget> other;
      if (how == "Qt telling late") {
        testsupport::LostFocusHeard heard;
        testsupport::sendFocusOut(xWindow);
        if (!heard.check(__FILE__, __LINE__)) return;
      } else {
        // A window Qt takes for its focus window while the keyboard stays.
        other = std::make_unique<QWidget>();
        other->setWindowTitle("Counted as the focus window");
        other->setAttribute(Qt::WA_ShowWithoutActivating);
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get(), testsupport::kWaitBound));
        testsupport::sendFocusIn(testsupport::xWindowOf(other.get()));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), other->windowHandle(), testsupport::kWaitBound);
        QVERIFY(testsupport::holdsTheKeyboard(xWindow));
        if (how == "hidden")
          other->hide();
        else
          other.reset();
      }
      if (!testsupport::focusWordsHeard(&w.window)) QFAIL("The window manager did not answer.");
      VERIFY_IN_FRONT(&w.window);
      QCOMPARE(QApplication::focusWidget(), w.second);
      VERIFY_HOLDS_THE_KEYBOARD(xWindow);
    }
  }

  // The student goes to another program: Qt tells that the program lost its
  // focus window, and the other program keeps the keyboard.
  void anotherProgramKeepsTheKeyboard() {
    testsupport::AnotherProgram other;
    QVERIFY2(!other.window().isEmpty(), "xev's window did not come");
    TwoFields w;
    platform::bringToFront(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window, testsupport::kWaitBound));
    if (!testsupport::checkKeyboardRests(__FILE__, __LINE__)) return;
    testsupport::LostFocusHeard heard;
    testsupport::activateAsTheTaskbarDoes(other.window());
    VERIFY_HOLDS_THE_KEYBOARD(other.window());
    if (!heard.check(__FILE__, __LINE__)) return;
    if (!testsupport::focusWordsHeard(&w.window) || !testsupport::windowManagerAnswers(other.window()))
      QFAIL("The window manager did not answer.");
    VERIFY_HOLDS_THE_KEYBOARD(other.window());
    QCOMPARE(QApplication::activeWindow(), nullptr);
  }
};

QUORVANE_DESKTOP_TEST(LostFocusOnDesktopTests)
#include "lost_focus_desktop_tests.moc"
