// The review text as the user moves through it: Ctrl+End, the scroll bar
// dragged to its bottom, Page Down and the wheel at the end each show the
// text's last lines at the bottom of the area, the area filled above them,
// also after the window's width changes there; a question of any length
// without a blank is shown whole, broken where each line is full, down to
// its last characters. The scroll bar's handle tells the share of the text
// on screen and above it, however long one question is, and dragging it
// moves through the text in proportion; the wheel scrolls by parts of a
// notch and by pixels as touchpads send them; a change of width keeps the
// text at the top of the view there.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "ReaderFixture.h"
#include "support/Mouse.h"
#include "support/Screen.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace reviewtest;

namespace {
// Thirty questions; the last two, and so their answers, wrap over several lines.
app::BankContent longEndingBank() {
  app::BankContent b;
  b.chapters = {"Ending"};
  const QString sentence =
      "The rescuer checks that the scene is safe, opens the airway and looks for breathing before anything else.";
  for (int i = 1; i <= 30; ++i) {
    const QString text = i > 28 ? QString("Question %1: ").arg(i) + QStringList(6, sentence).join(' ')
                                : QString("Question %1?").arg(i);
    b.questions.append(testsupport::question("Ending", text, "B"));
  }
  return b;
}

// A long question of numbered words between short ones: eight short
// questions, the long one (60,000 characters), sixteen short ones (more
// than a screenful).
const int kShortBefore = 8, kShortAfter = 16;
QString numberedWords(int characters) {
  QString q;
  for (int i = 1; q.size() < characters; ++i) q += QString("w%1 ").arg(i, 5, 10, QChar('0'));
  q.truncate(characters - 4);
  return q + "ENDQ";
}
app::BankContent mixedBank() {
  app::BankContent b;
  b.chapters = {"Mixed"};
  for (int i = 1; i <= kShortBefore + 1 + kShortAfter; ++i) {
    if (i == kShortBefore + 1) {
      app::BankQuestion q = testsupport::question("Mixed", numberedWords(60000), "B");
      q.a = "The first choice";
      q.b = "The second choice";
      b.questions.append(q);
    } else {
      b.questions.append(testsupport::question("Mixed", QString("Question %1?").arg(i), "B"));
    }
  }
  return b;
}

using testsupport::inkIn;

// The lowest row of the picture, left of the scroll bar, with text drawn on it.
int lowestInk(const QImage& shot, int right) {
  for (int y = shot.height() - 1; y >= 0; --y)
    if (inkIn(shot, QRect(0, y, right, 1)) > 0) return y;
  return -1;
}

QScrollBar* barOf(platform::LongTextArea* text) { return text->findChild<QScrollBar*>(); }

// Where the bar's style puts a part of it (the groove, the handle) as the bar stands.
QRect partOf(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider o;
  o.initFrom(bar);
  o.subControls = QStyle::SC_All;
  o.orientation = bar->orientation();
  o.minimum = bar->minimum();
  o.maximum = bar->maximum();
  o.sliderPosition = bar->sliderPosition();
  o.sliderValue = bar->value();
  o.singleStep = bar->singleStep();
  o.pageStep = bar->pageStep();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
}

// The handle as the screen shows it: the rows of the bar, down its middle,
// painted otherwise than the groove's row at the given height.
std::pair<int, int> handleOnScreen(QScrollBar* bar, int grooveRow) {
  const QImage shot = testsupport::shownOnScreen(bar);
  const int x = shot.width() / 2;
  const QColor groove = shot.pixelColor(x, grooveRow);
  const QRect g = partOf(bar, QStyle::SC_ScrollBarGroove);
  int top = -1, bottom = -1;
  for (int y = g.top() + 1; y < g.bottom(); ++y)
    if (shot.pixelColor(x, y) != groove) {
      if (top < 0) top = y;
      bottom = y;
    }
  return {top, bottom};
}

// Drags the scroll bar's slider with the mouse to below the bar's end.
void dragBarToBottom(QScrollBar* bar) {
  const QRect slider = partOf(bar, QStyle::SC_ScrollBarSlider);
  testsupport::dragMouse(bar, slider.center(), QPoint(slider.center().x(), bar->height() + 40));
}

// Clicks into the text, as the user does before its keys work there.
void clickInto(platform::LongTextArea* text) { QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, {20, 20}); }

// The line at the top of the view: the paragraph and its line.
std::pair<int, int> topOf(platform::LongTextArea* text) { return {text->topParagraph(), text->topLine()}; }

// Presses a key until the view stands where until says, or stops moving;
// the count of presses that moved it.
int pressUntil(platform::LongTextArea* text, int key, const std::function<bool()>& until = [] { return false; }) {
  int moved = 0;
  while (!until()) {
    const auto before = topOf(text);
    QTest::keyClick(text, key);
    if (topOf(text) == before) break;
    ++moved;
  }
  return moved;
}

// Turns the wheel over the text: by an angle (120 a notch) or, as a
// touchpad, by pixels along with a part of a notch.
void turnWheel(QWidget* over, int angle, int pixels = 0) {
  const QPointF at(over->width() / 3, over->height() / 3);
  QWheelEvent e(at, over->mapToGlobal(at), QPoint(0, pixels), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(over, &e);
}

// The paragraph where the long question's block begins.
int questionParagraph(const QString& text) { return int(text.left(text.indexOf("w00001")).count(CR)); }
}  // namespace

class ReviewTextViewTest : public QObject {
  Q_OBJECT
 private slots:
  void endStandsAtTheBottom_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+End") << "Ctrl+End";
    QTest::newRow("scroll bar dragged to the bottom") << "bar";
    QTest::newRow("Page Down at the end") << "Page Down";
    QTest::newRow("the wheel turned on past the end") << "wheel";
    QTest::newRow("Ctrl+End, then the window narrower") << "narrower";
    QTest::newRow("Ctrl+End, then the window wider") << "wider";
  }
  void endStandsAtTheBottom() {
    QFETCH(QString, way);
    Reader r("Ending", longEndingBank());
    frmRead* w = r.open();
    platform::LongTextArea* text = w->txtRead;
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    const QString all = w->reviewText();
    QVERIFY(all.endsWith(" - choice B " + QString(CR) + CR));
    QCOMPARE(text->topParagraph(), 0);

    if (way == "Ctrl+End" || way == "narrower" || way == "wider") {
      clickInto(text);
      QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
      if (way != "Ctrl+End") {
        w->resize(w->width() + (way == "wider" ? 300 : -300), w->height());
        QTRY_VERIFY_WITH_TIMEOUT(text->width() != 931, testsupport::kWaitBound);
      }
    } else if (way == "wheel") {
      for (int i = 0; i < 40; ++i) turnWheel(text, -120);
    } else if (way == "bar") {
      dragBarToBottom(barOf(text));
      QCOMPARE(barOf(text)->value(), barOf(text)->maximum());
    } else {
      clickInto(text);
      int presses = 0;
      for (int top = -1; top != text->topParagraph() && presses < 100; ++presses) {
        top = text->topParagraph();
        QTest::keyClick(text, Qt::Key_PageDown);
      }
      for (int i = 0; i < 3; ++i) QTest::keyClick(text, Qt::Key_PageDown);  // at the end already
      QVERIFY(presses > 2);
    }
    QVERIFY(text->topParagraph() > 0);

    const QImage shot = testsupport::shownOnScreen(text);
    const int right = text->width() - barOf(text)->width();
    const int line = text->fontMetrics().lineSpacing();
    // The text's end, the empty line after its last break, on the area's last line.
    const QRect end = text->cursorRect(all.size());
    QVERIFY(!end.isEmpty());
    QVERIFY2(text->height() - end.bottom() <= line + 6, qPrintable(QString::number(end.bottom())));
    // The last words, the end of the last answer, drawn two lines above it,
    // and nothing drawn below them.
    const QRect lastWords = text->cursorRect(all.size() - 4);
    QVERIFY(!lastWords.isEmpty());
    QVERIFY(inkIn(shot, QRect(0, lastWords.top(), right, lastWords.height())) > 0);
    const int lowest = lowestInk(shot, right);
    QVERIFY2(lowest >= lastWords.top() && lowest <= lastWords.bottom() + 2,
             qPrintable(QString("%1 %2").arg(lowest).arg(lastWords.top())));
    // The lines above them, the last question's wrapped over several lines,
    // fill the area from its top (where the first line may be a blank one).
    QVERIFY(inkIn(shot, QRect(0, 0, right, 2 * line + 4)) > 0);
  }

  // A question of 200,000 characters without a blank is shown whole: broken
  // where each line is full, and its last characters are drawn at the end
  // of the text.
  void questionWithoutABlankIsShownWhole() {
    const QString tail = "ENDOFRUN";
    const QString question = QString("abcdefghijklmnopqrstuvwxyz").repeated(200000 / 26 + 1).left(200000 - 8) + tail;
    app::BankContent bank;
    bank.chapters = {"Long"};
    bank.questions.append(testsupport::question("Long", question, ""));
    bank.questions[0].a = bank.questions[0].b = bank.questions[0].c = bank.questions[0].d = "A choice";
    Reader r("Long", bank);
    frmRead* w = r.open();
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    QCOMPARE(w->reviewText(), "1) " + question + " " + CR + CR);
    platform::LongTextArea* text = w->txtRead;
    const int right = text->width() - barOf(text)->width();
    const int line = text->fontMetrics().lineSpacing();
    // The question's first line is full, drawn to near the right edge.
    QImage shot = testsupport::shownOnScreen(text);
    const QRect start = text->cursorRect(3);
    QVERIFY(inkIn(shot, QRect(right - 60, start.top(), 50, start.height())) > 0);

    clickInto(text);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    shot = testsupport::shownOnScreen(text);
    const qsizetype from = w->reviewText().indexOf(tail);
    const QRect first = text->cursorRect(from), last = text->cursorRect(from + tail.size());
    QVERIFY(!first.isEmpty() && !last.isEmpty());
    QCOMPARE(last.top(), first.top());
    QVERIFY(last.x() < right);
    QVERIFY(inkIn(shot, QRect(first.x(), first.top(), last.x() - first.x(), first.height())) > 0);
    // The line above it is full of the question too.
    QVERIFY(inkIn(shot, QRect(right - 60, first.top() - line, 50, line)) > 0);
  }

  // A question of 60,000 characters between short ones: the handle is as
  // long against the bar as the lines on screen against all the text's
  // lines, and stands as far down as the lines above the view; dragged 20
  // pixels from the question's first line it moves the view as many lines
  // into the question as that share of the bar holds, not past it.
  void scrollBarFollowsTheText() {
    Reader r("Mixed", mixedBank());
    frmRead* w = r.open();
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    platform::LongTextArea* text = w->txtRead;
    QScrollBar* bar = barOf(text);
    clickInto(text);
    const int question = questionParagraph(w->reviewText());
    // The text's lines, counted with the Down key: above the question, in
    // it, and on to where the view stops at the text's end.
    const int above = pressUntil(text, Qt::Key_Down, [&] { return text->topParagraph() == question; });
    const int through = pressUntil(text, Qt::Key_Down, [&] { return text->topParagraph() > question; });
    const int lastTop = above + through + pressUntil(text, Qt::Key_Down);
    const int shown = (text->height() - 8) / text->fontMetrics().lineSpacing();
    QVERIFY2(through > 10 * shown, qPrintable(QString::number(through)));
    const double all = lastTop + shown;

    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    const QRect groove = partOf(bar, QStyle::SC_ScrollBarGroove);
    const int grooveRow = groove.bottom() - 3;
    auto [top, bottom] = handleOnScreen(bar, grooveRow);
    const int length = bottom - top + 1;
    const double expected = std::max<double>(groove.height() * shown / all,
                                             bar->style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, bar));
    QVERIFY2(std::abs(length - expected) <= 0.2 * expected + 3,
             qPrintable(QString("handle %1 px, expected %2 of %3").arg(length).arg(expected).arg(groove.height())));
    QVERIFY(top - groove.top() <= 3);

    // At the question's first line, the handle stands the share of the lines above it down.
    pressUntil(text, Qt::Key_Down, [&] { return text->topParagraph() == question; });
    std::tie(top, bottom) = handleOnScreen(bar, grooveRow);
    const double room = groove.height() - length;
    const double down = room * above / lastTop;
    QVERIFY2(std::abs(top - groove.top() - down) <= 0.2 * down + 3,
             qPrintable(QString("handle at %1, expected %2").arg(top - groove.top()).arg(down)));

    // The handle dragged 20 pixels down with the mouse.
    const QImage before = testsupport::shownOnScreen(text);
    const QPoint grip((bar->width()) / 2, (top + bottom) / 2);
    testsupport::dragMouse(bar, grip, grip + QPoint(0, 20));
    QVERIFY(testsupport::shownOnScreen(text) != before);
    const int into = pressUntil(text, Qt::Key_Up, [&] { return text->topParagraph() == question && text->topLine() == 0; });
    QCOMPARE(text->topParagraph(), question);
    const double share = 20 * lastTop / room;
    QVERIFY2(std::abs(into - share) <= 0.25 * share + 2,
             qPrintable(QString("%1 lines into the question, expected %2 of %3").arg(into).arg(share).arg(through)));
  }

  // Parts of a notch add up: four turns of 30 scroll as one notch does, and
  // so do the pixels a touchpad sends, a few at a time, for as many lines;
  // turned back, they bring the view back.
  void wheelScrollsByPartsOfANotch_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("pixels");
    QTest::newRow("parts of a notch") << 30 << 0;
    QTest::newRow("pixels of a touchpad") << 4 << 5;
  }
  void wheelScrollsByPartsOfANotch() {
    QFETCH(int, angle);
    QFETCH(int, pixels);
    Reader r("Mixed", mixedBank());
    frmRead* w = r.open();
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    platform::LongTextArea* text = w->txtRead;
    clickInto(text);
    // Into the long question, where each line is one of many.
    const int question = questionParagraph(w->reviewText());
    pressUntil(text, Qt::Key_Down, [&] { return text->topParagraph() == question && text->topLine() == 20; });
    const QImage start = testsupport::shownOnScreen(text);
    const auto from = topOf(text);
    // Nothing of the line above the view shows above its top line.
    const int top = text->cursorRect(text->positionAt(QPoint(6, 6))).top();
    QVERIFY(top > 0);
    QCOMPARE(inkIn(start, QRect(0, 0, text->width() - barOf(text)->width(), top)), 0);
    turnWheel(text, -120);
    const QImage notch = testsupport::shownOnScreen(text);
    QVERIFY(notch != start);
    const int lines = pressUntil(text, Qt::Key_Up, [&] { return topOf(text) == from; });
    QCOMPARE(lines, QApplication::wheelScrollLines());
    QVERIFY(testsupport::shownOnScreen(text) == start);

    // The same turn in parts: by a quarter of a notch, or by pixels.
    const int pieces = pixels ? lines * text->fontMetrics().lineSpacing() / pixels : 120 / angle;
    const int rest = pixels ? lines * text->fontMetrics().lineSpacing() % pixels : 0;
    for (int i = 0; i < pieces; ++i) turnWheel(text, -angle, -pixels);
    if (rest) turnWheel(text, -angle, -rest);
    QVERIFY(testsupport::shownOnScreen(text) == notch);
    // Over the scroll bar too, and back up.
    for (int i = 0; i < pieces; ++i) turnWheel(barOf(text), angle, pixels);
    if (rest) turnWheel(barOf(text), angle, rest);
    QVERIFY(testsupport::shownOnScreen(text) == start);
  }

  // Half-way down the window, near the end of the long question, the window
  // made narrower and then wider again: the line holding the character that
  // was at the top of the view stands at the top again, so the question's
  // last words stay on screen, painted, and its first line does not come back.
  void widthChangeKeepsThePlace() {
    Reader r("Mixed", mixedBank());
    frmRead* w = r.open();
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    platform::LongTextArea* text = w->txtRead;
    clickInto(text);
    const QString all = w->reviewText();
    const qsizetype end = all.indexOf("ENDQ"), start = all.indexOf("w00001");
    // Down until the question's last words stand in the upper third of the view.
    pressUntil(text, Qt::Key_Down, [&] {
      const QRect r = text->cursorRect(end);
      return !r.isEmpty() && r.top() < text->height() / 3;
    });
    QVERIFY(text->topParagraph() == questionParagraph(all) && text->topLine() > 0);
    const qsizetype atTop = text->positionAt(QPoint(6, 6));
    const int line = text->fontMetrics().lineSpacing();
    for (const int change : {-250, 150, 100}) {
      const int width = text->width();
      w->resize(w->width() + change, w->height());
      QTRY_VERIFY_WITH_TIMEOUT(text->width() != width, testsupport::kWaitBound);
      const QString step = QString("after a change of %1").arg(change);
      const QImage shot = testsupport::shownOnScreen(text);
      // The character that was at the top is on the top line.
      const QRect kept = text->cursorRect(atTop);
      QVERIFY2(!kept.isEmpty() && kept.top() < line, qPrintable(step));
      QVERIFY2(inkIn(shot, QRect(0, 0, kept.x() + 40, line)) > 0, qPrintable(step));
      // The question's end is painted; its first line is not on screen.
      const QRect last = text->cursorRect(end), after = text->cursorRect(end + 4);
      QVERIFY2(!last.isEmpty() && !after.isEmpty(), qPrintable(step));
      QVERIFY2(inkIn(shot, QRect(last.x(), last.top(), after.x() - last.x(), last.height())) > 0, qPrintable(step));
      QVERIFY2(text->cursorRect(start).isEmpty(), qPrintable(step));
    }
  }
};

QUORVANE_TEST(ReviewTextViewTest)
#include "text_view_tests.moc"
