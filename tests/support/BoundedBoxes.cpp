#include "support/BoundedBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace testsupport {

BoundedBoxes::BoundedBoxes(QMessageBox::StandardButton answer) : answer_(answer) {
  qApp->installEventFilter(this);
}

BoundedBoxes::~BoundedBoxes() { qApp->removeEventFilter(this); }

bool BoundedBoxes::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = qobject_cast<QDialog*>(watched);
  // (The window system's own show and hide of a window, as it is mapped or
  // iconified, come on top of the program's.)
  if (!dialog || event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
    return false;
  if (event->type() == QEvent::Hide) {
    up_.erase(dialog);  // it may be the dialog's bound ending it
    return false;
  }
  QObject::connect(dialog, &QObject::destroyed, this, [this, dialog] { up_.erase(dialog); });
  auto* box = qobject_cast<QMessageBox*>(dialog);
  const QString what = box ? "The box \"" + box->text() + '"' : "The dialog \"" + dialog->windowTitle() + '"';
  const QPointer<QDialog> shown = dialog;
  up_[dialog] = std::make_unique<LoopBound>(what, [this, shown] {
    if (!shown) return;
    if (qobject_cast<QMessageBox*>(shown.data()))
      shown->done(answer_);
    else
      shown->reject();
  });
  return false;
}

}  // namespace testsupport
