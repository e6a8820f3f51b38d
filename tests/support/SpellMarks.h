#pragma once
// What a user sees of the spelling marks: the words drawn with the red wavy
// underline, what the screen shows of them, and the entries of a contextual
// menu.
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "platform/Controls.h"
#include "platform/SpellMarker.h"
#include "support/Doubles.h"
#include "support/Screen.h"
#include "support/Waits.h"

namespace testsupport {

// The words the area's marker underlines, in order (none without a marker).
inline QStringList markedWords(const QTextEdit* area) {
  const auto* marker = area->findChild<platform::SpellMarker*>();
  return marker ? marker->markedWords() : QStringList();
}

// How many pixels the area shows in the primary colour (red, green or
// blue): that one strong, the other two faint.
inline int pixelsIn(QTextEdit* area, Qt::GlobalColor primary) {
  const int p = primary == Qt::red ? 0 : primary == Qt::green ? 1 : 2;
  const QImage shown = area->grab().toImage();
  int count = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      const int rgb[] = {c.red(), c.green(), c.blue()};
      count += rgb[p] > 150 && rgb[(p + 1) % 3] < 100 && rgb[(p + 2) % 3] < 100;
    }
  return count;
}

// How many red pixels the area shows (its text being black).
inline int redPixels(QTextEdit* area) { return pixelsIn(area, Qt::red); }

// The box of the viewport under the area's text between two positions of
// one line, down to the wavy line beneath it.
inline QRect lineBox(const QTextEdit* area, int from, int to) {
  QTextCursor c(area->document());
  c.setPosition(from);
  const QRect start = area->cursorRect(c);
  c.setPosition(to);
  const QRect end = area->cursorRect(c);
  return QRect(QPoint(start.left() + 1, start.top()), QPoint(end.left() - 1, start.bottom() + 3));
}

// A click into the area right after its text, as a user clicks into it to
// type: the area takes the focus and the caret stands at the end.
inline void clickAfterText(QTextEdit* area) {
  QTextCursor end(area->document());
  end.movePosition(QTextCursor::End);
  QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->cursorRect(end).center() + QPoint(20, 0));
}

// An input method's composition started in the area and then cancelled,
// or committed with no text: either leaves the text as it was.
inline void endedComposition(QWidget* area, bool committedEmpty = false) {
  QInputMethodEvent start("zh", {});
  QCoreApplication::sendEvent(area, &start);
  QInputMethodEvent end;
  if (committedEmpty) end.setCommitString(QString());
  QCoreApplication::sendEvent(area, &end);
}

// The box of the viewport over the letters of the area's text between two
// positions of one line, above its baseline: the wavy line beneath is not in
// it, so its colour is the letters' own.
inline QRect letterBox(const QTextEdit* area, int from, int to) {
  const QRect box = lineBox(area, from, to);
  QTextCursor c(area->document());
  c.setPosition(from);
  const QTextLine line = c.block().layout()->lineForTextPosition(c.positionInBlock());
  return QRect(box.topLeft(), QSize(box.width(), int(line.ascent())));
}

// How many columns of the box hold a pixel of the colour: clearly red or
// clearly blue (that one strong, the other two well below it), or black.
inline int columnsIn(const QImage& picture, const QRect& box, Qt::GlobalColor colour) {
  const auto is = [colour](const QColor& c) {
    switch (colour) {
      case Qt::red: return c.red() - std::max(c.green(), c.blue()) > 80;
      case Qt::blue: return c.blue() - std::max(c.red(), c.green()) > 80;
      default: return std::max({c.red(), c.green(), c.blue()}) < 70;  // black
    }
  };
  int columns = 0;
  const QRect inside = box & picture.rect();
  for (int x = inside.left(); x <= inside.right(); ++x)
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      if (is(picture.pixelColor(x, y))) {
        ++columns;
        break;
      }
  return columns;
}

// How many columns of the box hold a clearly red pixel.
inline int redColumns(const QImage& picture, const QRect& box) { return columnsIn(picture, box, Qt::red); }

// While it lives, collects the console's warnings of a text cursor set out of
// the text's range; every other message goes on as before.
class CursorWarnings {
 public:
  CursorWarnings() {
    collected().clear();
    previous() = qInstallMessageHandler(collect);
  }
  ~CursorWarnings() { qInstallMessageHandler(previous()); }
  QStringList warnings() const { return collected(); }

 private:
  static QStringList& collected() {
    static QStringList all;
    return all;
  }
  static QtMessageHandler& previous() {
    static QtMessageHandler handler = nullptr;
    return handler;
  }
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("QTextCursor::setPosition"))) collected().append(message);
    else if (previous()) previous()(type, context, message);
  }
};

// The menu's entries as shown ("-" for a separator, "(...)" around a
// disabled entry), the mnemonics and shortcuts left out.
inline QStringList menuEntries(const QMenu& menu) {
  QStringList out;
  for (const QAction* a : menu.actions()) {
    if (a->isSeparator()) {
      out << "-";
      continue;
    }
    const QString name = a->text().section('\t', 0, 0).remove('&');
    out << (a->isEnabled() ? name : "(" + name + ")");
  }
  return out;
}

// Rows of long texts of about 100,000 characters (a column "text") whose
// words are "the", "of" and the misspelled "hart", ending in the line "the
// hart of the Hart of blud" after a line ending in "hart of": one paragraph,
// lines of 60 characters and lines of 12.
inline void addLongTextRows() {
  QTest::addColumn<QString>("text");
  const auto upTo100000 = [](const QString& piece) {
    QString text;
    while (text.size() < 100000) text += piece;
    return text + "the hart of the Hart of blud";
  };
  QTest::newRow("one paragraph") << upTo100000("the hart of ");
  QTest::newRow("lines of 60 characters") << upTo100000("the hart of the hart of the hart of the hart of the hart of\r");
  QTest::newRow("lines of 12 characters") << upTo100000("the hart of\r");
}

// The area shows a text of addLongTextRows() in its colours, its check just
// begun, the word list as slow as on a busy machine (a slice of the check
// takes about 100 ms). The check goes on a slice at a time while the
// program is idle: a key typed at the text's end meanwhile is answered at
// once, long before the check reaches the end, and in the end every
// misspelled word of the last line is red and its other words are not. Learn
// takes the learnt word's red away at once and leaves the other words red;
// the same word in capitals loses its red as the check goes over the text
// again, down to the last line. Neither colouring nor learning is a step of
// the undo history.
inline void colouredToItsEnd(platform::SpellTextArea* area, const QString& text, const FakeSpelling& slow) {
  QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
  // The last line's words, "the hart of the Hart of blud", and the line
  // before's last "hart" (at -8).
  const int line = int(text.size()) - 28;
  const auto redShare = [&](int from, int to) {
    const QRect box = letterBox(area, line + from, line + to);
    return double(redColumns(shownOnScreen(area->viewport()), box)) / box.width();
  };
  const auto red = [&](int from, int to) { return redShare(from, to) > 0.5; };
  const int undoSteps = area->document()->availableUndoSteps();

  // A blank typed now waits in the queue, as the window system's keys do.
  QCoreApplication::postEvent(area, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
  QCoreApplication::postEvent(area, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
  QCoreApplication::processEvents();
  QCOMPARE(area->text(), text + " ");
  QCOMPARE(redShare(-8, -4), 0.0);  // the line before, not reached yet
  QTRY_VERIFY_WITH_TIMEOUT(red(24, 28), testsupport::kWaitBound);
  QVERIFY(red(4, 8));
  QVERIFY(red(16, 20));
  QVERIFY(red(-8, -4));
  const QList<std::pair<int, int>> known = {{0, 3}, {9, 11}, {12, 15}, {21, 23}};  // the, of, the, of
  for (const auto& [from, to] : known) QCOMPARE(redShare(from, to), 0.0);
  QCOMPARE(area->document()->availableUndoSteps(), undoSteps + 1);  // the blank typed

  QTextCursor hart(area->document());
  hart.setPosition(line + 6);
  const std::unique_ptr<QMenu> menu = area->contextMenu(area->cursorRect(hart).center());
  const QList<QAction*> entries = menu->actions();
  const auto learn = std::find_if(entries.begin(), entries.end(), [](QAction* a) { return a->text() == "Learn"; });
  QVERIFY(learn != entries.end());
  (*learn)->trigger();
  QCOMPARE(slow.learned, QStringList{"hart"});
  QCOMPARE(redShare(4, 8), 0.0);
  QVERIFY(red(24, 28));
  QTRY_COMPARE_WITH_TIMEOUT(redShare(16, 20), 0.0, testsupport::kWaitBound);
  QVERIFY(red(24, 28));
  QCOMPARE(area->document()->availableUndoSteps(), undoSteps + 1);
}

}  // namespace testsupport
