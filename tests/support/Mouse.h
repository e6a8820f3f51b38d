#pragma once
// A drag with the left mouse button, as the user makes it: pressed at one
// point of a widget, moved to another with the button held, let go there.
// Clicks and double-clicks on the rows of a list box. Text dropped on a
// widget, and an entry of its contextual menu picked. And where in a long
// text area a text position is, to aim the mouse at.
#include <QPoint>
#include <QString>

class QWidget;
namespace platform {
class ListBox;
class LongTextArea;
}

namespace testsupport {

void dragMouse(QWidget* widget, QPoint from, QPoint to);
// Text dragged in from another program onto a point of the widget (of a text
// area, its viewport) and let go there, to be copied; true when the widget
// took the drop.
bool dropText(QWidget* widget, QPoint at, const QString& text);
// A right-click at a point of the widget, then a click on the entry of the
// contextual menu it shows (named without its mnemonic and shortcut); false
// when no menu shows or it has no such entry enabled.
bool pickFromContextMenu(QWidget* widget, QPoint at, const QString& entry);

// The centre of a row of the list, scrolled into view, in its viewport.
QPoint rowCentre(platform::ListBox* list, int row);
// A click on the row (its selection runs the list's Change handler).
void clickRow(platform::ListBox* list, int row);
// A double-click at a point of the list's viewport: press and release (the
// first click), then the double-click and its release, as the window system
// delivers them.
void doubleClickAt(platform::ListBox* list, QPoint at);
void doubleClickRow(platform::ListBox* list, int row);
// Where a caret before the character at the position stands, half-way down
// its line (the test fails when the position is not on screen).
QPoint pointOf(platform::LongTextArea& area, qsizetype position);

}  // namespace testsupport
