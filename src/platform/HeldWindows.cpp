#include "platform/HeldWindows.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/AskedOver.h"

namespace platform {

namespace {
// The loop level of the main event loop; loops above it are nested.
int mainLevel = 0;

// A window held, from its close until it is destroyed (not only until its
// deletion is posted: in between, it still runs nothing).
struct Held {
  const QObject* window;
  bool deletionPosted = false;
};

QList<Held>& held() {
  static QList<Held> windows;
  return windows;
}

QMetaObject::Connection wakes;
QMetaObject::Connection blocks;

QWidget* windowOf(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent())
    if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window();
  return nullptr;
}

// What reaches a window and would run code of it: its timers and the
// timers of what it holds, a call queued to it (a queued signal, a single
// shot aimed at it, an invoked method), the user's input and the program's
// own events. (A single shot of a delay aimed at it with a function is
// delivered by a timer of the toolkit's own, which does not tell whom it
// aims at: the program aims none at a window.)
bool runsCode(QEvent::Type type) {
  switch (type) {
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::WindowActivate:
      return true;
    default:
      return type >= QEvent::User && type <= QEvent::MaxUser;
  }
}

// Installed on the application while a window is held: what would run code
// of a held window goes nowhere.
class HoldsBack : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override { return runsCode(event->type()) && isHeld(target); }
};

QPointer<HoldsBack>& holdsBack() {
  static QPointer<HoldsBack> filter;
  return filter;
}

void released(QObject* window) {
  held().removeIf([window](const Held& h) { return h.window == window; });
  if (!held().isEmpty()) return;
  if (HoldsBack* filter = holdsBack()) QCoreApplication::instance()->removeEventFilter(filter);
}

// Run as the event dispatcher wakes or is about to wait, at whatever loop
// level: once that is the main loop's and none of the program's loops runs,
// the windows held are deleted. Their deletion is posted, so a handler that
// let events run at this level is left before they go; they stay held until
// they are destroyed.
void deleteOnceBack() {
  if (insideALoop()) return;
  QObject::disconnect(std::exchange(wakes, {}));
  QObject::disconnect(std::exchange(blocks, {}));
  for (Held& h : held())
    if (!std::exchange(h.deletionPosted, true)) const_cast<QObject*>(h.window)->deleteLater();
}
}  // namespace

void mainLoopBegins() { mainLevel = QThread::currentThread()->loopLevel() + 1; }

void mainLoopEnded() { mainLevel = 0; }

bool insideAToolkitLoop() { return QThread::currentThread()->loopLevel() > mainLevel; }

void holdUntilTheMainLoop(QWidget* window) {
  if (!window->testAttribute(Qt::WA_DeleteOnClose)) return;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
  if (held().isEmpty()) {
    if (!holdsBack()) holdsBack() = new HoldsBack;
    QCoreApplication::instance()->installEventFilter(holdsBack());
  }
  held().append({window});
  QObject::connect(window, &QObject::destroyed, &released);
  if (wakes) return;
  auto* dispatcher = QAbstractEventDispatcher::instance();
  wakes = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &deleteOnceBack);
  blocks = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &deleteOnceBack);
}

bool isHeld(const QObject* object) {
  if (held().isEmpty() || !object) return false;
  const QObject* window = windowOf(object);
  return window && std::any_of(held().cbegin(), held().cend(), [window](const Held& h) { return h.window == window; });
}

}  // namespace platform
