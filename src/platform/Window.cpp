#include "platform/Window.h"

#include <exception>

#include "platform/AskedOver.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/MenuBar.h"

namespace platform {

namespace {
QList<QPointer<Window>>& registry() {
  static QList<QPointer<Window>> windows;
  return windows;
}

// The windows in the order they came to the front, the latest last.
QList<QPointer<QWidget>>& frontOrder() {
  static QList<QPointer<QWidget>> windows;
  return windows;
}

void cameToFront(QWidget* window) {
  auto& order = frontOrder();
  order.removeAll(QPointer<QWidget>(window));
  order.removeAll(QPointer<QWidget>());
  order.append(window);
}

bool takesFocus(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}
}  // namespace

void raiseToFront(QWidget* window) {
  if (!window) return;
  window = window->window();
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  cameToFront(window);
}

void bringToFront(QWidget* window) {
  if (!window) return;
  window = window->window();
  raiseToFront(window);
  window->activateWindow();
  QWidget* focus = window->focusWidget();
  if (!focus || !takesFocus(focus)) {
    focus = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
      if (window->isAncestorOf(w) && takesFocus(w)) {
        focus = w;
        break;
      }
  }
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* windowInFront() {
  QWidget* active = QApplication::activeWindow();
  if (active && !frontOrder().contains(QPointer<QWidget>(active))) return active;
  return windowBefore(nullptr, active);
}

QWidget* windowBefore(const QWidget* window, QWidget* fallback) {
  const auto& order = frontOrder();
  for (auto it = order.crbegin(); it != order.crend(); ++it) {
    QWidget* w = it->data();
    if (!w || w == window || !w->isVisible()) continue;
    if (auto* pw = qobject_cast<Window*>(w); pw && pw->isClosed()) continue;
    return w;
  }
  return fallback;
}

ContentArea::ContentArea(Window* owner) : QWidget(owner), owner_(owner) {
  setObjectName("content");
}

void ContentArea::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (!owner_->backdrop_.isNull()) g.drawPixmap(0, 0, owner_->backdrop_);
  guard([&] { owner_->Event_Paint(g); });
}

void ContentArea::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (childAt(p)) {  // passed on by a control that did not take it
    QWidget::mousePressEvent(e);
    return;
  }
  owner_->contextualClick_ = e->button() == Qt::RightButton ||
                             (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
  const bool handled = guardBool(owner_, [&] { return owner_->Event_MouseDown(p.x(), p.y()); });
  owner_->contextualClick_ = false;
  if (!handled) QWidget::mousePressEvent(e);
}

Window::Window(QWidget* parent) : QMainWindow(parent), content_(new ContentArea(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setCentralWidget(content_);
  registry().append(this);
}

Window::~Window() {
  registry().removeAll(QPointer<Window>(this));
  registry().removeAll(QPointer<Window>());
}

QList<Window*> Window::openWindows() {
  QList<Window*> out;
  for (auto& w : registry())
    if (w && !w->closed_) out.append(w.data());
  return out;
}

QList<Window*> Window::allWindows() {
  QList<Window*> out;
  for (auto& w : registry())
    if (w) out.append(w.data());
  return out;
}

void Window::open() {
  if (opened_) return;
  opened_ = true;
  Layout();
  CreateControls();
  AddMenuHandlers();
  beforeOpen();
  try {
    // The boxes the open handler asks are this window's; what escapes it
    // is caught below.
    const GuardEntered opening(this);
    Event_Open();
  } catch (const QuitProgram&) {
    // The program is quitting (its database could not be opened, say): the
    // half-made window goes, and whoever referred to it stops at once.
    closeWindow();
    throw;
  } catch (...) {
    auto escaped = std::current_exception();
    guard(this, [escaped] { std::rethrow_exception(escaped); });
  }
  afterOpen();
  if (declaredVisible_ && !closingByProgram_) show();
}

void Window::setContentSize(int width, int height) {
  content_->setMinimumSize(0, 0);
  int extra = (menuWidget() && !menuWidget()->isHidden()) ? menuWidget()->sizeHint().height() : 0;
  resize(width, height + extra);
  content_->resize(width, height);
}

QSize Window::contentSize() const { return content_->size(); }

void Window::setMinimumContentSize(int width, int height) {
  int extra = (menuWidget() && !menuWidget()->isHidden()) ? menuWidget()->sizeHint().height() : 0;
  setMinimumSize(width, height + extra);
}

void Window::setBackdrop(const QPixmap& picture) {
  backdrop_ = picture;
  content_->update();
}

void Window::setFrame(bool closeBox, bool minimise, bool maximise, bool resizable) {
  closeBox_ = closeBox;
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeBox) f |= Qt::WindowCloseButtonHint;
  if (minimise) f |= Qt::WindowMinimizeButtonHint;
  if (maximise) f |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(f);
  if (!resizable) setFixedSize(size());
}

void Window::setMenuBarModel(MenuBar* bar) {
  menuBarModel_ = bar;
  if (bar) bar->attachTo(this);
}

void Window::closeWindow() {
  closingByProgram_ = true;
  close();
}

void Window::registerControl(const QString& name, QObject* control) {
  controls_.insert(name.toLower(), control);
  order_.append(control);
}

void Window::addMenuHandler(const QString& itemName, std::function<bool()> handler) {
  menuHandlers_.insert(itemName, std::move(handler));
}

bool Window::runMenuHandler(const QString& itemName) {
  auto it = menuHandlers_.find(itemName);
  if (it == menuHandlers_.end()) return false;
  auto handler = it.value();  // the handler may close (delete) this window
  return guardBool(this, handler);
}

PushButton* Window::answeringButton(bool cancel) const {
  QList<PushButton*> candidates;
  for (QObject* o : order_)
    if (auto* b = qobject_cast<PushButton*>(o))
      if ((cancel ? b->isCancel() : b->isDefault()) && b->isVisibleTo(this) && b->isEnabled())
        candidates.append(b);
  for (QWidget* panel = focusWidget() ? focusWidget()->parentWidget() : nullptr;
       panel && panel != content_; panel = panel->parentWidget()) {
    QList<PushButton*> inside;
    for (PushButton* b : candidates)
      if (panel->isAncestorOf(b)) inside.append(b);
    if (!inside.isEmpty()) {
      candidates = inside;
      break;
    }
  }
  return candidates.size() == 1 ? candidates.first() : nullptr;
}

void Window::keyPressEvent(QKeyEvent* e) {
  const bool accept = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool cancel = e->key() == Qt::Key_Escape;
  const auto plain = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if ((accept || cancel) && plain == Qt::NoModifier)
    if (PushButton* b = answeringButton(cancel)) {
      e->accept();
      push(b);
      return;
    }
  QMainWindow::keyPressEvent(e);
}

// Qt moves the keyboard on in the tab order as the control holding it is
// turned off or hidden, asking the window (a control passes the question up
// to it).
bool Window::focusNextPrevChild(bool next) {
  if (sendKeyboardHome(Qt::OtherFocusReason)) return true;
  return QMainWindow::focusNextPrevChild(next);
}

namespace {
// Hands the keyboard given to a hidden control on to the window's keyboard
// home, until the control shows again.
class HomeWhileHidden : public QObject {
 public:
  HomeWhileHidden(QWidget* control, QWidget* home) : QObject(control) {
    control->setFocusProxy(home);
    control->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      static_cast<QWidget*>(watched)->setFocusProxy(nullptr);
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};
}  // namespace

// Qt moves the keyboard on from a hidden control only where the control had
// it from the desktop. A window that a box, a dialog or another window has
// taken the keyboard from keeps it for the control, and would give it with
// the window's activation to the control next in the tab order: the home
// takes it from the hidden control at once. The menu bar, given the keyboard
// by Alt, gives it back as it is left to the control that had it, which Qt
// cannot give it to while hidden (the menu bar would keep it, and a letter
// typed would open a menu): the hidden control hands it on to the home.
void keyboardLeaves(QWidget* control) {
  auto* window = qobject_cast<Window*>(control->window());
  if (!window) return;
  if (window->focusWidget() == control)
    window->sendKeyboardHome(Qt::OtherFocusReason);
  else if (qobject_cast<QMenuBar*>(window->focusWidget()) && window->keyboardHome_ && !control->focusProxy())
    new HomeWhileHidden(control, window->keyboardHome_);
}

bool Window::sendKeyboardHome(Qt::FocusReason reason) {
  QWidget* holding = focusWidget();
  const bool gone = holding && (!holding->isEnabled() || !holding->isVisibleTo(this));
  if (!gone || !keyboardHome_ || keyboardHome_ == holding || !takesFocus(keyboardHome_)) return false;
  keyboardHome_->setFocus(reason);
  return true;
}

void Window::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (opened_) handleResize();
}

void Window::handleResize() {
  guard(this, [this] {
    Event_Resizing();
    Event_Resized();
  });
}

bool Window::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) cameToFront(this);
  return QMainWindow::event(e);
}

void Window::closeEvent(QCloseEvent* e) {
  if (!closeBox_ && !closingByProgram_ && e->spontaneous()) {
    e->ignore();
    return;
  }
  guard(this, [this] { Event_Close(); });
  e->accept();
  closed_ = true;
  // A box or another loop still running keeps the window (and what it owns)
  // alive until it returns; the ones asked over it end now.
  AskedOver::windowClosed(this);
}

// ---- the resizing kit ----

void ElasticWindow::record() {
  recorded_.clear();
  recordedSize_ = contentSize();
  for (QObject* o : controlsInOrder()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    recorded_.append({w, w->geometry(), qreal(w->font().pixelSize())});
  }
}

// The text size at the recorded window size, scaled; a control already at
// that size is left as it is.
static void setScaledTextSize(QWidget* w, qreal textPixels, qreal sf) {
  const int pixels = std::max(1, int(std::lround(textPixels * sf)));
  if (w->font().pixelSize() == pixels) return;
  QFont f = w->font();
  f.setPixelSize(pixels);
  w->setFont(f);
}

bool ElasticWindow::takeTextSize(QWidget* w, int pixels) {
  for (Recorded& r : recorded_)
    if (r.widget == w) {
      r.textPixels = pixels;
      const QSize now = contentSize();
      const qreal sf = recordedSize_.isEmpty() ? 1.0
                                               : std::min(qreal(now.width()) / recordedSize_.width(),
                                                          qreal(now.height()) / recordedSize_.height());
      setScaledTextSize(w, r.textPixels, sf);
      return true;
    }
  return false;
}

void ElasticWindow::scale() {
  if (recordedSize_.isEmpty()) return;
  QSize now = contentSize();
  const qreal sx = qreal(now.width()) / recordedSize_.width();
  const qreal sy = qreal(now.height()) / recordedSize_.height();
  const qreal sf = std::min(sx, sy);
  for (const Recorded& r : recorded_) {
    if (!r.widget) continue;
    QRect b(qRound(r.bounds.x() * sx), qRound(r.bounds.y() * sy), qRound(r.bounds.width() * sx),
            qRound(r.bounds.height() * sy));
    r.widget->setGeometry(b);
    if (r.textPixels > 0) setScaledTextSize(r.widget, r.textPixels, sf);
  }
}

void ElasticWindow::handleResize() {
  scale();
  Window::handleResize();
}

}  // namespace platform
