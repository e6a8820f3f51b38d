#pragma once
// The base of every window: a main window whose content area holds the
// declared controls at their window coordinates, an optional backdrop picture,
// the window events, menu handlers and the single-instance registry.
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <functional>

#include "platform/Controls.h"

class QPainter;
class QPaintEvent;
class QResizeEvent;
class QCloseEvent;
class QMouseEvent;

namespace platform {

class MenuBar;
class Window;

// The area below the menu bar; controls are its descendants. It draws the
// window's backdrop picture and then lets the window paint (Event_Paint).
class ContentArea : public QWidget {
  Q_OBJECT
 public:
  explicit ContentArea(Window* owner);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  Window* owner_;
};

class Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // Makes the window: Layout, CreateControls, AddMenuHandlers, then the open
  // handler; shows it when declared visible. The single-instance accessors
  // call this right after constructing the window.
  void open();

  QWidget* content() const { return content_; }
  // Size of the content area (the window's declared size).
  void setContentSize(int width, int height);
  QSize contentSize() const;
  void setMinimumContentSize(int width, int height);

  void setBackdrop(const QPixmap& picture);  // a null picture shows none
  QPixmap backdrop() const { return backdrop_; }

  // Window frame: close box, minimise and maximise buttons, resizable.
  void setFrame(bool closeBox, bool minimise, bool maximise, bool resizable);
  bool hasCloseBox() const { return closeBox_; }
  void setDeclaredVisible(bool v) { declaredVisible_ = v; }
  void setMenuBarModel(MenuBar* bar);
  MenuBar* menuBarModel() const { return menuBarModel_; }

  // Closes the window from the program (the window manager's close requests
  // are ignored when the window has no close box).
  void closeWindow();

  // The control of the given name among the window's controls.
  QObject* controlNamed(const QString& name) const { return controls_.value(name.toLower()); }
  template <class T>
  T* control(const QString& name) const { return dynamic_cast<T*>(controlNamed(name)); }
  const QList<QObject*>& controlsInOrder() const { return order_; }
  void registerControl(const QString& name, QObject* control);

  // Menu commands: the item's name (FileExit, ...) bound to this window.
  void addMenuHandler(const QString& itemName, std::function<bool()> handler);
  bool hasMenuHandler(const QString& itemName) const { return menuHandlers_.contains(itemName); }
  // Runs the command as choosing the item does; returns the handler's result.
  bool runMenuHandler(const QString& itemName);

  // Window events, run through the exception guard.
  virtual void Event_Open() {}
  virtual void Event_Paint(QPainter&) {}
  // A press on the window's background (not on a control); true when handled.
  virtual bool Event_MouseDown(int, int) { return false; }
  // While Event_MouseDown runs: whether the press asks for a contextual menu
  // (the right button, or Ctrl with the left one).
  bool isContextualClick() const { return contextualClick_; }
  virtual void Event_Resized() {}
  virtual void Event_Resizing() {}
  virtual void Event_Close() {}

  // The windows open now, oldest first (a closed window awaiting deletion
  // is no longer among them).
  static QList<Window*> openWindows();
  // Every window object still alive, also closed ones awaiting deletion.
  static QList<Window*> allWindows();
  // True once the window has accepted its close (it is deleted soon after).
  bool isClosed() const { return closed_; }
  // The default button (or, with cancel, the cancel button) that a key
  // reaching the window presses: among those shown and enabled, the ones in
  // the innermost panel that holds the control with the focus and holds any;
  // nothing unless exactly one remains.
  PushButton* answeringButton(bool cancel) const;
  // Where the keyboard rests in this window, a control where the keys change
  // nothing: a control that holding the keyboard is turned off or hidden (a
  // button by its own command or another's, the search field as it closes)
  // gives the keyboard to this control, where Qt would move it on to the
  // next control in the tab order, a default button there taking the next
  // Return; also where it goes while a box, a dialog or another window has
  // the keyboard, which comes back here as the window becomes active again.
  // Without one, or while it cannot take the keyboard, the keyboard moves
  // on as Qt moves it.
  void setKeyboardHome(QWidget* control) { keyboardHome_ = control; }
  // Gives the keyboard home the window's keyboard where the control that
  // holds it is hidden or turned off; false when none went or there is no
  // home to take it.
  bool sendKeyboardHome(Qt::FocusReason reason);

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  // Around the open handler (the resizing kit records and scales here).
  virtual void beforeOpen() {}
  virtual void afterOpen() {}

  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  // Return or Enter that no control took presses the default button, Escape
  // the cancel button (see answeringButton).
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  virtual void handleResize();

 private:
  friend class ContentArea;
  friend void keyboardLeaves(QWidget* control);
  ContentArea* content_;
  QPixmap backdrop_;
  bool closeBox_ = true;
  bool declaredVisible_ = true;
  bool opened_ = false;
  bool closingByProgram_ = false;
  bool contextualClick_ = false;
  bool closed_ = false;
  MenuBar* menuBarModel_ = nullptr;
  QPointer<QWidget> keyboardHome_;
  QHash<QString, QObject*> controls_;
  QList<QObject*> order_;
  QHash<QString, std::function<bool()>> menuHandlers_;
};

// The proportional resizing kit: records every control's bounds and text size
// before the open handler runs, scales them to the window's size after it, and
// on every resize scales first and then runs the window's resize handlers.
class ElasticWindow : public Window {
  Q_OBJECT
 public:
  using Window::Window;
  int ResizeMode = 0;
  // Records the current bounds and text sizes as the reference (done by open()).
  void record();
  void scale();
  // Takes the text size as the recorded control's own (the size at the
  // recorded window size) and gives it the size scaled to the window's
  // current size; false for a control it does not record.
  bool takeTextSize(QWidget* w, int pixels);

 protected:
  void beforeOpen() override { record(); }
  void afterOpen() override { scale(); }
  void handleResize() override;

 private:
  struct Recorded {
    QPointer<QWidget> widget;
    QRect bounds;
    qreal textPixels;
  };
  QList<Recorded> recorded_;
  QSize recordedSize_;
};

// A control hidden: the keyboard its window keeps for it goes to the
// window's keyboard home, also while a box, a dialog or another window has
// the desktop's keyboard (every control kind tells of its hiding).
void keyboardLeaves(QWidget* control);

// Shows the window, restores it when minimised, brings it to the front and
// gives it the keyboard focus: the control that last had it, else its first
// control that takes the focus. Every command that shows a window for the
// user to work in shows it this way.
void bringToFront(QWidget* window);
// Shows the window, restores it when minimised and raises it on top of the
// others as the window in front, without asking for the keyboard: for a
// window that a box is asked over next. The box takes the keyboard; asked
// for now, the window manager could give it to the window after the box
// came up, and a box answered before the keyboard reached it would leave the
// program (through Qt) with no active window. Once the box is closed,
// bringToFront gives the window the keyboard.
void raiseToFront(QWidget* window);
// The window that came to the front (through bringToFront or the user's
// choice) most recently before this one and is still shown; fallback when
// there is none.
QWidget* windowBefore(const QWidget* window, QWidget* fallback);
// The window a box asked now belongs to: the one the program or the user
// brought to the front last, though the window manager may not have made it
// the active window yet; the active window when that is none of this
// program's windows (a dialog of its own), or when none came to the front.
QWidget* windowInFront();

// Single instance of a window class: instance() returns the open window or
// makes a new one (which opens it). Closing the window deletes it, and the
// next reference makes a new one.
template <class W>
class SingleInstance {
 public:
  static W* instance() {
    if (!existing()) {
      W* w = new W;
      current_ = w;
      w->open();
    }
    return current_.data();
  }
  // The open window, or nothing.
  static W* existing() { return current_ && !current_->isClosed() ? current_.data() : nullptr; }

 private:
  static inline QPointer<W> current_;
};

}  // namespace platform
