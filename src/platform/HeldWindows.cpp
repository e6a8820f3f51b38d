#include "platform/HeldWindows.h"

#include <QAbstractEventDispatcher>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/AskedOver.h"

namespace platform {

namespace {
// The loop level of the main event loop; loops above it are nested.
int mainLevel = 0;

QList<QPointer<QWidget>>& held() {
  static QList<QPointer<QWidget>> windows;
  return windows;
}

QMetaObject::Connection wakes;
QMetaObject::Connection blocks;

// Run as the event dispatcher wakes or is about to wait, at whatever loop
// level: once that is the main loop's and none of the program's loops runs,
// the windows held go. Their deletion is posted, so a handler that let events
// run at this level is left before they go.
void deleteOnceBack() {
  if (insideALoop()) return;
  QObject::disconnect(std::exchange(wakes, {}));
  QObject::disconnect(std::exchange(blocks, {}));
  for (const QPointer<QWidget>& window : std::exchange(held(), {}))
    if (window) window->deleteLater();
}

QWidget* windowOf(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent())
    if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window();
  return nullptr;
}
}  // namespace

void mainLoopBegins() { mainLevel = QThread::currentThread()->loopLevel() + 1; }

bool insideAToolkitLoop() { return QThread::currentThread()->loopLevel() > mainLevel; }

void holdUntilTheMainLoop(QWidget* window) {
  if (!window->testAttribute(Qt::WA_DeleteOnClose)) return;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
  held().append(window);
  if (wakes) return;
  auto* dispatcher = QAbstractEventDispatcher::instance();
  wakes = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &deleteOnceBack);
  blocks = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &deleteOnceBack);
}

bool isHeld(const QObject* object) {
  if (held().isEmpty() || !object) return false;
  const QWidget* window = windowOf(object);
  return window && held().contains(QPointer<QWidget>(const_cast<QWidget*>(window)));
}

}  // namespace platform
