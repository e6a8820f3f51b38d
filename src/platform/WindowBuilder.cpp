#include "platform/WindowBuilder.h"

#include <QHash>
#include <algorithm>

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

void applyTabOrder(Window& w) {
  QHash<QWidget*, QList<QPair<int, QWidget*>>> byParent;
  for (QObject* o : w.controlsInOrder()) {
    auto* widget = qobject_cast<QWidget*>(o);
    const int index = widget ? widget->property("tabIndex").toInt() : -1;
    if (widget && index >= 0) byParent[widget->parentWidget()].append({index, widget});
  }
  for (auto& list : byParent) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i < list.size(); ++i) QWidget::setTabOrder(list[i - 1].second, list[i].second);
  }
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
  if (s.tabIndex >= 0) o->setProperty("tabIndex", s.tabIndex);
}

}  // namespace detail
}  // namespace platform
