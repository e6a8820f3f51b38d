#pragma once
// The desktop's mouse for the tests that drag out of a window with it: a
// command to xdotool, the pointer moved to a point, the drag's loop told,
// and where a text position of an area stands on the desktop.
#include <QPoint>
#include <QString>
#include <QTextCursor>
#include <QThread>

#include "platform/Controls.h"
#include "support/FrontWindow.h"

namespace contentstest {

// An xdotool command, its words split at blanks ("mousedown 1").
inline void desktop(const QString& command) { testsupport::desktopTool("xdotool", command.split(' ')); }

inline QString xy(const QPoint& p) { return QString("%1 %2").arg(p.x()).arg(p.y()); }

// The pointer moved to the point, once it is there.
inline void mouseTo(const QPoint& p) { desktop("mousemove --sync " + xy(p)); }

// A drag runs its own loop, the only one nested in the test's waits. Only
// what runs inside that loop (a timer's look) can see it: a line of the test
// function itself runs once every loop nested in its wait has returned.
inline bool dragging() { return QThread::currentThread()->loopLevel() > 0; }

// Where a caret before the character at the position stands in the area,
// half-way down its line, on the desktop.
inline QPoint placeOf(platform::TextArea* area, int position) {
  QTextCursor c(area->document());
  c.setPosition(position);
  return area->viewport()->mapToGlobal(area->cursorRect(c).center());
}

}  // namespace contentstest
