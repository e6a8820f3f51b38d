// The program's keys reach the window the desktop gives the keyboard to.
//
// Qt and the X server can come to disagree about who has the keyboard: the
// window manager holds one of the program's windows active and on top, the X
// server has the input focus on it, and Qt holds no focus window, so every key
// the student types reaches nothing until a click. Qt gets there by two roads,
// on a busy desktop above all around a box:
// - Qt tells late that the program lost its focus window
//   (focusWindowChanged(nullptr)): once it has heard the keyboard leave one of
//   its windows, it waits a moment for word of the keyboard coming to another
//   and says so when none came. On a busy desktop the keyboard can be on the
//   window again by then (given back before Qt heard it leave, or never gone
//   from it at all), and the X server sends no further focus event: Qt stays
//   without a focus window, the window manager's word coming before or after
//   Qt's.
// - Qt says nothing at all: a window that Qt counts as its focus window is
//   hidden or destroyed (a box answered before the window manager gave it the
//   keyboard, which never left the window the box was asked over), and Qt is
//   left with a hidden focus window or none.
// So the program looks again at every moment the disagreement can begin or
// come to light: at Qt's word, and after each X event on its own connection
// that tells of the keyboard or of its windows (seen through a native event
// filter before Qt takes it in): the keyboard coming to one of its windows, a
// window of its own unmapped or destroyed, the window manager's active window
// changed on the root window. Each such moment asks for one look, made once
// Qt has taken in the event that asked for it. Where Qt then holds no shown
// focus window while the desktop has the keyboard on a window of the program
// (the X input focus there, the window manager's active window none other),
// Qt is told so, and makes that window active again with the keyboard in the
// control that had it. Nothing is taken from another program, nor from a
// desktop that holds the keyboard nowhere. No step waits for a length of time.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/Services.h"
#include "platform/Window.h"

namespace platform {
namespace {

class LostFocusWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  LostFocusWatch() : QObject(qApp) {
    setObjectName("lostFocusWatch");
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
      if (now) {
        told_ = nullptr;
        return;
      }
      lookSoon();
    });
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 ? x11->connection() : nullptr;
    if (!connection_) return;  // elsewhere Qt's word is all there is
    activeWindowAtom_ = atomNamed(connection_, "_NET_ACTIVE_WINDOW");
    qApp->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_UNMAP_NOTIFY:
      case XCB_DESTROY_NOTIFY:
        // A window gone may have been Qt's focus window: a new state, in
        // which Qt may be told again of a window it was told of before.
        told_ = nullptr;
        lookSoon();
        break;
      case XCB_FOCUS_IN:
        lookSoon();
        break;
      case XCB_PROPERTY_NOTIFY:
        if (activeWindowAtom_ != XCB_ATOM_NONE &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == activeWindowAtom_)
          lookSoon();
        break;
      default:
        break;
    }
    return false;  // Qt takes in every event as ever
  }

 private:
  static xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, true, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  // One look, once Qt has taken in the events queued with the one that asked
  // for it; several asking meanwhile share it.
  void lookSoon() {
    if (lookPending_) return;
    lookPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          lookPending_ = false;
          look();
        },
        Qt::QueuedConnection);
  }

  void look() {
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible()) return;
    QWidget* holding = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || !window->windowHandle()) continue;
      if (keyboard().holder(window) == Keyboard::Holder::thatWindow) {
        holding = window;
        break;
      }
    }
    if (!holding) {
      told_ = nullptr;
      return;
    }
    // Once for a window while the keyboard stays on it and Qt holds no focus
    // window: where telling Qt did not give it a focus window (a box blocking
    // the window, which Qt then asks the keyboard for), telling it again
    // would only go round.
    if (told_ == holding) return;
    told_ = holding;
    tellQtTheKeyboardIsOn(holding);
  }

  // Qt takes the word that the keyboard is on a window only from the X
  // server's focus events, and none is coming: the program gives that word to
  // its window itself, the event the X server sends a window the keyboard
  // comes to, over its own connection, so that no other program hears of it.
  // Qt then makes the window active with the keyboard in the control that had
  // it, or gives the keyboard to the box that blocks it. The window manager
  // is asked nothing: it holds the window active already, and a request of
  // the program's would come after a window of another program the student
  // has just picked, whose pick is on its way to the window manager, and take
  // the front from it.
  void tellQtTheKeyboardIsOn(QWidget* window) {
    if (!connection_) {
      bringToFront(window);
      return;
    }
    char event[32] = {};
    auto* in = reinterpret_cast<xcb_focus_in_event_t*>(event);
    in->response_type = XCB_FOCUS_IN;
    in->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    in->event = xcb_window_t(window->internalWinId());
    in->mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(connection_, false, in->event, XCB_EVENT_MASK_FOCUS_CHANGE, event);
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t activeWindowAtom_ = XCB_ATOM_NONE;
  bool lookPending_ = false;
  QPointer<QWidget> told_;  // the window Qt was last told has the keyboard
};

}  // namespace

void watchForLostFocus() {
  static QPointer<LostFocusWatch> watch;
  if (!watch && qApp) watch = new LostFocusWatch;
}

}  // namespace platform
