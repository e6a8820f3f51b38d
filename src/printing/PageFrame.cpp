#include "printing/PageFrame.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "printing/FlowingText.h"

namespace printing {

int bodySizeFromText(const QString& typed) {
  const int size = quiz::readableTextSize(typed);
  return size > 0 ? size : kDefaultBodySize;
}

PageFrame::PageFrame(platform::PageSurface& surface, PrintStyle style, FrameLayout layout,
                     platform::TextField* pageHolder)
    : surface_(surface), style_(std::move(style)), layout_(layout), pageHolder_(pageHolder) {}

void PageFrame::setHolder(const QString& number) {
  if (pageHolder_) pageHolder_->setText(number);
  ownHolder_ = number;
}

QString PageFrame::holder() const { return pageHolder_ ? pageHolder_->text() : ownHolder_; }

void PageFrame::notePageAtItem() { setHolder(QString::number(pageCounter_)); }

namespace {
// A title too wide for its line is drawn smaller, down to this size.
constexpr int kSmallestTitleSize = 7;
// A title that needs several lines takes at most this height, its first
// line's baseline a line below the page's top edge, so its last line ends
// above the body's first.
constexpr int kTitleLinesHeight = 36;
// More characters than those lines hold in the smallest size.
constexpr int kLongestTitleMeasured = 4000;

bool holdsLineBreak(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
  });
}

// The longest start of the text that, with "…" after it, is no higher than
// room when wrapped at width; cut between whole characters.
QString cutToHeight(const platform::PageSurface& surface, const QString& text, int width, int room) {
  QList<int> cuts;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (int at = graphemes.toNextBoundary(); at > 0 && at < text.size(); at = graphemes.toNextBoundary())
    cuts << at;
  const auto shown = [&](int cut) { return text.left(cut).trimmed() + QStringLiteral("\u2026"); };
  int low = 0, high = int(cuts.size()) - 1, best = -1;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (heightWithin(surface, shown(cuts[mid]), width, room) <= room) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best < 0 ? QStringLiteral("\u2026") : shown(cuts[best]);
}
}  // namespace

// The title stays on the paper whatever its length: in size 15 on its line
// when it fits between the page's margins (as wide as the frame's left one),
// else in the largest smaller size it fits in; a title too long for one line
// even so (or one of several lines) is wrapped in the smallest size above
// the body, and what does not fit there ends in "…".
void PageFrame::drawTitle(const QString& title) {
  const int width = surface_.width() - 2 * layout_.x;
  // Far more than the smallest size fits above the body: the rest is cut.
  const QString head = title.left(kLongestTitleMeasured);
  if (head.size() == title.size() && !holdsLineBreak(title)) {
    surface_.setTextSize(kTitleSize);
    const int wide = surface_.stringWidth(title);
    // Widths grow with the size: the size it fits in is tried first.
    int size = wide <= width ? kTitleSize : std::min(kTitleSize - 1, kTitleSize * width / std::max(wide, 1));
    for (; size >= kSmallestTitleSize; --size) {
      surface_.setTextSize(size);
      if (surface_.stringWidth(title) <= width) {
        surface_.drawText(title, layout_.x, layout_.titleY);
        return;
      }
    }
  }
  surface_.setTextSize(kSmallestTitleSize);
  const int room = kTitleLinesHeight;
  const QString shown = head.size() == title.size() && printing::heightWithin(surface_, title, width, room) <= room
                            ? title
                            : cutToHeight(surface_, head, width, room);
  surface_.drawText(shown, layout_.x, surface_.textHeight(), width);
}

// Title, footer and page number, in this order; leaves size 10 and the text
// colour in force.
void PageFrame::drawFrame(const QString& title) {
  surface_.setTextColor(style_.titleColour);
  drawTitle(title);
  surface_.setTextSize(kFrameSize);
  surface_.drawText(kFooter, layout_.x, kFooterY);
  footerTop_ = kFooterY - surface_.textHeight();
  if (!layout_.pageNumberInTitleColour) surface_.setTextColor(style_.textColour);
  surface_.drawText(holder(), kPageNumberX, kFooterY);
  surface_.setTextColor(style_.textColour);
}

void PageFrame::firstPage() {
  y = kBodyStart;
  setHolder(QStringLiteral("1"));
  drawFrame(style_.title);
  pageCounter_ = 2;
}

void PageFrame::nextPage() {
  if (!started()) {
    firstPage();
    return;
  }
  surface_.nextPage();
  y = kBodyStart;
  setHolder(QString::number(pageCounter_));
  ++pageCounter_;
  drawFrame(laterTitle ? laterTitle() : style_.title);
}

bool PageFrame::fitOrBreak(int needed) { return fitOrBreak(needed, surface_.height()); }

bool PageFrame::fitAboveFooterOrBreak(int needed) { return fitOrBreak(needed, kFooterY); }

bool PageFrame::fitOrBreak(int needed, int bottom) {
  if (bottom >= y + needed) return false;
  nextPage();
  return true;
}

void PageFrame::useBodySize() { surface_.setTextSize(style_.bodySize); }

int PageFrame::lineHeight() const { return surface_.textHeight(); }

int PageFrame::height(const QString& text, int wrap) const { return surface_.stringHeight(text, wrap); }

int PageFrame::heightWithin(const QString& text, int limit) const {
  return printing::heightWithin(surface_, text, kBodyWrap, limit);
}

void PageFrame::body(const QString& text, int emptyLines, int wrap, int x) {
  surface_.drawText(text, x, y, wrap);
  y += height(text, wrap) + emptyLines * lineHeight();
}

void PageFrame::beginItem(const QString& firstLine, int reservedLines) {
  if (y > kBodyStart)
    fitOrBreak(heightWithin(firstLine, surface_.height()) + reservedLines * lineHeight());
  useBodySize();
}

// The frame of the next page changes the text's size and colour; the text
// goes on in those it had.
void PageFrame::nextPageKeepingText() {
  const int size = surface_.textSize();
  const QColor colour = surface_.textColor();
  nextPage();
  surface_.setTextSize(size);
  surface_.setTextColor(colour);
}

void PageFrame::flow(const QString& text, int emptyLines) {
  TextRegion column{surface_, kBodyX, kBodyWrap, y, footerTop_, [this](TextRegion& r) {
                      nextPageKeepingText();
                      r.y = y;
                    }};
  column.fresh = y == kBodyStart;
  flowText(column, text);
  y = column.y + emptyLines * lineHeight();
}

void PageFrame::flow(const QList<PrintedLine>& lines) {
  for (const PrintedLine& line : lines) flow(line.text, line.emptyLines);
}

void PageFrame::item(const QList<PrintedLine>& lines) {
  const int bottom = bodyBottom();
  int whole = 0;
  for (const PrintedLine& line : lines) whole += heightWithin(line.text, bottom) + line.emptyLines * lineHeight();
  if (!lines.isEmpty()) whole -= lines.last().emptyLines * lineHeight();
  if (y + whole > bottom && y > kBodyStart) nextPageKeepingText();
  flow(lines);
}

}  // namespace printing
