#pragma once
// Typing through the desktop's real input method, for the tests registered
// WithInputMethod (ibus on the US international keyboard, where the dead key
// ´ waits in a composition until the next key): keys pressed on the
// desktop's keyboard, the compositions the input method shows, and a desktop
// whose caret blinks, as a user's does (a virtual desktop's does not).
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QStyleHints>

#include "support/FrontWindow.h"

namespace testsupport {

// A key pressed and released on the desktop's keyboard, by its X name
// ("dead_acute", "ctrl+i", "e"): it reaches the program through the input
// method, as a user's key does.
inline void pressKey(const QString& key) { desktopTool("xdotool", {"key", key}); }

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

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::InputMethod)
      shown_[target] = static_cast<QInputMethodEvent*>(event)->preeditString();
    return false;
  }

 private:
  int flashTime_;
  QHash<QObject*, QString> shown_;
};

}  // namespace testsupport
