#include "support/FrontWindow.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace testsupport {

namespace {

// How long a window may take to come to the front on a loaded machine.
constexpr int kWaitMs = 10000;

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
  if (!p.waitForFinished(20000)) {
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
  if (QTest::qWaitFor(inFront, kWaitMs)) return true;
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
      kWaitMs);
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
  auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t named = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(atom);
  return named;
}

// Sends the window manager a request about the X window, as a taskbar or a
// program does: a client message to the root window of the given type and
// data.
void askTheWindowManager(const QString& xWindow, const char* type,
                         const std::function<void(xcb_connection_t*, uint32_t*)>& data) {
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
               request->type = atomNamed(c, type);
               data(c, request->data.data32);
             });
}

}  // namespace

void activateAsTheTaskbarDoes(const QString& xWindow) {
  askTheWindowManager(xWindow, "_NET_ACTIVE_WINDOW", [](xcb_connection_t*, uint32_t* data) {
    data[0] = 2;  // asked by a taskbar, for the user
    data[1] = XCB_CURRENT_TIME;
  });
}

bool waitForTheWindowManager(const QString& xWindow) {
  const auto state = [&] { return desktopTool("xprop", {"-id", xWindow, "-notype", "_NET_WM_STATE"}); };
  const QString before = state();
  askTheWindowManager(xWindow, "_NET_WM_STATE", [](xcb_connection_t* c, uint32_t* data) {
    data[0] = 2;  // turned about
    data[1] = atomNamed(c, "_NET_WM_STATE_SKIP_PAGER");
    data[3] = 1;  // asked by a program
  });
  return QTest::qWaitFor([&] { return state() != before; }, kWaitMs);
}

void sendFocusOut(const QString& xWindow) {
  sendXEvent(xWindowNumber(xWindow), XCB_EVENT_MASK_FOCUS_CHANGE, [&](xcb_connection_t*, char* event) {
    auto* out = reinterpret_cast<xcb_focus_out_event_t*>(event);
    out->response_type = XCB_FOCUS_OUT;
    out->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    out->event = xWindowNumber(xWindow);
    out->mode = XCB_NOTIFY_MODE_NORMAL;
  });
}

bool holdsTheKeyboard(const QString& xWindow) {
  const QString focus = desktopTool("xdotool", {"getwindowfocus"});
  return !focus.isEmpty() && xId(focus.toULongLong()) == xWindow;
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
  if (QTest::qWaitFor(holds, kWaitMs)) return true;
  const QString message = "The window " + describeXWindow(xWindow) + " is not " +
                          unmet.join(", nor ") + ".\n" + frontWindows();
  QTest::qFail(qPrintable(message), file, line);
  return false;
}

}  // namespace testsupport
