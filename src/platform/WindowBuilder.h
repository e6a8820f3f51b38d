#pragma once
// Windows declare their controls as tables of data and one builder makes them.
//
//   using D = platform::Decl<frmMain>;
//   static const D kControls[] = {
//     D::of("cmdNext", &frmMain::cmdNext).at(560, 650, 80, 20).text("Next")
//         .defaultButton().action(&frmMain::cmdNext_Action),
//     D::of("txtK", &frmMain::txtK).at(1300, 10, 80, 22).hidden(),
//   };
//   platform::buildControls(*this, kControls);
//
// Bounds are window coordinates (also inside containers); the builder converts
// them to coordinates relative to the container. Each control is made with the
// class of the member it is stored in, given its objectName, its settings and
// its event bindings, in table order (later controls lie above earlier ones).
// Tab follows creation order unless rows declare their tab index with .tab(n):
// within a container the declared indexes order the keyboard focus, and a
// container's index places the controls inside it as one block.
#include <QRect>
#include <functional>
#include <span>
#include <type_traits>

#include "platform/Controls.h"
#include "platform/Window.h"

namespace platform {

template <class W>
struct Decl {
  QString name;
  std::function<Control*(W&, QObject* parent)> make;
  QRect bounds;  // window coordinates
  QString container;
  ControlSettings s;
  // Event bindings, run through the exception guard.
  void (W::*onAction)() = nullptr;
  bool (W::*onKeyDown)(const QString&) = nullptr;
  bool (W::*onKeyUp)(const QString&) = nullptr;
  bool (W::*onMouseDown)(int, int) = nullptr;
  void (W::*onMouseEnter)() = nullptr;
  void (W::*onMouseExit)() = nullptr;
  void (W::*onChange)() = nullptr;
  void (W::*onTextChange)() = nullptr;
  void (W::*onEdited)() = nullptr;
  void (W::*onDoubleClick)() = nullptr;
  void (W::*onGotFocus)() = nullptr;
  void (W::*onLostFocus)() = nullptr;
  void (W::*onOpen)() = nullptr;
  void (W::*onPaint)(QPainter&) = nullptr;
  bool (W::*onCellBackgroundPaint)(QPainter&, int, int, const QRect&) = nullptr;
  bool (W::*onCellTextPaint)(QPainter&, int, int, const QRect&) = nullptr;
  void (W::*onContextualMenu)(QMenu&) = nullptr;
  void (W::*onDropObject)(const QMimeData*, int) = nullptr;

  // A control stored in the member m (whose class is the control's kind).
  template <class T>
  static Decl of(const QString& name, T* W::*m) {
    static_assert(std::is_base_of_v<Control, T>, "members must hold a control kind");
    Decl d;
    d.name = name;
    d.make = [m](W& w, QObject* parent) -> Control* {
      T* c;
      if constexpr (std::is_base_of_v<QWidget, T>)
        c = new T(static_cast<QWidget*>(parent));
      else
        c = new T(parent);
      w.*m = c;
      return c;
    };
    return d;
  }

  Decl&& at(int left, int top, int width, int height) && { bounds = QRect(left, top, width, height); return std::move(*this); }
  Decl&& in(const QString& c) && { container = c; return std::move(*this); }
  Decl&& text(const QString& t) && { s.caption = t; return std::move(*this); }
  Decl&& hidden() && { s.visible = false; return std::move(*this); }
  Decl&& disabled() && { s.enabled = false; return std::move(*this); }
  Decl&& size(int points) && { s.textSize = points; return std::move(*this); }
  Decl&& bold() && { s.bold = true; return std::move(*this); }
  Decl&& underline() && { s.underline = true; return std::move(*this); }
  Decl&& align(Align a) && { s.align = a; return std::move(*this); }
  Decl&& centred() && { s.align = Align::Center; return std::move(*this); }
  Decl&& right() && { s.align = Align::Right; return std::move(*this); }
  Decl&& textColor(quint32 rgb) && { s.textColor = rgb; return std::move(*this); }
  Decl&& fillColor(quint32 rgb) && { s.fillColor = rgb; return std::move(*this); }
  Decl&& borderColor(quint32 rgb) && { s.borderColor = rgb; return std::move(*this); }
  Decl&& borderWidth(int w) && { s.borderWidth = w; return std::move(*this); }
  Decl&& defaultButton() && { s.isDefault = true; return std::move(*this); }
  Decl&& cancelButton() && { s.isCancel = true; return std::move(*this); }
  Decl&& readOnly() && { s.readOnly = true; return std::move(*this); }
  Decl&& editable() && { s.readOnly = false; return std::move(*this); }
  Decl&& multiline() && { s.multiline = true; return std::move(*this); }
  Decl&& lineByLine() && { s.multiline = true; s.lineByLine = true; return std::move(*this); }
  Decl&& checkSpelling() && { s.checkSpelling = true; return std::move(*this); }
  Decl&& password() && { s.password = true; return std::move(*this); }
  Decl&& takesTab() && { s.takesTab = true; return std::move(*this); }
  Decl&& noBorder() && { s.border = false; return std::move(*this); }
  Decl&& styled() && { s.styled = true; return std::move(*this); }
  Decl&& transparent() && { s.transparent = true; return std::move(*this); }
  Decl&& maxLength(int n) && { s.maxLength = n; return std::move(*this); }
  Decl&& tab(int index) && { s.tabIndex = index; return std::move(*this); }
  Decl&& backdrop(const QString& picture) && { s.backdrop = picture; return std::move(*this); }
  Decl&& helpTag(const QString& t) && { s.helpTag = t; return std::move(*this); }
  Decl&& columns(int n) && { s.columnCount = n; return std::move(*this); }
  Decl&& headings(const QStringList& h) && { s.headings = h; s.columnCount = std::max<int>(s.columnCount, h.size()); return std::move(*this); }
  Decl&& columnWidths(const QList<int>& w) && { s.columnWidths = w; return std::move(*this); }
  Decl&& facingLeft() && { s.facingLeft = true; return std::move(*this); }
  Decl&& timer(TimerMode m, int periodMs) && { s.timerMode = m; s.period = periodMs; return std::move(*this); }
  Decl&& maximum(int m) && { s.maximum = m; return std::move(*this); }
  Decl&& value(int v) && { s.value = v; return std::move(*this); }
  Decl&& checked() && { s.checked = true; return std::move(*this); }
  Decl&& horizontalScrollBar() && { s.scrollBarHorizontal = true; return std::move(*this); }
  Decl&& noVerticalScrollBar() && { s.scrollBarVertical = false; return std::move(*this); }
  Decl&& dragRows() && { s.dragRows = true; return std::move(*this); }

  Decl&& action(void (W::*f)()) && { onAction = f; return std::move(*this); }
  Decl&& keyDown(bool (W::*f)(const QString&)) && { onKeyDown = f; return std::move(*this); }
  Decl&& keyUp(bool (W::*f)(const QString&)) && { onKeyUp = f; return std::move(*this); }
  Decl&& mouseDown(bool (W::*f)(int, int)) && { onMouseDown = f; return std::move(*this); }
  Decl&& mouseEnter(void (W::*f)()) && { onMouseEnter = f; return std::move(*this); }
  Decl&& mouseExit(void (W::*f)()) && { onMouseExit = f; return std::move(*this); }
  Decl&& change(void (W::*f)()) && { onChange = f; return std::move(*this); }
  Decl&& textChange(void (W::*f)()) && { onTextChange = f; return std::move(*this); }
  Decl&& edited(void (W::*f)()) && { onEdited = f; return std::move(*this); }
  Decl&& doubleClick(void (W::*f)()) && { onDoubleClick = f; return std::move(*this); }
  Decl&& gotFocus(void (W::*f)()) && { onGotFocus = f; return std::move(*this); }
  Decl&& lostFocus(void (W::*f)()) && { onLostFocus = f; return std::move(*this); }
  Decl&& open(void (W::*f)()) && { onOpen = f; return std::move(*this); }
  Decl&& paint(void (W::*f)(QPainter&)) && { onPaint = f; return std::move(*this); }
  Decl&& cellBackgroundPaint(bool (W::*f)(QPainter&, int, int, const QRect&)) && { onCellBackgroundPaint = f; return std::move(*this); }
  Decl&& cellTextPaint(bool (W::*f)(QPainter&, int, int, const QRect&)) && { onCellTextPaint = f; return std::move(*this); }
  Decl&& contextualMenu(void (W::*f)(QMenu&)) && { onContextualMenu = f; return std::move(*this); }
  Decl&& dropObject(void (W::*f)(const QMimeData*, int)) && { onDropObject = f; return std::move(*this); }
};

// Loads the backdrop picture for a control declared with one (by the
// application pictures' names); set by the application at start-up so the
// platform layer does not depend on it.
using PictureLookup = std::function<QPixmap(const QString& name)>;
void setPictureLookup(PictureLookup lookup);
QPixmap lookupPicture(const QString& name);

namespace detail {
// Places a made control: objectName, parent-relative bounds, settings.
void placeControl(Window& w, Control* c, const QString& name, const QRect& bounds,
                  const QString& container, const ControlSettings& s);
QObject* parentFor(Window& w, const QString& container);
// Orders the keyboard focus within each container by the declared tab
// indexes (controls declared without one keep their creation order).
void applyTabOrder(Window& w);
}  // namespace detail

template <class W>
void buildControls(W& w, std::span<const Decl<W>> decls) {
  for (const Decl<W>& d : decls) {
    Control* c = d.make(w, detail::parentFor(w, d.container));
    // Settings first, bindings after: building a control never runs a handler.
    detail::placeControl(w, c, d.name, d.bounds, d.container, d.s);
    ControlHooks& h = c->hooks;
    W* self = &w;
    if (d.onAction) h.action = [self, f = d.onAction] { (self->*f)(); };
    if (d.onKeyDown) h.keyDown = [self, f = d.onKeyDown](const QString& k) { return (self->*f)(k); };
    if (d.onKeyUp) h.keyUp = [self, f = d.onKeyUp](const QString& k) { return (self->*f)(k); };
    if (d.onMouseDown) h.mouseDown = [self, f = d.onMouseDown](int x, int y) { return (self->*f)(x, y); };
    if (d.onMouseEnter) h.mouseEnter = [self, f = d.onMouseEnter] { (self->*f)(); };
    if (d.onMouseExit) h.mouseExit = [self, f = d.onMouseExit] { (self->*f)(); };
    if (d.onChange) h.change = [self, f = d.onChange] { (self->*f)(); };
    if (d.onTextChange) h.textChange = [self, f = d.onTextChange] { (self->*f)(); };
    if (d.onEdited) h.edited = [self, f = d.onEdited] { (self->*f)(); };
    if (d.onDoubleClick) h.doubleClick = [self, f = d.onDoubleClick] { (self->*f)(); };
    if (d.onGotFocus) h.gotFocus = [self, f = d.onGotFocus] { (self->*f)(); };
    if (d.onLostFocus) h.lostFocus = [self, f = d.onLostFocus] { (self->*f)(); };
    if (d.onOpen) h.open = [self, f = d.onOpen] { (self->*f)(); };
    if (d.onPaint) h.paint = [self, f = d.onPaint](QPainter& g) { (self->*f)(g); };
    if (d.onCellBackgroundPaint)
      h.cellBackgroundPaint = [self, f = d.onCellBackgroundPaint](QPainter& g, int r, int col, const QRect& rc) { return (self->*f)(g, r, col, rc); };
    if (d.onCellTextPaint)
      h.cellTextPaint = [self, f = d.onCellTextPaint](QPainter& g, int r, int col, const QRect& rc) { return (self->*f)(g, r, col, rc); };
    if (d.onContextualMenu) h.constructContextualMenu = [self, f = d.onContextualMenu](QMenu& m) { (self->*f)(m); };
    if (d.onDropObject) h.dropObject = [self, f = d.onDropObject](const QMimeData* m, int a) { (self->*f)(m, a); };
    if (h.open) guard(h.open);
  }
  detail::applyTabOrder(w);
}

template <class W, std::size_t N>
void buildControls(W& w, const Decl<W> (&decls)[N]) {
  buildControls<W>(w, std::span<const Decl<W>>(decls, N));
}

}  // namespace platform
