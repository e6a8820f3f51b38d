// The text area for long texts: the text comes back exactly as appended,
// its paragraphs split at every kind of line break (also one split over two
// pieces), and the view moves by lines, within a tall paragraph too. Its
// text is selected with the mouse and the keys and copied as a read-only
// text area's is, over a text of any length, and the words on screen that
// the dictionary does not hold are underlined in red as they come into view.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "platform/LongTextArea.h"
#include "support/Mouse.h"
#include "support/RealSpelling.h"
#include "support/Screen.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

using platform::LongTextArea;

namespace {
const QString kText = "The first paragraph\rof a short text,\r\nthen a blank line:\r\rand the last one.";

// The text as the clipboard gets it: each line break a line feed.
QString copied(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

using testsupport::pointOf;
void drag(LongTextArea& area, qsizetype from, qsizetype to) {
  testsupport::dragMouse(&area, pointOf(area, from), pointOf(area, to));
}
void click(LongTextArea& area, qsizetype at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::mouseClick(&area, Qt::LeftButton, modifiers, pointOf(area, at));
}

QAction* entry(QMenu& menu, const QString& name) {
  for (QAction* a : menu.actions())
    if (a->text().section('\t', 0, 0).remove('&') == name) return a;
  return nullptr;
}

std::unique_ptr<LongTextArea> shownArea(const QString& text, QSize size = {320, 200}) {
  auto area = std::make_unique<LongTextArea>();
  area->resize(size);
  area->append(text);
  area->show();
  area->activateWindow();
  area->setFocus();
  return area;
}

// The box of the line a position is on, the whole width of the area.
QRect lineBox(LongTextArea& area, qsizetype position) {
  const QRect r = area.cursorRect(position);
  return QRect(0, r.top(), area.width(), r.height() + 2);
}
}  // namespace

class LongTextAreaTests : public QObject {
  Q_OBJECT
 private slots:
  void paragraphs_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("carriage returns") << QStringList{"a \r\rb"} << QStringList{"a ", "", "b"};
    QTest::newRow("line feeds") << QStringList{"a\nb\n"} << QStringList{"a", "b", ""};
    QTest::newRow("both") << QStringList{"a\r\nb"} << QStringList{"a", "b"};
    QTest::newRow("both, over two pieces") << QStringList{"a\r", "\nb"} << QStringList{"a", "b"};
    QTest::newRow("a paragraph over two pieces") << QStringList{"ab", "c\rd", "", "e"} << QStringList{"abc", "de"};
    QTest::newRow("empty") << QStringList{} << QStringList{""};
  }
  void paragraphs() {
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, paragraphs);
    platform::LongTextArea area;
    area.append("stale\r");
    area.clear();
    for (const QString& piece : pieces) area.append(piece);
    QCOMPARE(area.text(), pieces.join(QString()));
    QStringList shown;
    for (int i = 0; i < area.paragraphCount(); ++i) shown << area.paragraph(i);
    QCOMPARE(shown, paragraphs);
  }

  // Lines down go through a paragraph taller than the area line by line,
  // then on to the next paragraph; lines up come back the same way. Down
  // goes no further than where the last line stands at the bottom.
  void scrollsByLines() {
    platform::LongTextArea area;
    area.resize(120, 60);
    QStringList words;
    for (int i = 0; i < 60; ++i) words << "word";
    area.append(words.join(' ') + "\rnext\rand\rthe\rlast");
    area.show();
    QCOMPARE(area.paragraphCount(), 5);
    area.scrollLines(1);
    QCOMPARE(area.topParagraph(), 0);
    QCOMPARE(area.topLine(), 1);
    int lines = 1;
    while (area.topParagraph() == 0 && lines < 100) area.scrollLines(1), ++lines;
    QVERIFY(lines > 2);
    QCOMPARE(area.topParagraph(), 1);
    QCOMPARE(area.topLine(), 0);
    area.scrollLines(-1);
    QCOMPARE(area.topParagraph(), 0);
    QCOMPARE(area.topLine(), lines - 1);
    area.scrollLines(1000);
    const int top = area.topParagraph();
    QVERIFY2(top > 1 && top < 4, qPrintable(QString::number(top)));
    const QRect end = area.cursorRect(area.size());
    QVERIFY(!end.isEmpty());
    QVERIFY(end.bottom() > area.height() - area.fontMetrics().lineSpacing() - 8);
    area.scrollLines(1);
    QCOMPARE(area.topParagraph(), top);
    area.scrollLines(-1);
    QCOMPARE(area.topParagraph(), top - 1);
    area.scrollToTop();
    QCOMPARE(area.topParagraph(), 0);
    QCOMPARE(area.topLine(), 0);
  }

  // A change of width keeps the place: the line holding the character at
  // the top of the view comes to the top again, through a narrowing and a
  // widening; a view at the end of the text keeps its last line at the
  // bottom, painted there.
  void widthChangeKeepsThePlace_data() {
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("in the middle") << false;
    QTest::newRow("at the end") << true;
  }
  void widthChangeKeepsThePlace() {
    QFETCH(bool, atEnd);
    testsupport::TestEnv env;
    QStringList words;
    for (int i = 0; i < 3000; ++i) words << QString("word%1").arg(i);
    const QString text = "A first line.\r" + words.join(' ') + "\rThe last line.";
    auto area = shownArea(text, {360, 200});
    const int line = area->fontMetrics().lineSpacing();
    if (atEnd)
      QTest::keyClick(area.get(), Qt::Key_End, Qt::ControlModifier);
    else
      area->scrollLines(300);
    const qsizetype atTop = area->positionAt(QPoint(6, 6));
    for (const int width : {240, 420, 360}) {
      area->resize(width, 200);
      const QImage shot = testsupport::shownOnScreen(area.get());
      const QString step = QString("at a width of %1").arg(width);
      if (atEnd) {
        const QRect last = area->cursorRect(text.size());
        QVERIFY2(!last.isEmpty() && last.bottom() > area->height() - line - 8, qPrintable(step));
        QVERIFY2(testsupport::inkIn(shot, QRect(0, last.top(), last.x(), last.height())) > 0, qPrintable(step));
      } else {
        const QRect kept = area->cursorRect(atTop);
        QVERIFY2(!kept.isEmpty() && kept.top() < line, qPrintable(step));
        QVERIFY2(testsupport::inkIn(shot, QRect(0, 0, area->width() - 20, line)) > 0, qPrintable(step));
      }
    }
  }

  // Dragging the mouse selects exactly the text between where it was
  // pressed and where it was let go, either way and across paragraphs and
  // their breaks of every kind; Ctrl+C copies it with line feeds.
  void dragSelectsAndCtrlCCopies_data() {
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<qsizetype>("to");
    const qsizetype second = kText.indexOf("of a"), blank = kText.indexOf("then"), last = kText.indexOf("and");
    QTest::newRow("within a paragraph") << qsizetype(4) << qsizetype(9);
    QTest::newRow("across paragraphs") << qsizetype(10) << last + 3;
    QTest::newRow("backwards") << last + 7 << second + 2;
    QTest::newRow("over a carriage return and line feed") << second + 5 << blank + 4;
  }
  void dragSelectsAndCtrlCCopies() {
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, to);
    testsupport::TestEnv env;
    auto area = shownArea(kText);
    drag(*area, from, to);
    const QString between = kText.mid(std::min(from, to), std::abs(to - from));
    QCOMPARE(area->selectedText(), between);
    QTest::keyClick(area.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(env.clipboard->content, copied(between));
    QCOMPARE(area->text(), kText);
  }

  // A double-click takes the word under the mouse; a shift-click then
  // stretches the selection from that word to where it clicks; a plain
  // click leaves nothing selected.
  void doubleClickTakesAWordAndShiftClickExtends() {
    testsupport::TestEnv env;
    auto area = shownArea(kText);
    const qsizetype word = kText.indexOf("paragraph");
    QTest::mouseDClick(area.get(), Qt::LeftButton, Qt::NoModifier, pointOf(*area, word + 3));
    QCOMPARE(area->selectedText(), "paragraph");
    const qsizetype end = kText.indexOf("short") + 5;
    click(*area, end, Qt::ShiftModifier);
    QCOMPARE(area->selectedText(), kText.mid(word, end - word));
    click(*area, 2);
    QCOMPARE(area->selectedText(), "");
  }

  // The shifted keys stretch the selection from where the mouse clicked: by
  // a character, to the line below, to the ends of a line and of the text;
  // the unshifted keys only scroll, and typing changes nothing.
  void keysSelect() {
    testsupport::TestEnv env;
    auto area = shownArea(kText);
    const qsizetype start = kText.indexOf("first");
    click(*area, start);
    QCOMPARE(area->selectionStart(), start);
    for (int i = 0; i < 3; ++i) QTest::keyClick(area.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(area->selectedText(), "fir");
    QTest::keyClick(area.get(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(area->selectedText(), "fi");
    QTest::keyClick(area.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(area->selectedText(), "first paragraph");
    QTest::keyClick(area.get(), Qt::Key_Right, Qt::ShiftModifier);  // over the line break
    QTest::keyClick(area.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(area->selectedText(), "first paragraph\rof a short text,\r\n");
    QTest::keyClick(area.get(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(area.get(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(area->selectedText(), "first paragraph\r");
    QTest::keyClick(area.get(), Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(area->selectedText(), kText.mid(start));
    QTest::keyClick(area.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(env.clipboard->content, copied(kText.mid(start)));
    QTest::keyClick(area.get(), Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(area->selectedText(), kText.left(start));

    QTest::keyClicks(area.get(), "typed");
    QTest::keyClick(area.get(), Qt::Key_Return);
    QTest::keyClick(area.get(), Qt::Key_Delete);
    QCOMPARE(area->text(), kText);
  }

  // The keys keep the end of the selection on screen: down a page at a time
  // the view follows it through a text taller than the area.
  void keyboardSelectionScrollsAlong() {
    testsupport::TestEnv env;
    QString text;
    for (int i = 0; i < 200; ++i) text += QString("Line %1\r").arg(i);
    auto area = shownArea(text, {200, 100});
    click(*area, 0);
    for (int i = 0; i < 5; ++i) QTest::keyClick(area.get(), Qt::Key_PageDown, Qt::ShiftModifier);
    QVERIFY(area->topParagraph() > 0);
    QVERIFY(!area->cursorRect(area->selectionEnd()).isEmpty());
    QVERIFY(area->selectedText().endsWith("\r"));
    const int lines = area->selectedText().count('\r');
    QVERIFY2(lines > 10, qPrintable(QString::number(lines)));
    QTest::keyClick(area.get(), Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(!area->cursorRect(text.size()).isEmpty());
    QCOMPARE(area->selectedText(), text);
  }

  // The context menu copies the selection and selects all; Copy is there
  // but off while nothing is selected.
  void contextMenuCopiesAndSelectsAll() {
    testsupport::TestEnv env;
    auto area = shownArea(kText);
    std::unique_ptr<QMenu> menu = area->contextMenu();
    QVERIFY(entry(*menu, "Copy") && entry(*menu, "Select All"));
    QVERIFY(!entry(*menu, "Copy")->isEnabled());
    entry(*menu, "Select All")->trigger();
    menu = area->contextMenu();
    QVERIFY(entry(*menu, "Copy")->isEnabled());
    entry(*menu, "Copy")->trigger();
    QCOMPARE(env.clipboard->content, copied(kText));
    QStringList names;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) names << a->text().section('\t', 0, 0).remove('&');
    QCOMPARE(names, QStringList({"Copy", "Select All"}));
  }

  // Ctrl+A over a text of 100,000 paragraphs selects it all at once; the
  // selection is painted where the view stands, at the top and at the end,
  // and Ctrl+C copies the whole text.
  void selectAllOverALargeText() {
    testsupport::TestEnv env;
    QString text;
    for (int i = 0; i < 100000; ++i) text += QString("Paragraph %1 of a large text.\r").arg(i);
    auto area = shownArea(text);
    const auto highlighted = [&] {
      const QImage shot = area->grab().toImage();
      const QColor highlight = area->palette().color(QPalette::Highlight);
      int n = 0;
      const int firstLine = area->cursorRect(area->positionAt(QPoint(10, 10))).center().y();
      for (int x = 0; x < 100; ++x) n += shot.pixelColor(x, firstLine) == highlight;
      return n;
    };
    QCOMPARE(highlighted(), 0);
    QTest::keyClick(area.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(area->selectionStart(), 0);
    QCOMPARE(area->selectionEnd(), text.size());
    QVERIFY(highlighted() > 0);
    QTest::keyClick(area.get(), Qt::Key_End);
    QVERIFY(area->topParagraph() > 100000 - 20);
    QVERIFY(!area->cursorRect(text.size()).isEmpty());  // the empty paragraph after the last break
    QVERIFY(highlighted() > 0);
    QTest::keyClick(area.get(), Qt::Key_PageUp);
    QVERIFY(highlighted() > 0);
    QTest::keyClick(area.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(env.clipboard->content.size(), text.size());
    QCOMPARE(env.clipboard->content, copied(text));
  }

  // A run of letters far longer than a line, with no place to break it, is
  // broken where each line is full; the words after it wrap at their ends
  // as words do, none broken in two, the first of them on the run's last
  // line when it fits there (runs of a few lengths, so that it does).
  void longRunIsBrokenWhereTheLineIsFull() {
    testsupport::TestEnv env;
    QStringList after;
    for (int i = 0; i < 40; ++i) after << QString("word%1").arg(i);
    int shared = 0;
    for (int length = 900; length < 940; length += 5) {
      const QString run = QString("abcdefghijklmnopqrstuvwxyz").repeated(40).left(length);
      const QString text = "Before the run " + run + " " + after.join(' ');
      auto area = shownArea(text, {320, 400});
      const int right = area->width() - area->findChild<QWidget*>()->width();
      const int runStart = int(text.indexOf(run));
      int lines = 1;
      for (int i = runStart; i < runStart + run.size(); ++i) {
        const QRect r = area->cursorRect(i);
        QVERIFY2(!r.isEmpty() && r.x() < right, qPrintable(QString::number(i)));
        lines += r.top() != area->cursorRect(i + 1).top();
      }
      QVERIFY2(lines > 5, qPrintable(QString::number(lines)));
      const qsizetype first = text.indexOf("word0");
      const QRect runEnd = area->cursorRect(first - 1);
      const bool fits = runEnd.x() + area->fontMetrics().horizontalAdvance(" word0") < right - 8;
      if (fits) {
        QCOMPARE(area->cursorRect(first).top(), runEnd.top());
        ++shared;
      }
      for (const QString& word : after) {
        const qsizetype at = text.indexOf(word + (word == after.last() ? "" : " "));
        QVERIFY2(area->cursorRect(at).top() == area->cursorRect(at + word.size() - 1).top(), qPrintable(word));
      }
    }
    QVERIFY(shared > 0);
  }

  // With spell checking on, a word on screen that the dictionary does not
  // hold is underlined in red and a known one is not; the text stays as it
  // is. Off, nothing is marked. A changed text is marked as it now reads.
  void misspelledWordsOnScreenAreMarked() {
    testsupport::TestEnv env;
    testsupport::installRealSpelling(env);
    const QString text = "The hert beats.\r\rThe heart beats.";
    auto area = shownArea(text);
    const QRect wrong = lineBox(*area, 0), right = lineBox(*area, text.indexOf("heart"));
    QCOMPARE(testsupport::redPixels(area->grab().toImage(), wrong), 0);
    area->setSpellChecking(true);
    const QImage shot = area->grab().toImage();
    QVERIFY(testsupport::redPixels(shot, wrong) > 0);
    QCOMPARE(testsupport::redPixels(shot, right), 0);
    // The red is under the misspelled word alone.
    const int from = area->cursorRect(text.indexOf("hert")).x(), to = area->cursorRect(text.indexOf(" beats")).x();
    QCOMPARE(testsupport::redPixels(shot, QRect(from - 1, wrong.top(), to - from + 3, wrong.height())),
             testsupport::redPixels(shot, wrong));
    QCOMPARE(area->text(), text);

    // A new text is checked anew, and so is a paragraph that grows.
    area->setText("The heart beats.\r\rThe hert beats.");
    QCOMPARE(testsupport::redPixels(area->grab().toImage(), wrong), 0);
    QVERIFY(testsupport::redPixels(area->grab().toImage(), right) > 0);
    area->setText("The hea");
    QVERIFY(testsupport::redPixels(area->grab().toImage(), wrong) > 0);
    area->append("rt beats.");
    QCOMPARE(testsupport::redPixels(area->grab().toImage(), wrong), 0);
  }

  // Within one long paragraph, a misspelled word far down is marked once
  // its line is in view; a run of letters longer than any word is not a
  // word and is not marked. The selection is painted on the lines in view.
  void marksWithinALongParagraph() {
    testsupport::TestEnv env;
    testsupport::installRealSpelling(env);
    QString run;
    while (run.size() < 300) run += "heartbeats";
    QString text = run + " ";
    for (int i = 0; i < 1000; ++i) text += "The heart beats. ";
    text += "The hert beats.";
    auto area = shownArea(text);
    area->setSpellChecking(true);
    QImage shot = testsupport::shownOnScreen(area.get());
    QCOMPARE(testsupport::redPixels(shot, shot.rect()), 0);
    QTest::keyClick(area.get(), Qt::Key_End, Qt::ControlModifier);
    shot = testsupport::shownOnScreen(area.get());
    const qsizetype wrong = text.indexOf("hert");
    QVERIFY(testsupport::redPixels(shot, lineBox(*area, wrong)) > 0);
    QCOMPARE(testsupport::redPixels(shot, QRect(0, 0, area->width(), lineBox(*area, wrong).top())), 0);

    QTest::keyClick(area.get(), Qt::Key_A, Qt::ControlModifier);
    shot = testsupport::shownOnScreen(area.get());
    const QRect last = lineBox(*area, wrong);
    int highlighted = 0;
    for (int x = 0; x < 100; ++x)
      highlighted += shot.pixelColor(x, last.center().y()) == area->palette().color(QPalette::Highlight);
    QVERIFY(highlighted > 0);
  }

  // Only the paragraphs on screen are checked: a misspelled word further
  // down is checked, and marked, once it is scrolled into view.
  void marksComeWithParagraphsScrolledIntoView() {
    testsupport::TestEnv env;
    auto spelling = testsupport::installRealSpelling(env);
    QString text;
    for (int i = 0; i < 300; ++i) text += i == 250 ? "The hert beats.\r" : "The heart beats.\r";
    auto area = shownArea(text);
    area->setSpellChecking(true);
    QImage shot = area->grab().toImage();
    QVERIFY(!spelling->checked.isEmpty());
    QVERIFY(!spelling->checked.contains("hert"));
    QVERIFY2(spelling->checked.size() < 3 * 50, qPrintable(QString::number(spelling->checked.size())));
    QCOMPARE(testsupport::redPixels(shot, shot.rect()), 0);
    area->scrollLines(250);
    shot = area->grab().toImage();
    QVERIFY(spelling->checked.contains("hert"));
    QVERIFY(testsupport::redPixels(shot, lineBox(*area, text.indexOf("hert"))) > 0);
  }
};

QUORVANE_TEST(LongTextAreaTests)
#include "long_text_area_tests.moc"
