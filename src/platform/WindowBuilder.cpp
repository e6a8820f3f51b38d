#include "platform/WindowBuilder.h"

namespace platform {

namespace {
PictureLookup& pictureLookup() {
  static PictureLookup lookup;
  return lookup;
}
}  // namespace

void setPictureLookup(PictureLookup lookup) { pictureLookup() = std::move(lookup); }

QPixmap lookupPicture(const QString& name) {
  return pictureLookup() ? pictureLookup()(name) : QPixmap();
}

namespace detail {

QObject* parentFor(Window& w, const QString& container) {
  if (container.isEmpty()) return w.content();
  QObject* c = w.controlNamed(container);
  Q_ASSERT_X(c, "buildControls", qPrintable("unknown container " + container));
  return c ? c : w.content();
}

void placeControl(Window& w, Control* c, const QString& name, const QRect& bounds,
                  const QString& container, const ControlSettings& s) {
  QObject* o = c->object();
  o->setObjectName(name);
  w.registerControl(name, o);
  if (auto* widget = qobject_cast<QWidget*>(o)) {
    // Window coordinates to the container's own coordinates.
    QPoint origin(0, 0);
    for (QWidget* p = widget->parentWidget(); p && p != w.content(); p = p->parentWidget())
      origin += p->pos();
    widget->setGeometry(bounds.translated(-origin));
    if (!s.backdrop.isEmpty())
      if (auto* canvas = dynamic_cast<Canvas*>(c)) canvas->setBackdrop(lookupPicture(s.backdrop));
  }
  c->apply(s);
}

}  // namespace detail
}  // namespace platform
