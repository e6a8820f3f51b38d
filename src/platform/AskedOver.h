#pragma once
// The loops the program runs inside a handler: a box, a dialog, a
// contextual menu, a printout that lets events run. Events go on while one
// runs (a timer, a box asked by it, a window closed by its answer), and the
// handler that asked still stands on the stack, with the box or dialog it
// made there. So:
// - no window closed while one runs is deleted before control is back in
//   the main event loop (HeldWindows.h), nor is one closed inside a loop
//   of the toolkit's own, a drag's say;
// - a loop asked over a window that closes (or over a window it owns, a box
//   asked over a box of it) ends as its Cancel or No would;
// - the code that asked sees that its window is gone and goes no further:
//   as the loop returns, WindowGone is thrown, and the innermost exception
//   guard around the handler (guard in Controls.h) takes it quietly;
// - as a box or dialog takes the keyboard, an input method's composition
//   under way ends, its text put nowhere: no input method puts it into the
//   field as the field loses the keyboard, which would be an edit under the
//   box, and its check would show another box inside the first.
//
//   const bool yes = platform::runAskedOver(
//       windowInFront(), [&] { box.done(QMessageBox::No); }, TakesKeyboard::yes,
//       [&] { return box.exec() == QMessageBox::Yes; });
#include <QPointer>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/Services.h"

class QMenu;
class QObject;
class QPoint;
class QWidget;

namespace platform {

// Counts the exception guards entered on the stack since the innermost loop
// began (each guard holds one while it runs): WindowGone is thrown only
// where a guard of the program's own catches it, never through the
// toolkit's frames of a loop or of an event delivered. A guard around a
// control's or a window's handler names it: the loops that handler asks
// belong to its window too, over whichever window they are asked.
class GuardEntered {
 public:
  explicit GuardEntered(const QObject* owner = nullptr);
  ~GuardEntered();
  GuardEntered(const GuardEntered&) = delete;
  GuardEntered& operator=(const GuardEntered&) = delete;
};

// What runs inside it counts its guards afresh: a loop, or an event the
// toolkit delivers (whose frames lie between its handler and any guard
// outside it).
class FreshGuards {
 public:
  FreshGuards();
  ~FreshGuards();
  FreshGuards(const FreshGuards&) = delete;
  FreshGuards& operator=(const FreshGuards&) = delete;

 private:
  int saved_;
};

enum class TakesKeyboard { no, yes };

// One loop while it runs, asked over a window (a box, a window of the
// program; none: over nothing) by the handler of a window (the innermost
// guard's that names one). It ends early when either window closes, or a
// window that owns either. end makes the loop return as its Cancel or No
// does; it is called at most once, while the loop runs.
class AskedOver {
 public:
  AskedOver(QWidget* over, std::function<void()> end, TakesKeyboard keyboard);
  // Returns as returned() does, without throwing.
  ~AskedOver();
  AskedOver(const AskedOver&) = delete;
  AskedOver& operator=(const AskedOver&) = delete;

  // Once the loop has returned: when its own window closed, the
  // window the program brought to the front last takes the front again, and
  // WindowGone is thrown where a guard catches it and no exception is under
  // way.
  void returned();
  // Its window closed while it ran (it was ended).
  bool ended() const { return ended_; }

  // Told by a window that it closed: ends the loops asked over it or over a
  // window it owns, and holds its deletion while any loop, the program's or
  // the toolkit's, runs (without loops running it is deleted as usual).
  static void windowClosed(QWidget* window);

 private:
  bool isOver(const QWidget* window) const;
  void finish();
  QPointer<QWidget> over_;
  QPointer<QWidget> asker_;  // found before the guards are counted afresh
  std::function<void()> end_;
  int savedGuards_;
  bool ended_ = false;
  bool finished_ = false;
};

// True while a loop of the program's or of the toolkit's runs nested in the
// main event loop.
bool insideALoop();

// Runs the loop asked over the window and returns what it gives; throws
// WindowGone as AskedOver::returned() does.
template <class Loop>
decltype(auto) runAskedOver(QWidget* over, std::function<void()> end, TakesKeyboard keyboard, Loop&& loop) {
  AskedOver asked(over, std::move(end), keyboard);
  if constexpr (std::is_void_v<std::invoke_result_t<Loop&>>) {
    loop();
    asked.returned();
  } else {
    auto result = loop();
    asked.returned();
    return result;
  }
}

// A contextual menu of a control, run where it was asked (a loop over the
// control's window, which ends it as Escape does should the window close).
void execMenu(QMenu& menu, const QPoint& at, QWidget* control);

}  // namespace platform
