#include "platform/LongTextArea.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QWheelEvent>
#include <algorithm>

#include "platform/AskedOver.h"
#include "platform/Misspellings.h"
#include "platform/Services.h"

namespace platform {

namespace {
constexpr int kMargin = 4;
// Laid-out paragraphs kept; more than a screenful of the shortest ones.
constexpr int kKeptLayouts = 400;
// How often a drag held above or below the area scrolls it by a line.
constexpr int kDragScrollMs = 50;
// Runs of characters with no place to break a line longer than this are
// laid out with care (no word is this long).
constexpr int kLongRun = 256;
// The characters laid out to measure how many a line holds.
constexpr qsizetype kLineSample = 4000;

QTextCharFormat misspelledFormat() {
  QTextCharFormat f;
  f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  f.setUnderlineColor(Qt::red);
  return f;
}

// The runs of a text longer than kLongRun between two places where a line
// may break, as [start, end) pairs.
QList<std::pair<int, int>> longRuns(const QString& text) {
  QList<std::pair<int, int>> runs;
  if (text.size() <= kLongRun) return runs;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  int from = 0;
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    if (at - from > kLongRun) runs.append({from, int(at)});
    from = int(at);
  }
  return runs;
}
}  // namespace

LongTextArea::LongTextArea(QWidget* parent) : ControlWidget(parent), bar_(new QScrollBar(Qt::Vertical, this)) {
  setFocusPolicy(Qt::ClickFocus);  // the keys scroll and select once clicked; it takes no typing
  setAutoFillBackground(true);
  setCursor(Qt::IBeamCursor);
  bar_->setCursor(Qt::ArrowCursor);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  bar_->setSingleStep(1);
  // The wheel turned over the bar scrolls as over the text.
  bar_->installEventFilter(this);
  connect(bar_, &QAbstractSlider::actionTriggered, this, &LongTextArea::barAction);
  // A value given to the bar from elsewhere shows the text there (the
  // user's moves of the bar come as its actions, and leave the value as
  // the view sets it).
  connect(bar_, &QScrollBar::valueChanged, this, &LongTextArea::showAtBar);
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
  kept_ = {};
  atEnd_ = false;
  wheelRest_ = 0;
  longest_ = 0;
  longestLength_ = 0;
  perLineWidth_ = 0;
  anchor_ = caret_ = 0;
  dragging_ = false;
  dragScroll_.stop();
  last_.reset();
  forgetLayouts();
  misspellings_.clear();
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
  // The paragraph that was last may have grown: lay it out and check it again.
  const int last = int(starts_.size()) - 1;
  layouts_.remove(last);
  misspellings_.remove(last);
  last_.reset();
  atEnd_ = false;  // the text goes on below the view now
  // The breaks are found with Qt's vectorised search for each kind, the
  // nearer one taken first.
  const QStringView added(text_);
  const qsizetype end = text_.size();
  qsizetype cr = added.indexOf(QChar(13), from), lf = added.indexOf(QChar(10), from);
  // The longest paragraph, of those the text ended in and gained.
  const auto measure = [this](qsizetype end) {
    if (end - starts_.back() > longestLength_) {
      longestLength_ = end - starts_.back();
      longest_ = int(starts_.size()) - 1;
    }
  };
  while (cr >= 0 || lf >= 0) {
    qsizetype i = (lf < 0 || (cr >= 0 && cr < lf)) ? cr : lf;
    if (s[i] == QChar(13) && i + 1 < end && s[i + 1] == QChar(10)) ++i;
    measure(i + 1);
    starts_.append(i + 1);
    if (cr >= 0 && cr < i + 1) cr = added.indexOf(QChar(13), i + 1);
    if (lf >= 0 && lf < i + 1) lf = added.indexOf(QChar(10), i + 1);
  }
  measure(end);
  updateScrollRange();
  // Repainted only when the new text may be on screen.
  if (last <= top_ + height() / std::max(1, fontMetrics().lineSpacing())) update();
}

qsizetype LongTextArea::paragraphEnd(int index) const {
  if (index + 1 >= starts_.size()) return text_.size();
  qsizetype end = starts_[index + 1] - 1;
  if (end > starts_[index] && text_[end] == QChar(10) && text_[end - 1] == QChar(13)) --end;
  return end;
}

int LongTextArea::paragraphOf(qsizetype position) const {
  return int(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
}

QString LongTextArea::paragraph(int index) const {
  if (index < 0 || index >= starts_.size()) return {};
  return text_.mid(starts_[index], paragraphEnd(index) - starts_[index]);
}

int LongTextArea::textWidth() const {
  // The bar's own width, as it is given once the area is shown.
  const int bar = bar_->isHidden() ? 0 : bar_->sizeHint().width();
  return std::max(1, width() - bar - 2 * kMargin);
}

int LongTextArea::pageLines() const { return std::max(1, height() / std::max(1, fontMetrics().lineSpacing()) - 1); }

void LongTextArea::forgetLayouts() { layouts_.clear(); }

QTextLayout& LongTextArea::layoutOf(int index) {
  // The lines kept stay as they are while the width does.
  const int width = textWidth();
  if (width != layoutWidth_) {
    forgetLayouts();
    last_.reset();
    layoutWidth_ = width;
  }
  if (auto found = layouts_.constFind(index); found != layouts_.constEnd()) return **found;
  if (layouts_.size() >= kKeptLayouts) layouts_.clear();
  const QString text = paragraph(index);
  auto layout = std::make_shared<QTextLayout>(text, font());
  // Shaped once: a repaint draws the glyphs kept, without shaping the text again.
  layout->setCacheEnabled(true);
  QTextOption byWords, anywhere;
  byWords.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  layout->setTextOption(byWords);
  // Breaking at words, each line looks for its break to the end of the run
  // it starts in, and breaks anywhere only when that run does not fit: down
  // a long run that is one search over the rest of it for every line. A
  // line that starts within a long run is broken anywhere at once (the
  // layout takes the option of each line as it is laid out), and laid out
  // again by words when the run ends on it.
  const QList<std::pair<int, int>> runs = longRuns(text);
  qsizetype run = 0;
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    const int start = line.textStart();
    while (run < runs.size() && runs[run].second <= start) ++run;
    if (run < runs.size() && runs[run].first <= start) {
      layout->setTextOption(anywhere);
      line.setLineWidth(width);
      layout->setTextOption(byWords);
      if (line.textStart() + line.textLength() > runs[run].second) line.setLineWidth(width);
    } else {
      line.setLineWidth(width);
    }
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout->endLayout();
  layouts_.insert(index, layout);
  return *layout;
}

int LongTextArea::lineCount(int index) { return layoutOf(index).lineCount(); }

void LongTextArea::eachShown(const std::function<bool(const Shown&)>& visit) {
  const int lineHeight = fontMetrics().lineSpacing();
  qreal y = kMargin;
  for (int i = top_; i < starts_.size() && y < height(); ++i) {
    Shown s;
    s.index = i;
    s.top = y;
    if (starts_[i] == paragraphEnd(i)) {
      if (i == top_ && topLine_ > 0) continue;
      s.height = lineHeight;
    } else {
      s.layout = &layoutOf(i);
      s.skip = i == top_ ? std::min(topLine_, s.layout->lineCount() - 1) : 0;
      s.shift = s.skip > 0 ? s.layout->lineAt(s.skip).y() : 0;
      s.height = s.layout->boundingRect().height() - s.shift;
    }
    if (!visit(s)) return;
    y += s.height;
  }
}

const QList<QTextLayout::FormatRange>& LongTextArea::misspellingsOf(int index) {
  if (auto found = misspellings_.constFind(index); found != misspellings_.constEnd()) return *found;
  if (misspellings_.size() >= kKeptLayouts) misspellings_.clear();
  QList<QTextLayout::FormatRange> marks;
  const QTextCharFormat wrong = misspelledFormat();
  for (const WordSpan& w : misspelledWords(paragraph(index))) marks.append({int(w.start), int(w.length), wrong});
  return *misspellings_.insert(index, marks);
}

// The marks of a part of a paragraph as drawn: its misspelled words, then the
// selection over them.
QList<QTextLayout::FormatRange> LongTextArea::formatsOf(int index, int partFrom, int partTo) {
  QList<QTextLayout::FormatRange> formats;
  if (spellChecking_)
    for (const QTextLayout::FormatRange& mark : misspellingsOf(index))
      if (mark.start < partTo && mark.start + mark.length > partFrom) formats.append(mark);
  const qsizetype start = starts_[index];
  const qsizetype from = std::max(selectionStart(), start + partFrom), to = std::min(selectionEnd(), start + partTo);
  if (from < to) {
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    formats.append({int(from - start), int(to - from), selected});
  }
  return formats;
}

void LongTextArea::paintEvent(QPaintEvent* e) {
  // The scroll bar repainted alone (its range grows with the text): no text below it.
  if (!e->rect().intersects(QRect(0, 0, width() - (bar_->isVisible() ? bar_->width() : 0), height()))) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::Text));
  const int blank = fontMetrics().horizontalAdvance(QLatin1Char(' '));
  eachShown([&](const Shown& s) {
    // A selected line break shows as a selected blank at the paragraph's end.
    const qsizetype end = paragraphEnd(s.index);
    const bool breakSelected = selectionStart() <= end && end < selectionEnd();
    QRectF breakBox(kMargin, s.top, blank, s.height);
    if (s.layout) {
      // Only the lines on screen are drawn, with only the marks over them:
      // the layout goes through every line it is given for every mark.
      const QPointF origin(kMargin, s.top - s.shift);
      int lowest = s.skip;
      while (lowest + 1 < s.layout->lineCount() && origin.y() + s.layout->lineAt(lowest + 1).y() < height()) ++lowest;
      const QTextLine first = s.layout->lineAt(s.skip), bottom = s.layout->lineAt(lowest);
      // The lines above the view stay out of its top margin.
      const QRectF below(0, s.top, width(), height() - s.top);
      p.setClipRect(below);
      s.layout->draw(&p, origin, formatsOf(s.index, first.textStart(), bottom.textStart() + bottom.textLength()),
                     below);
      p.setClipping(false);
      const QTextLine last = s.layout->lineAt(s.layout->lineCount() - 1);
      breakBox = QRectF(kMargin + last.naturalTextWidth(), s.top - s.shift + last.y(), blank, last.height());
    }
    if (breakSelected) p.fillRect(breakBox, palette().brush(QPalette::Highlight));
    return true;
  });
}

qsizetype LongTextArea::positionAt(QPoint point, QTextLine::CursorPosition at) {
  qsizetype found = -1;
  Shown last;
  bool any = false;
  eachShown([&](const Shown& s) {
    last = s;
    any = true;
    if (point.y() >= s.top + s.height) return true;
    if (!s.layout) {
      found = starts_[s.index];
      return false;
    }
    const qreal y = point.y() - s.top + s.shift;
    int line = s.skip;
    while (line + 1 < s.layout->lineCount() && y >= s.layout->lineAt(line + 1).y()) ++line;
    found = starts_[s.index] + s.layout->lineAt(line).xToCursor(point.x() - kMargin, at);
    return false;
  });
  if (found < 0) found = any ? paragraphEnd(last.index) : 0;
  return std::clamp(found, qsizetype(0), text_.size());
}

QRect LongTextArea::cursorRect(qsizetype position) {
  const int index = paragraphOf(position);
  QRect r;
  eachShown([&](const Shown& s) {
    if (s.index != index) return true;
    if (!s.layout) {
      r = QRect(kMargin, int(s.top), 1, int(s.height));
      return false;
    }
    const int offset = int(std::min(position, paragraphEnd(index)) - starts_[index]);
    const QTextLine line = s.layout->lineForTextPosition(offset);
    if (line.lineNumber() < s.skip) return false;
    r = QRect(int(kMargin + line.cursorToX(offset)), int(s.top - s.shift + line.y()), 1, int(line.height()));
    return false;
  });
  return r.intersects(rect()) ? r : QRect();
}

void LongTextArea::resizeEvent(QResizeEvent*) {
  const int w = bar_->sizeHint().width();
  bar_->setGeometry(width() - w, 0, w, height());
  keepPlace();
}

void LongTextArea::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    forgetLayouts();
    perLineWidth_ = 0;
    keepPlace();
  }
  QWidget::changeEvent(e);
}

int LongTextArea::lineHolding(int index, int offset) {
  if (starts_[index] == paragraphEnd(index)) return 0;
  return layoutOf(index).lineForTextPosition(offset).lineNumber();
}

// Lines of another width are other lines: the line holding the character
// the user left at the top goes to the top (as near as the end of the text
// lets it), and a view the user took to the end of the text stays at its
// end. The place the user left is kept through any number of changes, so a
// narrowing and a widening bring the same line back to the top.
void LongTextArea::keepPlace() {
  last_.reset();
  const Kept kept = kept_;
  const bool end = atEnd_;
  showAt(end ? lastPlace() : Place{kept.paragraph, lineHolding(kept.paragraph, kept.at)});
  kept_ = kept;
  atEnd_ = end;
}

double LongTextArea::charsPerLine() {
  const int width = textWidth();
  if (width == perLineWidth_ && longestLength_ <= 2 * perLineSample_) return perLine_;
  perLineWidth_ = width;
  perLineSample_ = longestLength_;
  perLine_ = double(width) / std::max(1, fontMetrics().averageCharWidth());
  // The longest paragraph tells best how the text fills its lines: its
  // first characters are laid out, and its full lines counted.
  const qsizetype length = std::min(paragraphEnd(longest_) - starts_[longest_], kLineSample);
  QTextLayout sample(text_.mid(starts_[longest_], length), font());
  QTextOption byWords;
  byWords.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  sample.setTextOption(byWords);
  sample.beginLayout();
  for (QTextLine line = sample.createLine(); line.isValid(); line = sample.createLine()) line.setLineWidth(width);
  sample.endLayout();
  if (const int lines = sample.lineCount(); lines > 1)
    perLine_ = double(sample.lineAt(lines - 1).textStart()) / (lines - 1);
  perLine_ = std::max(1.0, perLine_);
  return perLine_;
}

double LongTextArea::linesBefore(int index) {
  const qsizetype characters = index < starts_.size() ? starts_[index] : text_.size();
  return index + double(characters) / charsPerLine();
}

double LongTextArea::barValueOf(Place place) {
  const double from = linesBefore(place.paragraph), to = linesBefore(place.paragraph + 1);
  return from + (to - from) * place.line / linesOf(place.paragraph);
}

LongTextArea::Place LongTextArea::placeAtBar(double value) {
  // The last paragraph that begins at or above the value.
  int low = 0, high = int(starts_.size()) - 1;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (linesBefore(middle) <= value)
      low = middle;
    else
      high = middle - 1;
  }
  const double from = linesBefore(low), to = linesBefore(low + 1);
  const int lines = linesOf(low);
  return {low, std::clamp(int((value - from) / (to - from) * lines + 1e-6), 0, lines - 1)};
}

void LongTextArea::updateScrollRange() {
  const QSignalBlocker quiet(bar_);
  const auto onBar = [this](Place place) { return int(std::min(std::round(barValueOf(place)), 1e9)); };
  bar_->setRange(0, onBar(lastPlace()));
  bar_->setPageStep(std::max(1, (height() - 2 * kMargin) / std::max(1, fontMetrics().lineSpacing())));
  bar_->setValue(onBar({top_, topLine_}));
}

// The bar at its end shows the end of the text.
void LongTextArea::showAtBar(int value) {
  showAt(value >= bar_->maximum() ? lastPlace() : placeAtBar(value));
}

void LongTextArea::barAction(int action) {
  const Place at{top_, topLine_};
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: showAt(movedBy(at, 1)); break;
    case QAbstractSlider::SliderSingleStepSub: showAt(movedBy(at, -1)); break;
    case QAbstractSlider::SliderPageStepAdd: showAt(movedBy(at, pageLines())); break;
    case QAbstractSlider::SliderPageStepSub: showAt(movedBy(at, -pageLines())); break;
    case QAbstractSlider::SliderToMinimum: scrollToTop(); break;
    case QAbstractSlider::SliderToMaximum: showAt(lastPlace()); break;
    case QAbstractSlider::SliderMove: showAtBar(bar_->sliderPosition()); break;
    default: break;
  }
}

LongTextArea::Place LongTextArea::lastPlace() {
  if (last_) return *last_;
  // Lines are taken from the end up as long as they fit the area.
  const qreal room = height() - 2 * kMargin;
  const int lineHeight = fontMetrics().lineSpacing();
  const int lastIndex = int(starts_.size()) - 1;
  Place place{lastIndex, linesOf(lastIndex) - 1};
  qreal used = 0;
  for (int i = lastIndex; i >= 0; --i) {
    if (starts_[i] == paragraphEnd(i)) {
      if (used + lineHeight > room) break;
      used += lineHeight;
      place = {i, 0};
      continue;
    }
    const QTextLayout& layout = layoutOf(i);
    const qreal height = layout.boundingRect().height();
    int line = layout.lineCount() - 1;
    for (; line >= 0 && used + height - layout.lineAt(line).y() <= room; --line) place = {i, line};
    if (line >= 0) break;
    used += height;
  }
  last_ = place;
  return place;
}

void LongTextArea::showAt(Place place) {
  place.paragraph = std::clamp(place.paragraph, 0, int(starts_.size()) - 1);
  place.line = std::clamp(place.line, 0, linesOf(place.paragraph) - 1);
  const Place last = lastPlace();
  place = std::min(place, last);
  top_ = place.paragraph;
  topLine_ = place.line;
  kept_ = {top_, starts_[top_] == paragraphEnd(top_) ? 0 : layoutOf(top_).lineAt(topLine_).textStart()};
  atEnd_ = place == last && place != Place{};
  updateScrollRange();
  update();
}

void LongTextArea::scrollToTop() { showAt({0, 0}); }

LongTextArea::Place LongTextArea::movedBy(Place at, int lines) {
  const Place last = lastPlace();
  for (; lines > 0 && at < last; --lines) {
    if (at.line + 1 < linesOf(at.paragraph))
      ++at.line;
    else
      at = {at.paragraph + 1, 0};
  }
  for (; lines < 0 && at > Place{}; ++lines) {
    if (at.line > 0)
      --at.line;
    else
      at = {at.paragraph - 1, linesOf(at.paragraph - 1) - 1};
  }
  return at;
}

void LongTextArea::scrollLines(int lines) { showAt(movedBy({top_, topLine_}, lines)); }

void LongTextArea::setSpellChecking(bool on) {
  spellChecking_ = on;
  misspellings_.clear();
  update();
}

// ---- selection ----

void LongTextArea::select(qsizetype anchor, qsizetype caret) {
  anchor_ = std::clamp(anchor, qsizetype(0), text_.size());
  caret_ = std::clamp(caret, qsizetype(0), text_.size());
  update();
}

void LongTextArea::selectAll() { select(0, text_.size()); }

void LongTextArea::copy() {
  if (selectionStart() == selectionEnd()) return;
  // One pass in place: each carriage return, alone or before a line feed,
  // becomes a line feed (QString::replace takes many times as long on a
  // long text with many breaks).
  QString copied = selectedText();
  QChar* c = copied.data();
  const qsizetype n = copied.size();
  qsizetype kept = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (c[i] == QChar(13)) {
      c[kept++] = QChar(10);
      if (i + 1 < n && c[i + 1] == QChar(10)) ++i;
    } else {
      c[kept++] = c[i];
    }
  }
  copied.truncate(kept);
  clipboard().setText(copied);
}

std::unique_ptr<QMenu> LongTextArea::contextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  QAction* copying = menu->addAction(QStringLiteral("&Copy"));
  copying->setShortcut(QKeySequence::Copy);
  copying->setEnabled(selectionStart() != selectionEnd());
  connect(copying, &QAction::triggered, this, &LongTextArea::copy);
  menu->addSeparator();
  QAction* all = menu->addAction(QStringLiteral("Select All"));
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(!text_.isEmpty());
  connect(all, &QAction::triggered, this, &LongTextArea::selectAll);
  return menu;
}

void LongTextArea::contextMenuEvent(QContextMenuEvent* e) { execMenu(*contextMenu(), e->globalPos(), this); }

int LongTextArea::lineOf(qsizetype position) {
  const int index = paragraphOf(position);
  return lineHolding(index, int(position - starts_[index]));
}

qsizetype LongTextArea::stepped(qsizetype position, int step) {
  const int index = paragraphOf(position);
  const qsizetype start = starts_[index], end = paragraphEnd(index);
  const int offset = int(position - start);
  const bool empty = start == end;
  if (step == 1) {
    if (position < end) return start + layoutOf(index).nextCursorPosition(offset);
    return index + 1 < starts_.size() ? starts_[index + 1] : position;
  }
  if (step == -1) {
    if (position > start) return start + layoutOf(index).previousCursorPosition(offset);
    return index > 0 ? paragraphEnd(index - 1) : position;
  }
  // By a line: to the same place across, on the line below or above.
  const int line = empty ? 0 : lineOf(position);
  const qreal x = empty ? 0 : layoutOf(index).lineAt(line).cursorToX(offset);
  int target = index, targetLine = line + (step > 0 ? 1 : -1);
  if (targetLine >= linesOf(index)) {
    if (index + 1 >= starts_.size()) return end;
    target = index + 1;
    targetLine = 0;
  } else if (targetLine < 0) {
    if (index == 0) return start;
    target = index - 1;
    targetLine = linesOf(target) - 1;
  }
  if (starts_[target] == paragraphEnd(target)) return starts_[target];
  return starts_[target] + layoutOf(target).lineAt(targetLine).xToCursor(x);
}

qsizetype LongTextArea::lineEdge(qsizetype position, bool end) {
  const int index = paragraphOf(position);
  if (starts_[index] == paragraphEnd(index)) return position;
  const QTextLine line = layoutOf(index).lineAt(lineOf(position));
  if (!end) return starts_[index] + line.textStart();
  qsizetype edge = starts_[index] + line.textStart() + line.textLength();
  // A wrapped line ends before the blank it wrapped at.
  if (edge < paragraphEnd(index) && edge > starts_[index] && text_[edge - 1].isSpace()) --edge;
  return edge;
}

void LongTextArea::moveCaret(qsizetype position, bool extend) {
  select(extend ? anchor_ : position, position);
  ensureVisible(position);
}

// Scrolls the least that shows the line of the position.
void LongTextArea::ensureVisible(qsizetype position) {
  const Place at{paragraphOf(position), lineOf(position)};
  const int index = at.paragraph, line = at.line;
  if (at < Place{top_, topLine_}) {
    showAt(at);
    return;
  }
  const int lineHeight = std::max(1, fontMetrics().lineSpacing());
  const int fits = std::max(1, (height() - 2 * kMargin) / lineHeight);
  // More paragraphs down than a page holds: the position's line goes to the
  // bottom of the area.
  if (index - top_ >= fits) {
    showAt(movedBy(at, -(fits - 1)));
    return;
  }
  int below = line - topLine_;  // lines from the top of the area down to the position's
  for (int i = top_; i < index; ++i) below += linesOf(i);
  if (below >= fits) scrollLines(below - fits + 1);
}

void LongTextArea::dragTo(QPoint point) {
  dragPoint_ = point;
  const QPoint inside(point.x(), std::clamp(point.y(), 0, std::max(0, height() - 1)));
  select(anchor_, positionAt(inside));
  const bool outside = point.y() < 0 || point.y() >= height();
  if (outside && !dragScroll_.isActive())
    dragScroll_.start(kDragScrollMs, this);
  else if (!outside)
    dragScroll_.stop();
}

void LongTextArea::timerEvent(QTimerEvent* e) {
  if (e->timerId() != dragScroll_.timerId()) return ControlWidget::timerEvent(e);
  if (!dragging_) return dragScroll_.stop();
  scrollLines(dragPoint_.y() < 0 ? -1 : 1);
  dragTo(dragPoint_);
}

void LongTextArea::mousePressEvent(QMouseEvent* e) {
  ControlWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const qsizetype at = positionAt(e->position().toPoint());
  select(e->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
  dragging_ = true;
  e->accept();
}

void LongTextArea::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return ControlWidget::mouseMoveEvent(e);
  dragTo(e->position().toPoint());
  e->accept();
}

// The drag ends once the left button is up, also when the release names no
// button (something else took it: PressWatch.h).
void LongTextArea::mouseReleaseEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) {
    dragging_ = false;
    dragScroll_.stop();
  }
  ControlWidget::mouseReleaseEvent(e);
}

// A double-click takes the word under the mouse (or the run of blanks or
// the sign there), as the text's word boundaries give it.
void LongTextArea::mouseDoubleClickEvent(QMouseEvent* e) {
  // The toolkit's handling takes a double-click for a press first.
  ControlWidget::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) {
    const qsizetype at = positionAt(e->position().toPoint(), QTextLine::CursorOnCharacter);
    const int index = paragraphOf(at);
    const QString text = paragraph(index);
    const int offset = int(at - starts_[index]);
    if (offset < text.size()) {
      QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
      words.setPosition(offset + 1);
      const qsizetype to = words.isAtBoundary() ? offset + 1 : words.toNextBoundary();
      words.setPosition(offset);
      const qsizetype from = words.isAtBoundary() ? offset : words.toPreviousBoundary();
      select(starts_[index] + from, starts_[index] + to);
    }
    dragging_ = false;
  }
}

// A notch of the wheel (120) scrolls the lines the desktop sets. A touchpad
// or a smooth wheel sends parts of a notch, or the pixels it moved: they are
// added up until they make a line (a turn the other way starts afresh).
void LongTextArea::wheelEvent(QWheelEvent* e) {
  const double turned = e->pixelDelta().isNull()
                            ? e->angleDelta().y() * QApplication::wheelScrollLines() / 120.0
                            : double(e->pixelDelta().y()) / std::max(1, fontMetrics().lineSpacing());
  if (turned == 0) return ControlWidget::wheelEvent(e);
  if (wheelRest_ * turned < 0) wheelRest_ = 0;
  wheelRest_ += turned;
  const int lines = int(wheelRest_);
  wheelRest_ -= lines;
  if (lines != 0) scrollLines(-lines);
  e->accept();
}

bool LongTextArea::eventFilter(QObject* watched, QEvent* e) {
  if (watched == bar_ && e->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
  }
  return ControlWidget::eventFilter(watched, e);
}

void LongTextArea::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    copy();
  } else if (e->matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (e->modifiers() & Qt::ShiftModifier) {
    // The shifted keys move the end of the selection.
    const bool whole = e->modifiers() & Qt::ControlModifier;
    qsizetype to = caret_;
    switch (e->key()) {
      case Qt::Key_Right: to = stepped(caret_, 1); break;
      case Qt::Key_Left: to = stepped(caret_, -1); break;
      case Qt::Key_Down: to = stepped(caret_, 2); break;
      case Qt::Key_Up: to = stepped(caret_, -2); break;
      case Qt::Key_PageDown:
        for (int i = pageLines(); i > 0; --i) to = stepped(to, 2);
        break;
      case Qt::Key_PageUp:
        for (int i = pageLines(); i > 0; --i) to = stepped(to, -2);
        break;
      case Qt::Key_Home: to = whole ? 0 : lineEdge(caret_, false); break;
      case Qt::Key_End: to = whole ? text_.size() : lineEdge(caret_, true); break;
      default: ControlWidget::keyPressEvent(e); return;
    }
    moveCaret(to, true);
  } else {
    switch (e->key()) {
      case Qt::Key_Down: scrollLines(1); break;
      case Qt::Key_Up: scrollLines(-1); break;
      case Qt::Key_PageDown: scrollLines(pageLines()); break;
      case Qt::Key_PageUp: scrollLines(-pageLines()); break;
      case Qt::Key_Home: scrollToTop(); break;
      case Qt::Key_End: showAt(lastPlace()); break;
      default: ControlWidget::keyPressEvent(e); return;
    }
  }
  e->accept();
}

}  // namespace platform
