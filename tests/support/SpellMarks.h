#pragma once
// What a user sees of the spelling marks: the words drawn with the red wavy
// underline, what the screen shows of them, and the entries of a contextual
// menu.
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "platform/SpellMarker.h"
#include "support/Screen.h"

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

}  // namespace testsupport
