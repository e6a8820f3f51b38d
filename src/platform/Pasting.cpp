#include "platform/Pasting.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace platform {

bool keptWhenPasted(char32_t c) {
  if (c == u'\t' || c == u'\n' || c == u'\r') return true;
  return !(c < 0x20 || (c >= 0x7F && c <= 0x9F));
}

QString pastedText(QStringView text) {
  // (Each is a unit of UTF-16 of its own: a surrogate is never one.)
  QString out(text.size(), Qt::Uninitialized);
  const QChar* end = std::remove_copy_if(text.begin(), text.end(), out.data(),
                                         [](QChar c) { return !keptWhenPasted(c.unicode()); });
  out.truncate(end - out.constData());
  return out;
}

QString pastedLineText(QStringView text) {
  QString out = pastedText(text);
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

namespace {
// The toolkit's one-line field ends a step of undo where the caret moves: a
// move there and back ends the step before (the typing that came first) or
// after (the typing that comes next) as its paste does. A selection ends the
// step before it already; an empty field has nothing to join.
void endUndoStep(QLineEdit& field) {
  if (field.hasSelectedText()) return;
  const int at = field.cursorPosition();
  const int aside = at < field.text().size() ? at + 1 : at - 1;
  if (aside < 0) return;
  field.setCursorPosition(aside);
  field.setCursorPosition(at);
}
}  // namespace

void paste(QLineEdit& field, QClipboard::Mode mode) {
  if (field.isReadOnly()) return;
  const QString text = QGuiApplication::clipboard()->text(mode);
  const QString kept = pastedLineText(text);
  // (Control characters alone bring nothing and change nothing; an empty
  // clipboard replaces the text selected with nothing, as the toolkit's
  // paste does.)
  if (kept.isEmpty() && !(text.isEmpty() && field.hasSelectedText())) return;
  endUndoStep(field);
  field.insert(kept);
  endUndoStep(field);
}

bool pastedByKey(QLineEdit& field, QKeyEvent* key) {
  if (!key->matches(QKeySequence::Paste)) return false;
  // Ctrl+Shift+Insert pastes the selection where the window system keeps one.
  const bool selection =
      key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  paste(field, selection ? QClipboard::Selection : QClipboard::Clipboard);
  key->accept();
  return true;
}

bool pastedByMiddleClick(QLineEdit& field, QMouseEvent* release) {
  if (release->button() != Qt::MiddleButton || field.isReadOnly() ||
      !QGuiApplication::clipboard()->supportsSelection())
    return false;
  // (The press put the caret where the button went down.)
  field.deselect();
  paste(field, QClipboard::Selection);
  release->accept();
  return true;
}

// (The entry the toolkit connects to the field's paste, however it names it.)
void pasteThroughRule(QMenu& menu, QLineEdit& field) {
  for (QAction* entry : menu.actions())
    if (QObject::disconnect(entry, SIGNAL(triggered()), &field, SLOT(paste())) ||
        QObject::disconnect(entry, &QAction::triggered, &field, &QLineEdit::paste))
      QObject::connect(entry, &QAction::triggered, &field, [&field] { paste(field); });
}

}  // namespace platform
