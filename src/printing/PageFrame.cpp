#include "printing/PageFrame.h"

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

// Title, footer and page number, in this order; leaves size 10 and the text
// colour in force.
void PageFrame::drawFrame(const QString& title) {
  surface_.setTextSize(kTitleSize);
  surface_.setTextColor(style_.titleColour);
  surface_.drawText(title, layout_.x, layout_.titleY);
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

void PageFrame::flow(const QString& text, int emptyLines) {
  TextRegion column{surface_, kBodyX, kBodyWrap, y, footerTop_, [this](TextRegion& r) {
                      nextPage();
                      useBodySize();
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
  if (y + whole > bottom && y > kBodyStart) {
    nextPage();
    useBodySize();
  }
  flow(lines);
}

}  // namespace printing
