#pragma once
// What the screen shows of a widget, as a user sees it after a step.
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

}  // namespace testsupport
