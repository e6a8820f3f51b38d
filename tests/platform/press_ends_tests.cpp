// The left button pressed in a text area (the long one of the chapter review,
// and a text area of the toolkit's) and the mouse dragged below it, so that
// the area scrolls towards the mouse, or held on the down arrow of the
// area's scroll bar; then something else takes the button's release: the
// area's contextual menu, brought up by the right button meanwhile, or a box
// that comes up; or the window is hidden and shown again while the button
// goes up where the program never hears of it. The events come through the
// window system as the user's do. The press ends with its button: the area
// stops scrolling, and a scroll to the top stays there. A push button held
// while a box takes its release is neither clicked nor left down.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/Controls.h"
#include "platform/LongTextArea.h"
#include "platform/Window.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {

QString manyLines() {
  QStringList lines;
  for (int i = 1; i <= 400; ++i) lines << QString("Line %1 of a text longer than the area shows.").arg(i);
  return lines.join('\n');
}

// The timers that run for the widget (a text area's scrolling towards the mouse).
qsizetype timersOf(QObject* widget) { return QAbstractEventDispatcher::instance()->registeredTimers(widget).size(); }

// A window with the area in its upper part and room below it. The press
// goes to the area's text, or to the down arrow of its scroll bar, which
// scrolls it on while held.
struct AreaWindow {
  QWidget window;
  QWidget* area = nullptr;
  QWidget* pressed = nullptr;   // what takes the mouse events of the press
  QWidget* scrolling = nullptr;  // whose timer scrolls the area
  // Where the area's view stands: the first paragraph on screen, or the
  // place of the text area's scroll bar.
  std::function<int()> place;

  explicit AreaWindow(const QString& kind) {
    window.resize(520, 440);
    if (kind == "text area") {
      auto* text = new platform::TextArea(&window);
      text->apply({});
      text->setText(manyLines());
      place = [text] { return text->verticalScrollBar()->value(); };
      area = text;
      pressed = text->viewport();
      scrolling = text;
    } else {
      auto* text = new platform::LongTextArea(&window);
      text->apply({});
      text->setText(manyLines());
      place = [text] { return text->topParagraph(); };
      area = pressed = scrolling = text;
    }
    area->setGeometry(10, 10, 500, 300);
    if (kind == "scroll bar") pressed = scrolling = area->findChild<QScrollBar*>();
  }

  // Where the press goes, in the window, once it is laid out: the middle of
  // the text, or the bar's down arrow.
  QPoint at() const {
    auto* bar = qobject_cast<QScrollBar*>(pressed);
    if (!bar) return pressed->mapTo(&window, pressed->rect().center());
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.orientation = bar->orientation();
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, bar);
    return bar->mapTo(&window, arrow.center());
  }
};

// Runs a step as the object is told of an event of the type.
class OnEvent : public QObject {
 public:
  OnEvent(QObject* watched, QEvent::Type type, std::function<void()> step) : type_(type), step_(std::move(step)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) step_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> step_;
};

}  // namespace

class PressEndsTests : public QObject {
  Q_OBJECT
 private slots:
  void theAreaStopsScrollingWithTheButton_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("taker");
    for (const QString kind : {"long text area", "text area"})
      for (const QString taker : {"its contextual menu", "a box", "the window hidden"})
        QTest::newRow(qPrintable(kind + ", " + taker)) << kind << taker;
    // (A scroll bar stops by itself as its menu comes up or it is hidden.)
    QTest::newRow("scroll bar, a box") << "scroll bar" << "a box";
  }
  void theAreaStopsScrollingWithTheButton() {
    QFETCH(QString, kind);
    QFETCH(QString, taker);
    AreaWindow w(kind);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window, testsupport::kWaitBound));
    QWindow* window = w.window.windowHandle();
    // A text is dragged below the area; the scroll bar's arrow is held.
    const QPoint at = w.at();
    const QPoint below =
        kind == "scroll bar" ? at : w.area->mapTo(&w.window, QPoint(w.area->width() / 2, w.area->height() + 40));
    QCOMPARE(timersOf(w.scrolling), 0);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, below);
    // Where the toolkit's text area looks for the mouse as it scrolls.
    QCursor::setPos(window->mapToGlobal(below));
    QTRY_VERIFY_WITH_TIMEOUT(w.place() > 0, testsupport::kWaitBound);
    if (taker == "its contextual menu") {
      // The menu comes up at the right button's press; the left button is
      // let go over it, then Escape closes it.
      bool menuCameUp = false;
      QTimer::singleShot(0, &w.window, [&menuCameUp] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!(menuCameUp = qobject_cast<QMenu*>(menu))) return;
        QTest::mouseRelease(menu->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(menu, Qt::Key_Escape);
      });
      QTest::mousePress(window, Qt::RightButton, {}, below);
      QVERIFY(menuCameUp);
      QVERIFY(!QApplication::activePopupWidget());
      QTest::mouseRelease(window, Qt::RightButton, {}, below);
    } else if (taker == "a box") {
      // The left button goes up over the window under the box, which takes
      // no events while the box is up; Escape closes the box.
      bool letGo = false;
      QTimer::singleShot(0, &w.window, [window, below, &letGo] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QTest::mouseRelease(window, Qt::LeftButton, {}, below);
        letGo = !(QGuiApplication::mouseButtons() & Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Escape);
      });
      QMessageBox box(QMessageBox::Information, "Box", "A box came up.", QMessageBox::Ok, &w.window);
      box.exec();
      QVERIFY(letGo);
    } else {
      w.window.hide();
      QVERIFY(testsupport::deferredStepsRun());
      w.window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w.window, testsupport::kWaitBound));
    }
    QVERIFY(testsupport::deferredStepsRun());
    // The press is over: nothing scrolls the area any more.
    QCOMPARE(timersOf(w.scrolling), 0);
    // Taken back to the top, the view stays there.
    const int end = w.place();
    QTest::keyClick(w.area, Qt::Key_Home, Qt::ControlModifier);
    const int top = w.place();
    QVERIFY(top < end);
    QVERIFY(testsupport::deferredStepsRun());
    QCOMPARE(w.place(), top);
    // (The window system lets the button go when the window is hidden.)
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) QTest::mouseRelease(window, Qt::LeftButton, {}, below);
  }

  // A button of a window held down, then a box comes up (a timer's, say)
  // and the button goes up under it, where the window takes no events:
  // before the window system has given the box the keyboard (a window
  // manager takes its time), while the button still holds the keyboard and
  // shows itself down, and events run before the box has it; or once it
  // has. Once the box is gone the button has not been clicked, its action
  // has not run, and it is not left down.
  void aButtonHeldUnderABoxIsNotClicked_data() {
    QTest::addColumn<bool>("beforeTheBoxHasTheKeyboard");
    QTest::newRow("before the box has the keyboard") << true;
    QTest::newRow("once the box has the keyboard") << false;
  }
  void aButtonHeldUnderABoxIsNotClicked() {
    QFETCH(bool, beforeTheBoxHasTheKeyboard);
    platform::Window w;
    auto* button = new platform::PushButton(w.content());
    button->setGeometry(20, 20, 120, 30);
    int actions = 0, clicks = 0;
    button->hooks.action = [&actions] { ++actions; };
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w, testsupport::kWaitBound));
    QWindow* window = w.windowHandle();
    const QPoint at = button->mapTo(&w, button->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QVERIFY(button->isDown() && button->hasFocus());
    bool letGo = false;
    const auto release = [window, at, &letGo] {
      QTest::mouseRelease(window, Qt::LeftButton, {}, at);
      letGo = !(QGuiApplication::mouseButtons() & Qt::LeftButton);
    };
    // The window is told it is blocked as the box shows, before the box is
    // given the keyboard: the events posted meanwhile run then. Escape
    // closes the box once its loop runs.
    bool stillDown = false;
    const OnEvent blocked(&w, QEvent::WindowBlocked, [&] {
      if (beforeTheBoxHasTheKeyboard) {
        release();
        stillDown = button->isDown();
        QCoreApplication::sendPostedEvents();
      }
      QTimer::singleShot(0, &w, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (!letGo) release();
        QTest::keyClick(box, Qt::Key_Escape);
      });
    });
    QMessageBox box(QMessageBox::Information, "Box", "A box came up.", QMessageBox::Ok, &w);
    box.exec();
    QVERIFY(letGo);
    QCOMPARE(stillDown, beforeTheBoxHasTheKeyboard);
    QVERIFY(testsupport::deferredStepsRun());
    QCOMPARE(clicks, 0);
    QCOMPARE(actions, 0);
    QVERIFY(!button->isDown());
  }
};

QUORVANE_TEST(PressEndsTests)
#include "press_ends_tests.moc"
