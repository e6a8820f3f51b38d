#include "support/FrontWindow.h"
#include "support/Waits.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace testsupport {

namespace {

QString xId(WId id) { return "0x" + QString::number(quint64(id), 16); }

// The X window ids a root property of the window manager lists, in its order.
QStringList rootWindowIds(const QString& property) {
  const QString said = desktopTool("xprop", {"-root", "-notype", property});
  QStringList ids;
  const QRegularExpression id("0x[0-9a-fA-F]+");
  for (auto it = id.globalMatch(said.section(':', 1)); it.hasNext();) ids << it.next().captured();
  return ids;
}

// This program's visible top-level window with that X window id, if any.
const QWidget* ownWindow(const QString& id) {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->internalWinId() && xId(w->internalWinId()) == id) return w;
  return nullptr;
}

// An X window as the window manager knows it: its id, WM_NAME and WM_CLASS,
// and which of this program's windows it is.
QString describeXWindow(const QString& id) {
  QString said = desktopTool("xprop", {"-id", id, "-notype", "WM_NAME", "WM_CLASS"});
  said.replace('\n', "; ");
  QString text = id + " " + (said.isEmpty() ? QString("(xprop told nothing)") : said);
  if (const QWidget* own = ownWindow(id)) text += " = this program's " + describeWidget(own);
  return text;
}

}  // namespace

QString desktopTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(kWaitBound)) {
    p.kill();
    p.waitForFinished(5000);
    return {};
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString describeWidget(const QWidget* widget) {
  if (!widget) return "none";
  QString text = QString("%1 \"%2\"").arg(widget->metaObject()->className(), widget->objectName());
  if (widget->isWindow()) return text + " titled \"" + widget->windowTitle() + '"';
  return text + " in " + describeWidget(widget->window());
}

QString frontAsQtSeesIt(const QWidget* expected) {
  QStringList parts{"active window " + describeWidget(QApplication::activeWindow()),
                    "active modal widget " + describeWidget(QApplication::activeModalWidget()),
                    "focus widget " + describeWidget(QApplication::focusWidget())};
  if (expected)
    parts << "top-level window at the centre of " + expected->objectName() + " " +
                 describeWidget(QApplication::topLevelAt(expected->geometry().center()));
  QStringList shown;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown << describeWidget(w) + " (X " + xId(w->internalWinId()) + ")";
  parts << "visible top-level windows: " + (shown.isEmpty() ? QString("none") : shown.join(", "));
  return "In front as Qt sees it: " + parts.join("; ") + '.';
}

QString frontAsWindowManagerSeesIt() {
  const QStringList active = rootWindowIds("_NET_ACTIVE_WINDOW");
  const QStringList stacking = rootWindowIds("_NET_CLIENT_LIST_STACKING");
  QStringList topFirst;
  for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) topFirst << describeXWindow(*it);
  return "In front as the window manager sees it: active window " +
         (active.isEmpty() || active.first() == "0x0" ? QString("none") : describeXWindow(active.first())) +
         "; stacking, top first: " + (topFirst.isEmpty() ? QString("none") : topFirst.join(" | ")) + '.';
}

QString frontWindows(const QWidget* expected) {
  return frontAsQtSeesIt(expected) + '\n' + frontAsWindowManagerSeesIt();
}

bool checkInFront(QWidget* window, const char* file, int line) {
  if (!window) {
    QTest::qFail("No window to be in front.", file, line);
    return false;
  }
  // What does not hold yet.
  QStringList unmet;
  const auto inFront = [&] {
    unmet.clear();
    if (QApplication::activeWindow() != window) unmet << "the active window";
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !window->isAncestorOf(focus)) unmet << "holding the keyboard focus";
    if (QApplication::topLevelAt(window->geometry().center()) != window) unmet << "on top at its centre";
    return unmet.isEmpty();
  };
  if (QTest::qWaitFor(inFront, kWaitBound)) {
    if (!windowManagerAnswers(window))
      unmet << "answered about by the window manager";
    else if (QTest::qWaitFor(inFront, kWaitBound))
      return true;
  }
  const QString message =
      describeWidget(window) + " is not " + unmet.join(", nor ") + ".\n" + frontWindows(window);
  QTest::qFail(qPrintable(message), file, line);
  return false;
}

QString xWindowOf(const QWidget* window) { return window ? xId(window->internalWinId()) : QString(); }

AnotherProgram::AnotherProgram() {
  const QString title = "Another program";
  process_.start("xev", {"-name", title, "-geometry", "300x60+0+0"});
  process_.closeReadChannel(QProcess::StandardOutput);
  const bool came = QTest::qWaitFor(
      [&] {
        for (const QString& id : rootWindowIds("_NET_CLIENT_LIST"))
          if (!ownWindow(id) && desktopTool("xprop", {"-id", id, "-notype", "WM_NAME"})
                                    .endsWith('"' + title + '"'))
            window_ = id;
        return !window_.isEmpty();
      },
      kWaitBound);
  if (!came) window_.clear();
}

AnotherProgram::~AnotherProgram() {
  process_.kill();
  process_.waitForFinished(5000);
}

namespace {

// Sends the X event (its 32 bytes) to the window over a connection of its
// own, as another program does, and returns once the X server has it.
void sendXEvent(xcb_window_t to, uint32_t mask, const std::function<void(xcb_connection_t*, char*)>& fill) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (!xcb_connection_has_error(c)) {
    char event[32] = {};
    fill(c, event);
    xcb_send_event(c, false, to, mask, event);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
  xcb_disconnect(c);
}

xcb_window_t xWindowNumber(const QString& xWindow) { return xcb_window_t(xWindow.toULongLong(nullptr, 16)); }

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
  auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Whether the event tells that the window's state was set.
bool stateSet(const xcb_generic_event_t* event, xcb_window_t window, xcb_atom_t state) {
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  return notify->window == window && notify->atom == state;
}

// Sees, in Qt's stream of X events, the window manager setting a window's
// state.
class StateSetInQt : public QAbstractNativeEventFilter {
 public:
  StateSetInQt(xcb_window_t window, xcb_atom_t state) : window_(window), state_(state) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~StateSetInQt() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type == "xcb_generic_event_t" && stateSet(static_cast<xcb_generic_event_t*>(message), window_, state_))
      seen = true;
    return false;
  }
  bool seen = false;

 private:
  xcb_window_t window_;
  xcb_atom_t state_;
};

// Asks the window manager to take the state "below other windows" off the
// window, which it does not have (Qt asks the same each time it shows a
// window), over a connection of its own that watches the window's
// properties; the window manager answers by setting the window's state
// anew, unchanged. Waits until that answer is set on the window; with
// `ownWindow`, also until Qt has seen it set.
bool askToTakeBelowOff(xcb_window_t window, bool ownWindow) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool answered = false;
  if (!xcb_connection_has_error(c)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t state = atomNamed(c, "_NET_WM_STATE");
    std::unique_ptr<StateSetInQt> inQt;
    if (ownWindow) inQt = std::make_unique<StateSetInQt>(window, state);
    const uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &watched);
    char event[32] = {};
    auto* request = reinterpret_cast<xcb_client_message_event_t*>(event);
    request->response_type = XCB_CLIENT_MESSAGE;
    request->format = 32;
    request->window = window;
    request->type = state;
    request->data.data32[0] = 0;  // take off
    request->data.data32[1] = atomNamed(c, "_NET_WM_STATE_BELOW");
    request->data.data32[3] = 1;  // asked by the program
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
    xcb_flush(c);
    bool set = false;
    answered = QTest::qWaitFor(
        [&] {
          while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            set = set || stateSet(e, window, state);
            std::free(e);
          }
          return set && (!inQt || inQt->seen);
        },
        kWaitBound);
  }
  xcb_disconnect(c);
  return answered;
}

}  // namespace

bool windowManagerAnswers(const QWidget* window) {
  return window && window->internalWinId() && askToTakeBelowOff(xcb_window_t(window->internalWinId()), true);
}

bool windowManagerAnswers(const QString& xWindow) { return askToTakeBelowOff(xWindowNumber(xWindow), false); }

bool focusWordsHeard(const QWidget* window) {
  if (!windowManagerAnswers(window)) return false;
  // Qt's wait is a coarse timer of 0.4 s, which may run 5 % long; this one,
  // started after it, ends after it.
  QTimer past;
  past.setSingleShot(true);
  past.setTimerType(Qt::PreciseTimer);
  past.start(450);
  return QTest::qWaitFor([&] { return !past.isActive(); }, kWaitBound) && windowManagerAnswers(window);
}

bool checkKeyboardRests(const char* file, int line) {
  const QDeadlineTimer deadline(kWaitBound);
  QString unmet;
  for (;;) {
    QWidget* window = QApplication::activeWindow();
    if (!window)
      unmet = "No window of this program is active.";
    else if (!windowManagerAnswers(window))
      unmet = "The window manager did not answer about " + describeWidget(window) + '.';
    else if (QApplication::activeWindow() != window)
      unmet = describeWidget(window) + " stopped being the active window.";
    else if (!holdsTheKeyboard(xWindowOf(window)))
      unmet = "The X server does not have the keyboard on " + describeWidget(window) + '.';
    else
      return true;
    if (deadline.hasExpired()) break;
    QTest::qWait(20);
  }
  QTest::qFail(qPrintable(unmet + '\n' + frontWindows()), file, line);
  return false;
}

void activateAsTheTaskbarDoes(const QString& xWindow) {
  xcb_connection_t* any = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_connection_has_error(any) ? XCB_WINDOW_NONE
                                                          : xcb_setup_roots_iterator(xcb_get_setup(any)).data->root;
  xcb_disconnect(any);
  sendXEvent(root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
             [&](xcb_connection_t* c, char* event) {
               auto* request = reinterpret_cast<xcb_client_message_event_t*>(event);
               request->response_type = XCB_CLIENT_MESSAGE;
               request->format = 32;
               request->window = xWindowNumber(xWindow);
               request->type = atomNamed(c, "_NET_ACTIVE_WINDOW");
               request->data.data32[0] = 2;  // asked by a taskbar, for the user
               request->data.data32[1] = XCB_CURRENT_TIME;
             });
}

namespace {
// Sends the window a focus event (FocusIn or FocusOut, whose layouts are
// the same) as the X server sends it for a move of the keyboard from or to a
// window of another client.
void sendFocusEvent(uint8_t type, const QString& xWindow) {
  sendXEvent(xWindowNumber(xWindow), XCB_EVENT_MASK_FOCUS_CHANGE, [&](xcb_connection_t*, char* event) {
    auto* focus = reinterpret_cast<xcb_focus_in_event_t*>(event);
    focus->response_type = type;
    focus->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focus->event = xWindowNumber(xWindow);
    focus->mode = XCB_NOTIFY_MODE_NORMAL;
  });
}
}  // namespace

void sendFocusOut(const QString& xWindow) { sendFocusEvent(XCB_FOCUS_OUT, xWindow); }
void sendFocusIn(const QString& xWindow) { sendFocusEvent(XCB_FOCUS_IN, xWindow); }

LostFocusHeard::LostFocusHeard() {
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &watch_, [this](QWindow* now) {
    if (!now) heard_ = true;
  });
}

bool LostFocusHeard::check(const char* file, int line) {
  if (QTest::qWaitFor([this] { return heard_; }, kWaitBound)) return true;
  QTest::qFail("Qt did not tell that the program lost its focus window.", file, line);
  return false;
}

bool holdsTheKeyboard(const QString& xWindow) {
  // Asked over a connection of its own, at once: a test waiting for the
  // keyboard to come to a window goes on the moment it is there.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool holds = false;
  if (!xcb_connection_has_error(c)) {
    auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    holds = focus && xcb_window_t(focus->focus) == xWindowNumber(xWindow);
    std::free(focus);
  }
  xcb_disconnect(c);
  return holds;
}

bool waitUntilHoldsTheKeyboard(const QString& xWindow) {
  const QDeadlineTimer deadline(kWaitBound);
  for (;;) {
    if (holdsTheKeyboard(xWindow)) return true;
    if (deadline.hasExpired()) return false;
    QThread::msleep(5);
  }
}

bool checkHoldsTheKeyboard(const QString& xWindow, const char* file, int line) {
  QStringList unmet;
  const auto holds = [&] {
    unmet.clear();
    if (!holdsTheKeyboard(xWindow)) unmet << "holding the input focus";
    if (rootWindowIds("_NET_ACTIVE_WINDOW").value(0) != xWindow) unmet << "the active window";
    const QStringList stacking = rootWindowIds("_NET_CLIENT_LIST_STACKING");
    if (stacking.isEmpty() || stacking.last() != xWindow) unmet << "on top of every window";
    return unmet.isEmpty();
  };
  if (QTest::qWaitFor(holds, kWaitBound)) {
    if (!windowManagerAnswers(xWindow))
      unmet << "answered about by the window manager";
    else if (QTest::qWaitFor(holds, kWaitBound))
      return true;
  }
  const QString message = "The window " + describeXWindow(xWindow) + " is not " +
                          unmet.join(", nor ") + ".\n" + frontWindows();
  QTest::qFail(qPrintable(message), file, line);
  return false;
}

}  // namespace testsupport
