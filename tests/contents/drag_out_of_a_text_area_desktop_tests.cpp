// On a desktop with a window manager: the first word of a text area (the
// terminology library's definition, the quiz window's question) is selected
// and dragged out of the area with the desktop's mouse, fast, so that the
// move that begins the drag already lies outside the area, and let go over
// the table of contents. Once the drag is over, so is the press: no drag
// runs any more, and the next click reaches the button under it (the window
// that button opens shows), as after a drag begun by small moves inside.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ContentsFixture.h"
#include "DesktopDrag.h"
#include "HeldQuiz.h"
#include "support/DesktopUser.h"
#include "support/FrontWindow.h"
#include "support/Waits.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

using namespace contentstest;

namespace {

// Presses the desktop's mouse at a point and moves it by the first step
// until the drag has begun: a step of 40 px goes once (the drag begins on
// that move, outside the area), small steps go on until the drag begins.
// Then the mouse goes on by steps of at most 40 px each way to the point
// where the button goes up. Each step waits for what the one before did,
// from inside whatever loop runs then (the drag's). A step that does not
// come within the tests' bound lets the button go. Once the button is up,
// it looks on: a drag still running the bound after, or one running after
// a look found the drag over (begun with the button up), is ended at once
// by a click where the press was, as the user frees the program, so that
// the test fails, not hangs.
class DragAway : public QObject {
 public:
  DragAway(QPoint from, QPoint firstStep, QPoint to) : pressed_(from), at_(from), firstStep_(firstStep), to_(to) {
    mouseTo(at_);
    desktop("mousedown 1");
    connect(&look_, &QTimer::timeout, this, &DragAway::step);
    look_.start(20);
    since_.start();
  }
  bool released() const { return stage_ != Stage::starting && stage_ != Stage::carrying; }
  bool dragBegan() const { return dragBegan_; }
  // Where the mouse was when the drag had begun.
  QPoint begunAt() const { return begunAt_; }
  // A drag ran on after the button went up, and was ended by a click.
  bool draggedOn() const { return stage_ == Stage::freed; }
  // Since the button went up, a look found no drag running: the drag the
  // user made is over.
  bool dragEnded() const { return dragEnded_; }

 private:
  enum class Stage { starting, carrying, released, freed };
  static constexpr int kStep = 40;
  void step() {
    switch (stage_) {
      case Stage::starting:
        if (since_.hasExpired(testsupport::kWaitBound)) return release();
        if (!dragging()) {
          if (at_ == pressed_ || firstStep_.manhattanLength() < kStep) moveTo(at_ + firstStep_);
          return;
        }
        dragBegan_ = true;
        begunAt_ = at_;
        stage_ = Stage::carrying;
        [[fallthrough]];
      case Stage::carrying: {
        if (at_ == to_ || since_.hasExpired(testsupport::kWaitBound)) return release();
        const QPoint left = to_ - at_;
        moveTo(at_ + QPoint(std::clamp(left.x(), -kStep, kStep), std::clamp(left.y(), -kStep, kStep)));
        return;
      }
      case Stage::released:
        if (!dragging()) {
          dragEnded_ = true;
          return;
        }
        if (!dragEnded_ && !since_.hasExpired(testsupport::kWaitBound)) return;
        stage_ = Stage::freed;
        look_.stop();
        mouseTo(pressed_);
        desktop("click 1");
        return;
      case Stage::freed:
        return;
    }
  }
  void moveTo(QPoint p) {
    at_ = p;
    mouseTo(at_);
  }
  void release() {
    desktop("mouseup 1");
    stage_ = Stage::released;
    since_.start();
  }
  const QPoint pressed_;
  QPoint at_;
  const QPoint firstStep_, to_;
  QPoint begunAt_;
  QTimer look_;
  QElapsedTimer since_;
  Stage stage_ = Stage::starting;
  bool dragBegan_ = false;
  bool dragEnded_ = false;
};

app::BankContent withTerms() {
  app::BankContent content = bank({{"Airway", 2}});
  content.terms = {{"Apnea", "Ending of breathing for a while."}, {"Pulse", "The beat of the heart."}};
  return content;
}

}  // namespace

class DragOutOfATextAreaOnDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void theNextClickReachesItsButton_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QPoint>("firstStep");
    QTest::newRow("the definition, its first move outside") << false << QPoint(-40, 40);
    QTest::newRow("the question, its first move outside") << true << QPoint(-40, 40);
    QTest::newRow("the definition, begun by small moves inside") << false << QPoint(3, 1);
  }
  void theNextClickReachesItsButton() {
    QFETCH(bool, question);
    QFETCH(QPoint, firstStep);
    Fixture f(withTerms());
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    // The area, its window, the button clicked once the drag is over and
    // the window that button opens.
    platform::TextArea* area = nullptr;
    platform::Window* window = nullptr;
    QWidget* next = nullptr;
    std::function<QWidget*()> opened;
    if (question) {
      frmMain* quiz = quizOverTheContents(f, toc);
      QVERIFY(quiz);
      // Moved aside: the table of contents shows at its left.
      quiz->move(quiz->pos() + QPoint(200, 0));
      VERIFY_IN_FRONT(quiz);
      area = quiz->txtQuestion;
      window = quiz;
      next = quiz->cmdTerms;
      opened = [] { return frmTerms::existing(); };
    } else {
      testsupport::clickOnTheDesktop(toc->cmdTerms);
      QTRY_VERIFY_WITH_TIMEOUT(frmTerms::existing(), testsupport::kWaitBound);
      frmTerms* terms = frmTerms::existing();
      VERIFY_IN_FRONT(terms);
      testsupport::clickOnTheDesktop(terms->List1->viewport(), testsupport::rowCentre(terms->List1, 0));
      QTRY_COMPARE_WITH_TIMEOUT(terms->txtDef->toPlainText(), QString("Ending of breathing for a while."),
                                testsupport::kWaitBound);
      area = terms->txtDef;
      window = terms;
      next = terms->cmdCreate;
      opened = [] { return frmVocab::existing(); };
    }
    // The first word double-clicked, then pressed at its other end (not
    // where the double click was, which would make the press a third click).
    const QString word = area->toPlainText().section(' ', 0, 0);
    mouseTo(placeOf(area, 1));
    desktop("click --repeat 2 1");
    QTRY_COMPARE_WITH_TIMEOUT(area->textCursor().selectedText(), word, testsupport::kWaitBound);
    const QPoint from = placeOf(area, int(word.size()) - 1);
    // Let go to the left and below, over the table of contents where no
    // window covers it.
    const QRect covered = window->frameGeometry();
    const QPoint to(std::max(toc->geometry().left() + 20, std::min(from.x() - 400, covered.left() - 40)),
                    std::min(toc->geometry().bottom() - 10, from.y() + 400));
    QVERIFY2(toc->geometry().contains(to) && !covered.contains(to), qPrintable(testsupport::frontWindows()));
    DragAway user(from, firstStep, to);
    QTRY_VERIFY_WITH_TIMEOUT(user.released(), testsupport::kWaitBound);
    QVERIFY(user.dragBegan());
    const QRect areaOnDesktop(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    QCOMPARE(areaOnDesktop.contains(user.begunAt()), firstStep.manhattanLength() < 40);
    // The drag is over; the word stays selected; the next click opens the
    // button's window, with no drag running before or after it.
    QTRY_VERIFY_WITH_TIMEOUT(user.dragEnded(), testsupport::kWaitBound);
    QCOMPARE(area->textCursor().selectedText(), word);
    testsupport::clickOnTheDesktop(next);
    QTRY_VERIFY_WITH_TIMEOUT(user.draggedOn() || (opened() && opened()->isVisible()), testsupport::kWaitBound);
    QVERIFY2(!user.draggedOn(), "drags ran on after the button went up, taking the clicks");
    VERIFY_IN_FRONT(opened());
    QVERIFY2(!user.draggedOn(), "a drag ran once the window had opened");
  }
};

QUORVANE_DESKTOP_TEST(DragOutOfATextAreaOnDesktopTest)
#include "drag_out_of_a_text_area_desktop_tests.moc"
