#include "platform/Window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>

#include "platform/MenuBar.h"

namespace platform {

namespace {
QList<QPointer<Window>>& registry() {
  static QList<QPointer<Window>> windows;
  return windows;
}
}  // namespace

ContentArea::ContentArea(Window* owner) : QWidget(owner), owner_(owner) {
  setObjectName("content");
}

void ContentArea::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (!owner_->backdrop_.isNull()) g.drawPixmap(0, 0, owner_->backdrop_);
  guard([&] { owner_->Event_Paint(g); });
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
  guard([this] { Event_Open(); });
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
  return guardBool(handler);
}

void Window::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (opened_) handleResize();
}

void Window::handleResize() {
  guard([this] {
    Event_Resizing();
    Event_Resized();
  });
}

void Window::closeEvent(QCloseEvent* e) {
  if (!closeBox_ && !closingByProgram_ && e->spontaneous()) {
    e->ignore();
    return;
  }
  guard([this] { Event_Close(); });
  e->accept();
  closed_ = true;
}

// ---- the resizing kit ----

void ElasticWindow::record() {
  recorded_.clear();
  recordedSize_ = contentSize();
  for (QObject* o : controlsInOrder()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    recorded_.append({w, w->geometry(), w->font().pointSizeF()});
  }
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
    if (r.pointSize > 0) {
      QFont f = r.widget->font();
      f.setPointSizeF(std::max<qreal>(1.0, r.pointSize * sf));
      r.widget->setFont(f);
    }
  }
}

void ElasticWindow::handleResize() {
  scale();
  Window::handleResize();
}

}  // namespace platform
