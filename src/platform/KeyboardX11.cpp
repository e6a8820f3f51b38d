// Who holds the keyboard on an X11 desktop, asked of the X server itself over
// the program's own connection: the input focus and the window manager's
// active window (_NET_ACTIVE_WINDOW) as they stand there now, which the
// program's windows may not have been told of yet. Elsewhere (offscreen,
// Wayland) it does not say.
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

using Holder = Keyboard::Holder;

// A reply of the X server, freed with the C allocator it came from; none
// when the request failed (a window gone meanwhile), whose error is let go
// here rather than left for the program's event loop to report.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply, class Cookie>
Owned<Reply> ask(xcb_connection_t* c, Cookie cookie,
                 Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
  xcb_generic_error_t* error = nullptr;
  Reply* answer = reply(c, cookie, &error);
  std::free(error);
  return Owned<Reply>(answer, &std::free);
}

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
  const auto atom = ask(c, xcb_intern_atom(c, true, uint16_t(std::strlen(name)), name), xcb_intern_atom_reply);
  return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The windows a property of the root window lists; nothing when it is not set.
std::vector<xcb_window_t> rootWindows(xcb_connection_t* c, xcb_window_t root, const char* property) {
  const xcb_atom_t atom = atomNamed(c, property);
  if (atom == XCB_ATOM_NONE) return {};
  const auto value =
      ask(c, xcb_get_property(c, false, root, atom, XCB_ATOM_WINDOW, 0, 1 << 16), xcb_get_property_reply);
  if (!value || value->format != 32) return {};
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(value.get()));
  return std::vector<xcb_window_t>(windows, windows + xcb_get_property_value_length(value.get()) / 4);
}

class X11Keyboard : public Keyboard {
 public:
  Holder holder(const QWidget* window) override {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window || !window->windowHandle() || !window->internalWinId()) return Holder::unknown;
    const auto tree = ask(c, xcb_query_tree(c, xcb_window_t(window->internalWinId())), xcb_query_tree_reply);
    const auto focus = ask(c, xcb_get_input_focus(c), xcb_get_input_focus_reply);
    if (!tree || !focus) return Holder::unknown;
    const xcb_window_t root = tree->root;
    const std::vector<xcb_window_t> active = rootWindows(c, root, "_NET_ACTIVE_WINDOW");
    // The windows of programs, as the window manager lists them; without one
    // that lists them, every window of another client is a program's.
    const std::vector<xcb_window_t> clients = rootWindows(c, root, "_NET_CLIENT_LIST");
    const xcb_setup_t* setup = xcb_get_setup(c);

    const auto ours = [&](xcb_window_t w) {
      return (w & ~setup->resource_id_mask) == setup->resource_id_base;
    };
    // A window of another client counts when it is, or lies inside, a
    // program's window; the window manager's own (its frames, the window it
    // gives the keyboard to when it gives it to nobody) do not.
    const auto aProgramsWindow = [&](xcb_window_t w) {
      if (clients.empty()) return true;
      for (int depth = 0; w != XCB_WINDOW_NONE && w != root && depth < 64; ++depth) {
        if (std::find(clients.begin(), clients.end(), w) != clients.end()) return true;
        const auto up = ask(c, xcb_query_tree(c, w), xcb_query_tree_reply);
        if (!up) return false;
        w = up->parent;
      }
      return false;
    };
    const QWindow* asked = window->windowHandle();
    const auto classify = [&](xcb_window_t w) {
      if (w == XCB_WINDOW_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT || w == root) return Holder::nobody;
      if (!ours(w)) return aProgramsWindow(w) ? Holder::anotherProgram : Holder::nobody;
      for (QWindow* own : QGuiApplication::allWindows()) {
        if (!own->handle() || xcb_window_t(own->winId()) != w) continue;
        const QWindow* top = own;
        while (top->parent()) top = top->parent();
        if (top == asked) return Holder::thatWindow;
        return top->isVisible() ? Holder::anotherWindow : Holder::nobody;
      }
      return Holder::nobody;  // a window of this program already destroyed
    };

    // The one that says the most of the two: another program's window before
    // another of this program's, before the window asked about.
    Holder said = classify(focus->focus);
    if (!active.empty()) said = std::max(said, classify(active.front()));
    return said;
  }
};

}  // namespace

std::shared_ptr<Keyboard> makeX11Keyboard() { return std::make_shared<X11Keyboard>(); }

}  // namespace platform
