#include "platform/LongTextArea.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>

namespace platform {

namespace {
constexpr int kMargin = 4;
// Laid-out paragraphs kept; more than a screenful of the shortest ones.
constexpr int kKeptLayouts = 400;
}  // namespace

LongTextArea::LongTextArea(QWidget* parent) : ControlWidget(parent), bar_(new QScrollBar(Qt::Vertical, this)) {
  setFocusPolicy(Qt::ClickFocus);  // the keys scroll it once clicked; it takes no typing
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  bar_->setSingleStep(1);
  connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (v == top_ && topLine_ == 0) return;
    top_ = v;
    topLine_ = 0;
    update();
  });
  clear();
}

LongTextArea::~LongTextArea() = default;

void LongTextArea::apply(const ControlSettings& s) {
  bar_->setVisible(s.scrollBarVertical);
  applyCommon(this, s);
  setText(s.caption);
}

void LongTextArea::setText(const QString& text) {
  clear();
  append(text);
}

void LongTextArea::clear() {
  text_.clear();
  starts_ = {0};
  top_ = 0;
  topLine_ = 0;
  forgetLayouts();
  updateScrollRange();
  update();
}

void LongTextArea::reserve(qsizetype characters) { text_.reserve(characters); }

void LongTextArea::append(const QString& piece) {
  appendBy([&](QString& text) { text.append(piece); });
}

void LongTextArea::appendBy(const std::function<void(QString&)>& write) {
  const qsizetype base = text_.size();
  write(text_);
  if (text_.size() == base) return;
  const QChar* s = text_.constData();
  // A line feed that completes a carriage return ending the text before.
  qsizetype from = base;
  if (base > 0 && s[base - 1] == QChar(13) && s[base] == QChar(10)) {
    starts_.back() = base + 1;
    from = base + 1;
  }
  // The paragraph that was last may have grown: lay it out again.
  const int last = int(starts_.size()) - 1;
  layouts_.remove(last);
  // The breaks are found with Qt's vectorised search for each kind, the
  // nearer one taken first.
  const QStringView added(text_);
  const qsizetype end = text_.size();
  qsizetype cr = added.indexOf(QChar(13), from), lf = added.indexOf(QChar(10), from);
  while (cr >= 0 || lf >= 0) {
    qsizetype i = (lf < 0 || (cr >= 0 && cr < lf)) ? cr : lf;
    if (s[i] == QChar(13) && i + 1 < end && s[i + 1] == QChar(10)) ++i;
    starts_.append(i + 1);
    if (cr >= 0 && cr < i + 1) cr = added.indexOf(QChar(13), i + 1);
    if (lf >= 0 && lf < i + 1) lf = added.indexOf(QChar(10), i + 1);
  }
  updateScrollRange();
  // Repainted only when the new text may be on screen.
  if (last <= top_ + height() / std::max(1, fontMetrics().lineSpacing())) update();
}

QString LongTextArea::paragraph(int index) const {
  if (index < 0 || index >= starts_.size()) return {};
  const qsizetype start = starts_[index];
  qsizetype end = text_.size();
  if (index + 1 < starts_.size()) {
    end = starts_[index + 1] - 1;
    if (end > start && text_[end] == QChar(10) && text_[end - 1] == QChar(13)) --end;
  }
  return text_.mid(start, end - start);
}

int LongTextArea::textWidth() const {
  const int bar = bar_->isVisible() ? bar_->width() : 0;
  return std::max(1, width() - bar - 2 * kMargin);
}

void LongTextArea::forgetLayouts() { layouts_.clear(); }

QTextLayout& LongTextArea::layoutOf(int index) {
  if (auto found = layouts_.constFind(index); found != layouts_.constEnd()) return **found;
  if (layouts_.size() >= kKeptLayouts) layouts_.clear();
  auto layout = std::make_shared<QTextLayout>(paragraph(index), font());
  // Shaped once: a repaint draws the glyphs kept, without shaping the text again.
  layout->setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(textWidth());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout->endLayout();
  layouts_.insert(index, layout);
  return *layout;
}

int LongTextArea::lineCount(int index) { return layoutOf(index).lineCount(); }

void LongTextArea::paintEvent(QPaintEvent* e) {
  // The scroll bar repainted alone (its range grows with the text): no text below it.
  if (!e->rect().intersects(QRect(0, 0, width() - (bar_->isVisible() ? bar_->width() : 0), height()))) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::Text));
  const int lineHeight = fontMetrics().lineSpacing();
  qreal y = kMargin;
  for (int i = top_; i < starts_.size() && y < height(); ++i) {
    const QString text = paragraph(i);
    if (text.isEmpty()) {
      if (i != top_ || topLine_ == 0) y += lineHeight;
      continue;
    }
    QTextLayout& layout = layoutOf(i);
    const int skip = i == top_ ? std::min(topLine_, layout.lineCount() - 1) : 0;
    const qreal shift = skip > 0 ? layout.lineAt(skip).y() : 0;
    layout.draw(&p, QPointF(kMargin, y - shift));
    y += layout.boundingRect().height() - shift;
  }
}

void LongTextArea::resizeEvent(QResizeEvent*) {
  const int w = bar_->sizeHint().width();
  bar_->setGeometry(width() - w, 0, w, height());
  topLine_ = 0;
  forgetLayouts();
}

void LongTextArea::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    forgetLayouts();
    update();
  }
  QWidget::changeEvent(e);
}

void LongTextArea::updateScrollRange() {
  const QSignalBlocker quiet(bar_);
  bar_->setRange(0, std::max(0, int(starts_.size()) - 1));
  bar_->setPageStep(std::max(1, height() / std::max(1, fontMetrics().lineSpacing())));
  bar_->setValue(top_);
}

void LongTextArea::scrollToParagraph(int index) {
  top_ = std::clamp(index, 0, int(starts_.size()) - 1);
  updateScrollRange();
  update();
}

void LongTextArea::scrollToTop() {
  topLine_ = 0;
  scrollToParagraph(0);
}

void LongTextArea::scrollLines(int lines) {
  for (; lines > 0; --lines) {
    if (topLine_ + 1 < linesOf(top_))
      ++topLine_;
    else if (top_ + 1 < starts_.size()) {
      ++top_;
      topLine_ = 0;
    }
  }
  for (; lines < 0; ++lines) {
    if (topLine_ > 0)
      --topLine_;
    else if (top_ > 0) {
      --top_;
      topLine_ = linesOf(top_) - 1;
    }
  }
  const int keep = topLine_;
  scrollToParagraph(top_);
  topLine_ = keep;
}

void LongTextArea::wheelEvent(QWheelEvent* e) {
  const int notches = e->angleDelta().y() / 120;
  if (notches == 0) return;
  scrollLines(-3 * notches);
  e->accept();
}

void LongTextArea::keyPressEvent(QKeyEvent* e) {
  const int page = std::max(1, height() / std::max(1, fontMetrics().lineSpacing()) - 1);
  switch (e->key()) {
    case Qt::Key_Down: scrollLines(1); break;
    case Qt::Key_Up: scrollLines(-1); break;
    case Qt::Key_PageDown: scrollLines(page); break;
    case Qt::Key_PageUp: scrollLines(-page); break;
    case Qt::Key_Home: scrollToTop(); break;
    case Qt::Key_End: topLine_ = 0; scrollToParagraph(int(starts_.size()) - 1); break;
    default: ControlWidget::keyPressEvent(e); return;
  }
  e->accept();
}

}  // namespace platform
