#pragma once
// A drag with the left mouse button, as the user makes it: pressed at one
// point of a widget, moved to another with the button held, let go there.
// And where in a long text area a text position is, to aim the mouse at.
#include <QPoint>

class QWidget;
namespace platform {
class LongTextArea;
}

namespace testsupport {

void dragMouse(QWidget* widget, QPoint from, QPoint to);
// Where a caret before the character at the position stands, half-way down
// its line (the test fails when the position is not on screen).
QPoint pointOf(platform::LongTextArea& area, qsizetype position);

}  // namespace testsupport
