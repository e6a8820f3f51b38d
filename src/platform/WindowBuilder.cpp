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

// Qt's setTabOrder skips widgets that take no focus (labels, group boxes), so
// each declared control stands in the order for the focusable controls it
// holds: itself when it takes the focus, and the controls inside it in their
// current focus order. Inner containers are ordered first, so a container's
// block already has its own order when its parent places it.
void applyTabOrder(Window& w) {
  QHash<QWidget*, QList<QPair<int, QWidget*>>> byParent;
  QList<QWidget*> focusable;  // the window's controls that can take the focus
  for (QObject* o : w.controlsInOrder()) {
    auto* widget = qobject_cast<QWidget*>(o);
    if (!widget) continue;
    if (widget->focusPolicy() != Qt::NoFocus) focusable.append(widget);
    const QVariant index = widget->property("tabIndex");
    if (index.isValid()) byParent[widget->parentWidget()].append({index.toInt(), widget});
  }
  auto depth = [](QWidget* x) {
    int d = 0;
    for (; x; x = x->parentWidget()) ++d;
    return d;
  };
  QList<QWidget*> containers = byParent.keys();
  std::sort(containers.begin(), containers.end(),
            [&](QWidget* a, QWidget* b) { return depth(a) > depth(b); });
  for (QWidget* container : containers) {
    auto& list = byParent[container];
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Where each focusable control stands in the chain right now.
    QHash<QWidget*, int> position;
    QWidget* start = w.content();
    int n = 0;
    for (QWidget* x = start->nextInFocusChain(); x && x != start; x = x->nextInFocusChain())
      position.insert(x, n++);
    QList<QWidget*> sequence;
    for (const auto& entry : list) {
      QList<QWidget*> block;
      for (QWidget* f : focusable)
        if (f == entry.second || entry.second->isAncestorOf(f)) block.append(f);
      std::stable_sort(block.begin(), block.end(), [&](QWidget* a, QWidget* b) {
        return position.value(a, n) < position.value(b, n);
      });
      sequence += block;
    }
    for (int i = 1; i < sequence.size(); ++i) QWidget::setTabOrder(sequence[i - 1], sequence[i]);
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
