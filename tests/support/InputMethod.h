#pragma once
// Typing through the desktop's real input method, for the tests registered
// WithInputMethod (ibus on the US international keyboard, where the dead key
// ´ waits in a composition until the next key): keys pressed on the
// desktop's keyboard, the compositions the input method shows, and a desktop
// whose caret blinks, as a user's does (a virtual desktop's does not).
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>

#include "support/FrontWindow.h"
#include "support/Screen.h"
#include "support/Waits.h"

namespace testsupport {

// A key pressed and released on the desktop's keyboard, by its X name
// ("dead_acute", "ctrl+i", "e"), once the keyboard rests on the program's
// active window (checkKeyboardRests): it reaches the program through the
// input method, as a user's key does. Qt can hold a window it shows active,
// and have told the input method of its field, before the window manager has
// given the window the X input focus: a key pressed then reaches the window
// only as the one under the pointer, and the window manager's giving it the
// keyboard afterwards ends the composition that key began.
// Fails the test at the caller's file and line, pressing nothing, when the
// keyboard does not come to rest; returns whether the key was pressed.
inline bool pressKey(const QString& key, const char* file, int line) {
  if (!checkKeyboardRests(file, line)) return false;
  desktopTool("xdotool", {"key", key});
  return true;
}

// While it lives: the composition the input method shows in each field (the
// last text it told the field it composes, empty once it ended or
// committed), and the caret blinking as on a user's desktop.
class Compositions : public QObject {
 public:
  Compositions() : flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~Compositions() override {
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
  }
  QString shownIn(QObject* field) const { return shown_.value(field); }

  // Shift pressed and let go on the desktop's keyboard (a key that types
  // nothing), waited for until the program has it: where the widget holding
  // the keyboard takes an input method, the key went through it, after every
  // answer it sent before. So whatever the input method still had to say of
  // what came before (a composition ended, the keyboard gone elsewhere) has
  // reached the program. Fails the test at the caller's file and line when
  // the key does not come within the tests' bound; returns whether it came.
  bool inputMethodCaughtUp(const char* file, int line) const {
    const int before = shiftsLetGo_;
    if (!pressKey("shift", file, line)) return false;
    if (QTest::qWaitFor([&] { return shiftsLetGo_ > before; }, kWaitBound)) return true;
    QTest::qFail("Shift pressed on the desktop's keyboard did not reach the program.", file, line);
    return false;
  }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::InputMethod)
      shown_[target] = static_cast<QInputMethodEvent*>(event)->preeditString();
    // (A key a widget leaves is offered to its parents too, and counted again.)
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
      ++shiftsLetGo_;
    return false;
  }

 private:
  int flashTime_;
  QHash<QObject*, QString> shown_;
  int shiftsLetGo_ = 0;
};

// Waits (up to the tests' bound) until the caret at the field's cursor has blinked on the
// screen: gone and back, or shown and gone again (two changes of what the
// screen shows where it stands), as a user sees it blink once.
inline bool caretBlinks(QWidget* field) {
  auto* area = qobject_cast<QAbstractScrollArea*>(field);
  QWidget* surface = area ? area->viewport() : field;
  // (The cursor's box, as the field tells it, is wider than the caret and
  // centred on it.)
  const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QRect caret(cursor.center().x() - 1, cursor.top(), 3, cursor.height());
  int changes = 0;
  int ink = inkIn(shownOnScreen(surface), caret);
  const QDeadlineTimer deadline(kWaitBound);
  while (changes < 2 && !deadline.hasExpired()) {
    QTest::qWait(40);
    const int now = inkIn(shownOnScreen(surface), caret);
    changes += now != ink;
    ink = now;
  }
  return changes >= 2;
}

}  // namespace testsupport

// Presses the key (testsupport::pressKey), returning from the test when it
// failed.
#define PRESS_KEY(key)                                                         \
  do {                                                                         \
    if (!testsupport::pressKey((key), __FILE__, __LINE__)) return;            \
  } while (false)

// Waits until the input method has caught up (Compositions::
// inputMethodCaughtUp), returning from the test when it failed.
#define VERIFY_INPUT_METHOD_CAUGHT_UP(compositions)                            \
  do {                                                                         \
    if (!(compositions).inputMethodCaughtUp(__FILE__, __LINE__)) return;       \
  } while (false)
