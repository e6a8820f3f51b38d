#pragma once
// What a paste or a drop brings into a field, one-line field or text area:
// the characters of the text, less every control character but the tab and
// the line breaks (CR and LF). The others (C0 controls, DEL, the C1 controls
// U+0080 to U+009F) show nothing, or a box, and reach no field. The same
// rule decides the characters of pasted HTML (HtmlText), whose line breaks
// and blanks are read before it.
//
// A one-line field takes the toolkit's paste of every kind through it: the
// paste key, the Edit menu's and the contextual menu's Paste, a middle-click
// paste and a drop; each is one step of undo, as the toolkit's paste is.
// There every line break arrives as one line feed: a carriage return, alone
// or before a line feed, is no character of a one-line field's text.
#include <QClipboard>
#include <QString>
#include <QStringView>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMouseEvent;

namespace platform {

// Whether the character reaches a field when it is pasted or dropped.
bool keptWhenPasted(char32_t c);

// The text less what a paste drops (in time linear in its length).
QString pastedText(QStringView text);

// The same for a one-line field: each CR LF, lone CR and lone LF one LF.
QString pastedLineText(QStringView text);

// Pastes the clipboard's text (or the selection's, from a middle click) into
// the field at its caret, replacing the text selected; a read-only field
// takes nothing.
void paste(QLineEdit& field, QClipboard::Mode mode = QClipboard::Clipboard);

// A key pressed in the field that pastes (Ctrl+V, Shift+Insert ...) pastes
// through the rule and is done with; any other key is left to the field.
bool pastedByKey(QLineEdit& field, QKeyEvent* key);

// A middle-button release that pastes the selection, where the window system
// keeps one, pastes through the rule and is done with.
bool pastedByMiddleClick(QLineEdit& field, QMouseEvent* release);

// The Paste of the field's contextual menu pastes through the rule.
void pasteThroughRule(QMenu& menu, QLineEdit& field);

}  // namespace platform
