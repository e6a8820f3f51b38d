// The review text as the user moves through it: Ctrl+End, the scroll bar
// dragged to its bottom and Page Down at the end each show the text's last
// lines at the bottom of the area, the area filled above them; and a
// question of any length without a blank is shown whole, broken where each
// line is full, down to its last characters.
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "ReaderFixture.h"
#include "support/Mouse.h"
#include "support/Screen.h"
#include "support/TestMain.h"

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

bool isInk(QColor c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }

// The text drawn in a box of the picture: its dark pixels.
int inkIn(const QImage& shot, const QRect& box) {
  int n = 0;
  const QRect inside = box & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) n += isInk(shot.pixelColor(x, y));
  return n;
}

// The lowest row of the picture, left of the scroll bar, with text drawn on it.
int lowestInk(const QImage& shot, int right) {
  for (int y = shot.height() - 1; y >= 0; --y)
    if (inkIn(shot, QRect(0, y, right, 1)) > 0) return y;
  return -1;
}

QScrollBar* barOf(platform::LongTextArea* text) { return text->findChild<QScrollBar*>(); }

// Drags the scroll bar's slider with the mouse to below the bar's end.
void dragBarToBottom(QScrollBar* bar) {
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
  const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
  testsupport::dragMouse(bar, slider.center(), QPoint(slider.center().x(), bar->height() + 40));
}

// Clicks into the text, as the user does before its keys work there.
void clickInto(platform::LongTextArea* text) { QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, {20, 20}); }
}  // namespace

class ReviewTextViewTest : public QObject {
  Q_OBJECT
 private slots:
  void endStandsAtTheBottom_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+End") << "Ctrl+End";
    QTest::newRow("scroll bar dragged to the bottom") << "bar";
    QTest::newRow("Page Down at the end") << "Page Down";
  }
  void endStandsAtTheBottom() {
    QFETCH(QString, way);
    Reader r("Ending", longEndingBank());
    frmRead* w = r.open();
    platform::LongTextArea* text = w->txtRead;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString all = w->reviewText();
    QVERIFY(all.endsWith(" - choice B " + QString(CR) + CR));
    QCOMPARE(text->topParagraph(), 0);

    if (way == "Ctrl+End") {
      clickInto(text);
      QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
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
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), 30000);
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
};

QUORVANE_TEST(ReviewTextViewTest)
#include "text_view_tests.moc"
