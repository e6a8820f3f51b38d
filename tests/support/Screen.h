#pragma once
// What the screen shows of a widget, as a user sees it after a step, and
// the text drawn in a part of it.
#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace testsupport {

// What the screen shows of the widget once the events queued so far are
// handled: the window as Qt last painted it, where only the regions a repaint
// was asked for are painted again (not a fresh rendering, as grab() makes).
inline QImage shownOnScreen(QWidget* widget) {
  QCoreApplication::processEvents();
  QWidget* window = widget->window();
  const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
  const qreal ratio = screen.devicePixelRatio();
  return screen.copy(QRect(widget->mapTo(window, QPoint()) * ratio, widget->size() * ratio));
}

// The text drawn in a box of a picture: its dark pixels (text is black on white).
inline int inkIn(const QImage& shot, const QRect& box) {
  int n = 0;
  const QRect inside = box & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      n += c.red() < 110 && c.green() < 110 && c.blue() < 110;
    }
  return n;
}

}  // namespace testsupport
