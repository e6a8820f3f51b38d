#pragma once
// An input method's composition as it reaches a field offscreen, where no
// input method runs: the pre-edit sent as one sends it, and where it would
// be drawn past a field's text.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "support/Screen.h"

namespace testsupport {

// What a dead key and the letters after it show while they are composed.
inline const QString kPreedit = QStringLiteral("zh\u00B4");

// A pre-edit as an input method sends it: to the object that has the
// keyboard, underlined, the caret at its end. No event follows it.
inline void compose(const QString& preedit = kPreedit) {
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  QInputMethodEvent composing(preedit, {{QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined},
                                        {QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()}});
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composing);
}

// The caret before the first character of the text a one-line field or a
// text area draws (its coordinates), measured with the field as it is.
inline QRect textStart(QWidget* drawing) {
  if (auto* area = qobject_cast<QTextEdit*>(drawing))
    return area->cursorRect(QTextCursor(area->document())).translated(area->viewport()->mapTo(area, QPoint()));
  auto* line = qobject_cast<QLineEdit*>(drawing);
  const int kept = line->cursorPosition();
  line->setCursorPosition(0);
  const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  line->setCursorPosition(kept);
  return caret;
}

// The box on the text's first line from just past the text (one line,
// starting where textStart found) to the widget's edge: a composition
// drawn at the text's end or inside it puts ink there, the caret at the end
// stands left of it.
inline QRect pastText(QWidget* drawing, const QRect& start, const QString& text) {
  const int end = start.center().x() + QFontMetrics(drawing->font()).horizontalAdvance(text) + 3;
  return QRect(QPoint(end, start.top()), QPoint(drawing->width() - 4, start.bottom()));
}

// The ink the screen shows in that box (pastText) once the events queued so
// far are handled.
inline int inkPast(QWidget* drawing, const QRect& start, const QString& text) {
  return inkIn(shownOnScreen(drawing), pastText(drawing, start, text));
}

}  // namespace testsupport
