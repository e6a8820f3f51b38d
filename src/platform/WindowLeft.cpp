#include "platform/WindowLeft.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/Controls.h"

namespace platform {

namespace {

// The window and the windows (or transient parents) that hold it.
bool holds(const QWindow* outer, const QWindow* window) {
  for (const QWindow* w = window; w; w = w->parent() ? w->parent() : w->transientParent())
    if (w == outer) return true;
  return false;
}

// As a window loses the keyboard the toolkit tells the window first, before
// it puts the composition in: the composition goes in later.
class WindowLeftWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusAboutToChange && watched->isWindowType())
      putCompositionInLater(static_cast<QWindow*>(watched)->focusObject());
    return false;
  }
};

QPointer<WindowLeftWatch>& watch() {
  static QPointer<WindowLeftWatch> installed;
  return installed;
}

}  // namespace

// As the toolkit blocks windows: an application-modal window blocks every
// window it does not hold; a window-modal one the windows that hold it.
bool blockedByABox(const QWidget* control) {
  const QWindow* modal = QGuiApplication::modalWindow();
  const QWidget* window = control->window();
  const QWindow* own = window ? window->windowHandle() : nullptr;
  if (!modal || !own || holds(modal, own)) return false;
  if (modal->modality() == Qt::ApplicationModal) return true;
  for (const QWindow* w = own; w; w = w->parent() ? w->parent() : w->transientParent())
    if (holds(w, modal)) return true;
  return false;
}

void watchWindowsLeft() {
  if (watch() || !QCoreApplication::instance()) return;
  watch() = new WindowLeftWatch;
  watch()->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch());
}

}  // namespace platform
