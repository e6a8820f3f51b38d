#include "platform/AskedOver.h"

#include <QGuiApplication>
#include <QList>
#include <QMenu>
#include <QWidget>
#include <exception>

#include "platform/ControlText.h"
#include "platform/HeldWindows.h"
#include "platform/Window.h"

namespace platform {

namespace {
// Guards entered since the innermost loop (or event) began.
int guards = 0;
// What each guard on the stack runs the handler of (nothing for a guard of
// no control or window), the innermost last.
QList<const QObject*>& owners() {
  static QList<const QObject*> running;
  return running;
}

// The window whose handler runs now: of the innermost guard since the
// innermost loop began that names a control or a window.
QWidget* askingWindow() {
  const auto& stack = owners();
  for (qsizetype i = stack.size() - 1; i >= 0 && i >= stack.size() - guards; --i)
    for (const QObject* o = stack[i]; o; o = o->parent())
      if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window();
  return nullptr;
}

// The loops running now, the innermost last: each is a call still on the
// stack, so they end in the reverse order they began.
QList<AskedOver*>& running() {
  static QList<AskedOver*> loops;
  return loops;
}

}  // namespace

GuardEntered::GuardEntered(const QObject* owner) {
  ++guards;
  owners().append(owner);
}
GuardEntered::~GuardEntered() {
  --guards;
  owners().removeLast();
}

FreshGuards::FreshGuards() : saved_(std::exchange(guards, 0)) {}
FreshGuards::~FreshGuards() { guards = saved_; }

AskedOver::AskedOver(QWidget* over, std::function<void()> end, TakesKeyboard keyboard)
    : over_(over), asker_(askingWindow()), end_(std::move(end)), savedGuards_(std::exchange(guards, 0)) {
  if (keyboard == TakesKeyboard::yes) {
    // The field that has the keyboard stops showing the composition, and the
    // input method forgets it wherever it composes: the field may have lost
    // the keyboard already (a click elsewhere), and the input method would
    // still put the composition there.
    quiz::endComposition(QGuiApplication::focusObject());
    inputMethod().forget();
  }
  running().append(this);
}

AskedOver::~AskedOver() { finish(); }

void AskedOver::finish() {
  if (std::exchange(finished_, true)) return;
  running().removeOne(this);
  guards = savedGuards_;
}

void AskedOver::returned() {
  finish();
  if (!ended_) return;
  // The window whose close ended the loop chose where the student goes on
  // (a window it brought to the front); the box's going does not take that
  // from it.
  if (QWidget* front = windowBefore(nullptr, nullptr);
      front && keyboard().holder(front) != Keyboard::Holder::anotherProgram)
    bringToFront(front);
  if (savedGuards_ > 0 && std::uncaught_exceptions() == 0) throw WindowGone{};
}

bool AskedOver::isOver(const QWidget* window) const {
  for (const QWidget* mine : {over_.data(), asker_.data()})
    for (const QObject* o = mine; o; o = o->parent())
      if (o == window) return true;
  return false;
}

bool insideALoop() { return !running().isEmpty() || insideAToolkitLoop(); }

void AskedOver::windowClosed(QWidget* window) {
  if (!insideALoop()) return;
  holdUntilTheMainLoop(window);
  const QList<AskedOver*> loops = running();
  for (AskedOver* loop : loops)
    if (running().contains(loop) && !loop->ended_ && loop->isOver(window)) {
      loop->ended_ = true;
      if (loop->end_) loop->end_();
    }
}

void execMenu(QMenu& menu, const QPoint& at, QWidget* control) {
  runAskedOver(control, [&menu] { menu.close(); }, TakesKeyboard::no, [&] { menu.exec(at); });
}

}  // namespace platform
