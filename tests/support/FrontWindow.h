#pragma once
// Which window is in front on a desktop, for the tests that check it: a
// failed check names the window in front as this program's Qt sees it and as
// the window manager sees it, so that a failure seen once tells why.
//   VERIFY_IN_FRONT(window);   // fails (and returns) naming what is in front
#include <QObject>
#include <QProcess>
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
// focus and is the top-level window at its own centre, and is still so once
// the window manager has done what it was doing (windowManagerAnswers), so
// that no late step of the window manager's takes it away after the check.
// When it is not, the test fails at the caller's file and line with a
// message that says which of these did not hold and names what is in front;
// returns whether it held.
bool checkInFront(QWidget* window, const char* file, int line);

// The X window id of a window of this program, as the window manager names
// it ("0x4a00007").
QString xWindowOf(const QWidget* window);

// Another program's window on the desktop, xev's titled "Another program",
// small in the top left corner, for as long as the object lives.
class AnotherProgram {
 public:
  AnotherProgram();
  ~AnotherProgram();
  // Its X window id once the window manager lists it; empty when it did not
  // come within 10 s.
  const QString& window() const { return window_; }

 private:
  QProcess process_;
  QString window_;
};

// Asks the window manager to activate the window as a taskbar does when the
// user picks it there.
void activateAsTheTaskbarDoes(const QString& xWindow);

// Sends the window the event the X server sends a window that the keyboard
// leaves for a window of another client, though the keyboard stays: Qt,
// hearing of no window of the program taking it next, tells 0.4 s later that
// the program lost its focus, as it tells late of a box's going.
void sendFocusOut(const QString& xWindow);
// Sends the window the event the X server sends a window that the keyboard
// comes to from a window of another client, though the keyboard stays where
// it is: Qt counts that window as its focus window at once.
void sendFocusIn(const QString& xWindow);

// Whether Qt told that the program lost its focus window
// (focusWindowChanged(nullptr)), from the object's making on.
class LostFocusHeard {
 public:
  LostFocusHeard();
  // Waits up to 10 s until Qt has told it; when it has not, the test fails
  // at the caller's file and line. Returns whether it told.
  bool check(const char* file, int line);

 private:
  QObject watch_;
  bool heard_ = false;
};

// Whether the X server has the keyboard (the input focus) on the X window
// now.
bool holdsTheKeyboard(const QString& xWindow);
// Waits up to 10 s until the X server has the keyboard on the X window,
// taking in none of the program's events meanwhile: what the program does
// next comes after it there. Returns whether it came.
bool waitUntilHoldsTheKeyboard(const QString& xWindow);

// Asks the window manager something of the window (to take off a state it
// does not have) and waits up to 10 s for the answer, the window's state set
// anew on the window. The window
// manager answers in turn, once it has done all it was asked or told before
// (a window shown, activated, closed, the keyboard given back), so by then
// the X server has sent every event that work caused. For a window of this
// program the answer is awaited in Qt's own stream of X events: Qt has then
// also taken in every one of those events (the keyboard leaving a window and
// coming to one among them). Returns whether the answer came.
bool windowManagerAnswers(const QWidget* window);
bool windowManagerAnswers(const QString& xWindow);

// Waits until every word of the keyboard's moves that Qt owed the program
// has come, and what the program asked on it is done: the window manager has
// answered about the window (windowManagerAnswers), so Qt has taken in every
// move of the keyboard; then Qt's wait before it tells that the program lost
// its focus (0.4 s after the keyboard left a window of the program, or a box
// holding it went, with no window of the program taking it) has passed; and
// the window manager has answered again. Returns whether all came, each
// within 10 s.
bool focusWordsHeard(const QWidget* window);

// Waits up to 10 s until the keyboard rests on this program's active window:
// the window manager has done its work (windowManagerAnswers), the X server
// has the input focus on that window and Qt, having taken in every change of
// the focus, still has it active. A key pressed on the desktop's keyboard
// then reaches that window after every change of focus, so Qt gives it to
// the window's focus widget, and through the input method when the widget
// takes one: Qt told the input method of that widget when it got the focus,
// ahead of any key. When it does not rest there, the test fails at the
// caller's file and line naming what is in front; returns whether it rests.
bool checkKeyboardRests(const char* file, int line);

// Waits up to 10 s until the X window, as the window manager and the X server
// see it, holds the keyboard (the input focus), is the active window and lies
// on top of every window, also once the window manager has answered about it
// (windowManagerAnswers). When it does not, the test fails at the caller's
// file and line naming what is in front; returns whether it held.
bool checkHoldsTheKeyboard(const QString& xWindow, const char* file, int line);

}  // namespace testsupport

#define VERIFY_HOLDS_THE_KEYBOARD(xWindow)                                     \
  do {                                                                         \
    if (!testsupport::checkHoldsTheKeyboard((xWindow), __FILE__, __LINE__))    \
      return;                                                                  \
  } while (false)

#define VERIFY_IN_FRONT(window)                                                \
  do {                                                                         \
    if (!testsupport::checkInFront((window), __FILE__, __LINE__)) return;      \
  } while (false)
