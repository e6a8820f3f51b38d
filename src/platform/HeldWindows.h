#pragma once
// A window closed while a loop nested in the main event loop runs: a box, a
// dialog, a contextual menu, a printout letting events run, or one of the
// toolkit's own loops, such as a drag (the window manager closes a window
// with Alt+F4 while Qt's drag loop holds the mouse). The handler that asked,
// or the toolkit's frames of its loop (the text area or list that started
// the drag, its QDrag) still stand on the stack inside the window, so it is
// not deleted there: it waits, hidden, until control is back in the main
// event loop, and is deleted then. Until it is destroyed it runs nothing of
// its own: no handler of it is entered, and what would reach it or anything
// it holds goes nowhere (its timers' ticks, a single shot or a call queued to
// it, the user's input, the program's own events).
class QObject;
class QWidget;

namespace platform {

// The program enters its main event loop: a loop that runs from now on is
// nested in it. (Before, as in the tests, the outermost level is the main
// one.)
void mainLoopBegins();
// It has returned: the outermost level is the main one again.
void mainLoopEnded();
// True while a loop of the toolkit's runs nested in the main event loop.
bool insideAToolkitLoop();
// Holds the closed window until it can be deleted (see above). A window that
// is not deleted when closed is left alone.
void holdUntilTheMainLoop(QWidget* window);
// True when the object is, or belongs to, a window waiting to be deleted,
// until the window is destroyed.
bool isHeld(const QObject* object);

}  // namespace platform
