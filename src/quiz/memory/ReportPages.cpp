#include "quiz/memory/ReportPages.h"

#include <QColor>

#include "platform/Services.h"

namespace quiz::memory {

namespace {
constexpr int kLeft = 50;
constexpr int kTop = 50;
constexpr int kWrap = 468;
constexpr int kFooterY = 730;
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kDarkGrey(0x33, 0x33, 0x33);
}  // namespace

void ReportPages::frame(const QString& title) {
  s_.setTextSize(15);
  s_.setTextColor(kRed);
  s_.drawText(title, kLeft, 20);
  s_.setTextSize(10);
  s_.drawText("Vantrel Software", kLeft, kFooterY);
  s_.setTextColor(kDarkGrey);
  s_.drawText(QString::number(page_), 300, kFooterY);
}

void ReportPages::newPage(const QString& title) {
  if (page_ > 0) s_.nextPage();
  ++page_;
  y_ = kTop;
  frame(title);
}

void ReportPages::printBlock(const QuestionBlock& block, const QString& title) {
  if (!started()) newPage(title);
  // Each line and the text heights left after it (at size 10).
  const std::pair<const QString*, int> lines[] = {
      {&block.question, 1}, {&block.a, 0},       {&block.b, 0},     {&block.c, 0},
      {&block.d, 1},        {&block.selected, 1}, {&block.correct, 1}, {&block.notes, 2},
  };
  const int line = s_.textHeight();
  // The lowest a line may end: one line above the footer.
  const int bottom = kFooterY - line;
  int height = 0;
  for (const auto& [text, gap] : lines) height += s_.stringHeight(*text, kWrap) + line * gap;
  height -= line * 2;  // the gap after the notes need not fit
  if (y_ > kTop && y_ + height > bottom) newPage(title);
  for (const auto& [text, gap] : lines) {
    const int h = s_.stringHeight(*text, kWrap);
    if (y_ > kTop && y_ + h > bottom) newPage(title);
    s_.drawText(*text, kLeft, y_, kWrap);
    y_ += h + line * gap;
  }
}

void ReportPages::printSummary(const QString& title, const QString& summary) {
  newPage(title);
  s_.setTextSize(12);
  s_.setTextColor(Qt::black);
  s_.drawText(summary, kLeft, 150);
}

}  // namespace quiz::memory
