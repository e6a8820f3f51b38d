#include "platform/PressWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Installed on the application: sees every press and release delivered to
// a widget, and the buttons Qt knows are held at every event.
class PressWatch : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (receiver->isWidgetType()) pressed(static_cast<QWidget*>(receiver), *static_cast<QMouseEvent*>(e));
        break;
      case QEvent::MouseButtonRelease:
        if (receiver->isWidgetType()) released(receiver, static_cast<QMouseEvent*>(e)->button());
        break;
      case QEvent::Hide:
        hidden(receiver);
        break;
      default:
        break;
    }
    if (!presses_.isEmpty() && (held() & ~QGuiApplication::mouseButtons())) endLater();
    return false;
  }

 private:
  struct Press {
    QPointer<QWidget> widget;
    Qt::MouseButtons buttons;
  };

  // The widget a press comes to first is the one Qt gives its release to;
  // the press goes on to the widget's parents when it does not take it.
  void pressed(QWidget* widget, const QMouseEvent& e) {
    const Qt::MouseButton button = e.button();
    if (!(QGuiApplication::mouseButtons() & button)) return;
    const Last press{e.timestamp(), button, e.globalPosition()};
    if (press == last_) return;
    last_ = press;
    // Pressed anew: an earlier press of the button ended unseen.
    for (Press& p : presses_)
      if (p.widget != widget && (p.buttons & button)) {
        p.buttons &= ~button;
        ended_.append({p.widget, button});
      }
    const auto it = std::find_if(presses_.begin(), presses_.end(), [widget](const Press& p) { return p.widget == widget; });
    if (it != presses_.end())
      it->buttons |= button;
    else
      presses_.append({widget, button});
    if (!ended_.isEmpty()) endLater();
  }

  void released(const QObject* widget, Qt::MouseButton button) {
    for (Press& p : presses_)
      if (p.widget == widget) p.buttons &= ~button;
    presses_.removeIf([](const Press& p) { return !p.buttons; });
  }

  // A widget hidden loses the mouse: its presses end, whatever comes after.
  void hidden(const QObject* widget) {
    for (Press& p : presses_)
      if (p.widget == widget) ended_.append(std::exchange(p, {}));
    presses_.removeIf([](const Press& p) { return !p.buttons; });
    if (!ended_.isEmpty()) endLater();
  }

  Qt::MouseButtons held() const {
    Qt::MouseButtons buttons;
    for (const Press& p : presses_) buttons |= p.buttons;
    return buttons;
  }

  // Once the event being delivered is done with: its release may still be
  // on its way to the widget that took the press.
  void endLater() {
    if (std::exchange(posted_, true)) return;
    QMetaObject::invokeMethod(this, &PressWatch::endLost, Qt::QueuedConnection);
  }

  void endLost() {
    posted_ = false;
    const Qt::MouseButtons down = QGuiApplication::mouseButtons();
    QList<Press> ended = std::exchange(ended_, {});
    for (Press& p : presses_) {
      const Qt::MouseButtons up = p.buttons & ~down;
      p.buttons &= ~up;
      if (up) ended.append({p.widget, up});
    }
    presses_.removeIf([](const Press& p) { return !p.widget || !p.buttons; });
    for (const Press& p : ended)
      if (p.widget) endPress(p.widget, p.buttons);
  }

  // The release is given away from the widget, where it chooses nothing.
  static void endPress(QWidget* widget, Qt::MouseButtons up) {
    const QPoint away(-1, -1);
    const bool button = qobject_cast<QAbstractButton*>(widget) && (up & Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, away, widget->window()->mapFromGlobal(widget->mapToGlobal(away)),
                        widget->mapToGlobal(away), button ? Qt::LeftButton : Qt::NoButton,
                        QGuiApplication::mouseButtons() & ~up, QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(widget, &release);
  }

  // A press as it goes on from a widget to its parents.
  struct Last {
    quint64 timestamp = 0;
    Qt::MouseButton button = Qt::NoButton;
    QPointF global;
    bool operator==(const Last&) const = default;
  };
  Last last_;
  QList<Press> presses_;  // the presses whose release has not come yet
  QList<Press> ended_;    // ended unseen, to be told so
  bool posted_ = false;
};

QPointer<PressWatch>& watch() {
  static QPointer<PressWatch> filter;
  return filter;
}

}  // namespace

void watchPresses() {
  if (watch() || !QCoreApplication::instance()) return;
  watch() = new PressWatch;
  watch()->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch());
}

}  // namespace platform
