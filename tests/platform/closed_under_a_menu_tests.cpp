// A window closed while the contextual menu of one of its controls is up,
// from inside the menu's own loop (the user's right-click, then a timer of
// the program that closes the window). The menu closes as Escape would, by
// the next turns of the loop; the window stays while the menu's loop runs,
// and goes once it has returned.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/LongTextArea.h"
#include "platform/Window.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {

// The control of the kind in the window, with some text; returns the widget
// that a right-click on it reaches.
QWidget* controlIn(platform::Window& window, const QString& kind) {
  if (kind == "text field") {
    auto* field = new platform::TextField(window.content());
    field->setText("Some words");
    return field;
  }
  if (kind == "long text area") {
    auto* area = new platform::LongTextArea(window.content());
    area->setText("Some words");
    return area;
  }
  auto* area = kind == "text area" ? new platform::TextArea(window.content())
                                   : new platform::SpellTextArea(window.content());
  area->setText("Some words");
  // A spell-checking area with no misspelled word under the mouse shows the
  // window's entries alone.
  area->hooks.constructContextualMenu = [](QMenu& menu) { menu.addAction("Extra"); };
  return area->viewport();
}

}  // namespace

class ClosedUnderAMenuTests : public QObject {
  Q_OBJECT
 private slots:
  void theMenuClosesAndTheWindowGoesAfterIt_data() {
    QTest::addColumn<QString>("kind");
    // Whether the menu runs its loop inside the right-click's event (the
    // text field's shows and leaves the event at once).
    QTest::addColumn<bool>("loop");
    QTest::newRow("text field") << "text field" << false;
    QTest::newRow("text area") << "text area" << true;
    QTest::newRow("spell-checking text area") << "spell-checking text area" << true;
    QTest::newRow("long text area") << "long text area" << true;
  }
  void theMenuClosesAndTheWindowGoesAfterIt() {
    QFETCH(QString, kind);
    QFETCH(bool, loop);
    testsupport::TestEnv env;
    QPointer<platform::Window> window = new platform::Window;
    QWidget* control = controlIn(*window, kind);
    window->show();
    platform::bringToFront(window);

    bool clickReturned = false, closedInsideTheClick = false, thereAfterTheClose = false;
    bool menuShown = false, menuClosed = false, done = false;
    QPointer<QMenu> menu;
    QTimer::singleShot(0, [&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      done = true;
      menuShown = menu;
      if (!menu) return;
      closedInsideTheClick = !clickReturned;
      window->closeWindow();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      thereAfterTheClose = !window.isNull();
      menuClosed = QTest::qWaitFor([&] { return !menu || !menu->isVisible(); }, testsupport::kWaitBound);
      // A menu left up is closed here, so that the test ends.
      if (menu) menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &click);
    clickReturned = true;
    QTRY_VERIFY_WITH_TIMEOUT(done, testsupport::kWaitBound);
    QVERIFY2(menuShown, "no contextual menu showed");
    QCOMPARE(closedInsideTheClick, loop);
    QVERIFY(menuClosed);
    // A menu's loop still running holds the window.
    if (loop) QVERIFY(thereAfterTheClose);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), testsupport::kWaitBound);
  }
};

QUORVANE_TEST(ClosedUnderAMenuTests)
#include "closed_under_a_menu_tests.moc"
