#pragma once
// Which window is in front on a desktop, for the tests that check it: a
// failed check names the window in front as this program's Qt sees it and as
// the window manager sees it, so that a failure seen once tells why.
//   VERIFY_IN_FRONT(window);   // fails (and returns) naming what is in front
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// Runs a desktop tool (xprop, xdotool) and returns what it printed, trimmed;
// empty when it could not run, failed or took longer than 20 s.
QString desktopTool(const QString& program, const QStringList& args);

// A widget as a message names it: its class, objectName and window title
// ("frmMain \"frmMain\" titled \"Quiz\""); "none" for no widget.
QString describeWidget(const QWidget* widget);

// What is in front as this program's Qt sees it: the active window, the
// active modal widget, the focus widget, the top-level window at the centre
// of the expected window (when one is given), and every visible top-level
// window with its X window id.
QString frontAsQtSeesIt(const QWidget* expected = nullptr);
// What is in front as the window manager sees it: its active window and its
// stacking of the client windows, top first, each with its X window id,
// WM_NAME and WM_CLASS.
QString frontAsWindowManagerSeesIt();
// Both, one per line.
QString frontWindows(const QWidget* expected = nullptr);

// Waits up to 10 s until the window is the active one, holds the keyboard
// focus and is the top-level window at its own centre. When it is not, the
// test fails at the caller's file and line with a message that says which of
// these did not hold and names what is in front; returns whether it held.
bool checkInFront(QWidget* window, const char* file, int line);

}  // namespace testsupport

#define VERIFY_IN_FRONT(window)                                                \
  do {                                                                         \
    if (!testsupport::checkInFront((window), __FILE__, __LINE__)) return;      \
  } while (false)
