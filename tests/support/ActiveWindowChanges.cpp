#include "support/ActiveWindowChanges.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace testsupport {

ActiveWindowChanges::ActiveWindowChanges() {
  qApp->installEventFilter(this);
  // The change's last step. (A change from no window at all begins without
  // telling any window, and ends here too: it is counted as none.)
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
    if (depth_ > 0) --depth_;
  });
}

ActiveWindowChanges::~ActiveWindowChanges() { qApp->removeEventFilter(this); }

bool ActiveWindowChanges::eventFilter(QObject* watched, QEvent* event) {
  // (Qt also tells the focus widget of a window it deactivates, a widget.)
  if (event->type() == QEvent::FocusAboutToChange && watched->isWindowType()) {
    ++depth_;
    ++begun;
    return false;
  }
  if (event->type() != QEvent::Show || !inProgress()) return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window || !window->isWindow()) return false;
  if (auto* box = qobject_cast<QMessageBox*>(window))
    shownInside << box->text();
  else
    shownInside << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                   : window->objectName());
  return false;
}

}  // namespace testsupport
