// On a desktop with a window manager: a drag out of a window (a word of the
// terminology library's definition, a row of a vocabulary test's list) is
// under way, the button still down, when Alt+F4 closes the window (the
// window manager takes the key itself, while Qt's drag loop runs); then the
// button is released. The program runs on, the window goes once the drag
// has ended, the other windows answer, and the bank is whole.
#include <QElapsedTimer>
#include <QThread>
#include <QTextEdit>
#include <QTimer>

#include "ContentsFixture.h"
#include "DesktopDrag.h"
#include "support/DesktopUser.h"
#include "support/FrontWindow.h"
#include "support/Waits.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

using namespace contentstest;

namespace {

// Presses the desktop's mouse at the point of the widget and moves it on
// until the window's drag has begun; then Alt+F4 on the desktop's keyboard;
// once the window has closed, the button goes up. Each step waits for what
// the one before did, from inside whatever loop runs then (the drag's).
class DragClosedByAltF4 : public QObject {
 public:
  DragClosedByAltF4(platform::Window* window, QWidget* pressed, QPoint at)
      : window_(window), xWindow_(testsupport::xWindowOf(window)) {
    mouseTo(pressed->mapToGlobal(at));
    desktop("mousedown 1");
    connect(&look_, &QTimer::timeout, this, &DragClosedByAltF4::step);
    look_.start(20);
    since_.start();
  }
  bool released() const { return stage_ == Stage::released; }
  bool dragBegan() const { return dragBegan_; }
  bool closedDuringTheDrag() const { return closedDuringTheDrag_; }

 private:
  enum class Stage { moving, closing, released };
  void step() {
    // A step that does not come within the tests' bound ends the drag (the
    // test's wait stands inside its loop) and fails the test.
    if (stage_ != Stage::released && since_.hasExpired(testsupport::kWaitBound)) {
      release();
      return;
    }
    switch (stage_) {
      case Stage::moving:
        if (!dragging()) {
          desktop("mousemove_relative --sync 10 4");
          return;
        }
        dragBegan_ = true;
        // Alt+F4 closes the window that has the keyboard.
        if (!testsupport::holdsTheKeyboard(xWindow_)) return;
        desktop("key alt+F4");
        stage_ = Stage::closing;
        since_.start();
        return;
      case Stage::closing:
        if (window_ && !window_->isClosed()) return;
        // Closed while the drag still runs, and not deleted under it.
        closedDuringTheDrag_ = window_ && dragging();
        release();
        return;
      case Stage::released:
        return;
    }
  }
  void release() {
    desktop("mouseup 1");
    stage_ = Stage::released;
    look_.stop();
  }
  QPointer<platform::Window> window_;
  QString xWindow_;
  QTimer look_;
  QElapsedTimer since_;
  Stage stage_ = Stage::moving;
  bool dragBegan_ = false;
  bool closedDuringTheDrag_ = false;
};

app::BankContent withTerms() {
  app::BankContent content = bank({{"Airway", 2}});
  content.terms = {{"Apnea", "Absence of breathing for a while."}, {"Pulse", "The beat of the heart."}};
  return content;
}

}  // namespace

class ClosedDuringADragOnDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void theProgramRunsOn_data() {
    QTest::addColumn<bool>("list");
    QTest::newRow("a word of the definition") << false;
    QTest::newRow("a row of a vocabulary list") << true;
  }
  void theProgramRunsOn() {
    QFETCH(bool, list);
    Fixture f(withTerms());
    const QStringList bankBefore = f.wholeBank();
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    testsupport::clickOnTheDesktop(toc->cmdTerms);
    QTRY_VERIFY_WITH_TIMEOUT(frmTerms::existing(), testsupport::kWaitBound);
    QPointer<frmTerms> terms = frmTerms::existing();
    VERIFY_IN_FRONT(terms);
    QPointer<platform::Window> dragged;
    QWidget* pressed = nullptr;
    QPoint at;
    if (list) {
      testsupport::clickOnTheDesktop(terms->cmdCreate);
      QTRY_VERIFY_WITH_TIMEOUT(frmVocab::existing(), testsupport::kWaitBound);
      frmVocab* vocab = frmVocab::existing();
      VERIFY_IN_FRONT(vocab);
      QVERIFY(vocab->List1->listCount() > 0);
      dragged = vocab;
      pressed = vocab->List1->viewport();
      at = testsupport::rowCentre(vocab->List1, 0);
    } else {
      // The first term chosen; its first word double-clicked, then pressed
      // further on in it (not where the double click was, which would make
      // the press a third click).
      testsupport::clickOnTheDesktop(terms->List1->viewport(), testsupport::rowCentre(terms->List1, 0));
      QTRY_COMPARE_WITH_TIMEOUT(terms->txtDef->toPlainText(), QString("Absence of breathing for a while."),
                                testsupport::kWaitBound);
      desktop("mousemove --sync " + xy(placeOf(terms->txtDef, 1)) + " click --repeat 2 1");
      QTRY_COMPARE_WITH_TIMEOUT(terms->txtDef->textCursor().selectedText(), QString("Absence"),
                                testsupport::kWaitBound);
      QTextCursor inWord(terms->txtDef->document());
      inWord.setPosition(6);
      dragged = terms;
      pressed = terms->txtDef->viewport();
      at = terms->txtDef->cursorRect(inWord).center();
    }
    DragClosedByAltF4 user(dragged, pressed, at);
    QTRY_VERIFY_WITH_TIMEOUT(user.released(), testsupport::kWaitBound);
    QVERIFY(user.dragBegan());
    QVERIFY(user.closedDuringTheDrag());
    // The window goes once the drag is over; the program runs on.
    QTRY_VERIFY_WITH_TIMEOUT(dragged.isNull(), testsupport::kWaitBound);
    // The other windows answer: the library (when the list's window went)
    // shows another term, the table of contents shows the library again.
    if (list) {
      QVERIFY(terms);
      platform::bringToFront(terms);
      VERIFY_IN_FRONT(terms);
      testsupport::clickOnTheDesktop(terms->List1->viewport(), testsupport::rowCentre(terms->List1, 1));
      QTRY_COMPARE_WITH_TIMEOUT(terms->txtDef->toPlainText(), QString("The beat of the heart."),
                                testsupport::kWaitBound);
    }
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    testsupport::clickOnTheDesktop(toc->cmdTerms);
    QTRY_VERIFY_WITH_TIMEOUT(frmTerms::existing(), testsupport::kWaitBound);
    VERIFY_IN_FRONT(frmTerms::existing());
    QCOMPARE(f.wholeBank(), bankBefore);
  }
};

QUORVANE_DESKTOP_TEST(ClosedDuringADragOnDesktopTest)
#include "closed_during_a_drag_desktop_tests.moc"
