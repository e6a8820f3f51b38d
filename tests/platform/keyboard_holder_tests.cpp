// Who holds the keyboard on the desktop where the window system does not say
// (the offscreen platform): the real reading tells that it is not said, for
// a window shown and active as for none.
#include <QTest>
#include <QWidget>

#include "platform/RealServiceParts.h"
#include "support/TestMain.h"
#include "support/Waits.h"

class KeyboardHolderTests : public QObject {
  Q_OBJECT
 private slots:
  void offscreenTheHolderIsNotSaid() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWaitBound));
    window.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), testsupport::kWaitBound);
    const auto keyboard = platform::makeX11Keyboard();
    QCOMPARE(keyboard->holder(&window), platform::Keyboard::Holder::unknown);
    QCOMPARE(keyboard->holder(nullptr), platform::Keyboard::Holder::unknown);
  }
};

QUORVANE_TEST(KeyboardHolderTests)
#include "keyboard_holder_tests.moc"
