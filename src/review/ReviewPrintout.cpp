#include "review/ReviewPrintout.h"

#include "platform/Services.h"
#include "quiz/session/ControlText.h"

namespace review {

int bodySizeFrom(const QString& typed) {
  const int size = int(typed.trimmed().toDouble());
  return size > 0 ? size : 10;
}

QList<PrintedLine> printedLines(const PrintedQuestion& q) {
  QList<PrintedLine> lines{{q.number + ") " + q.question, 1}};
  const auto is = [&](const char* letter) { return quiz::sameText(q.answer, letter); };
  if (is("A")) lines.append({"A) " + q.a, 2});
  if (is("B")) lines.append({"B) " + q.b, 2});
  if (is("C")) lines.append({"C) " + q.c, 2});
  // Only "All the above." stands for the four choices in print.
  if (is("D") && quiz::sameText(q.d, "All the above."))
    lines.append({{"A) " + q.a, 0}, {"B) " + q.b, 0}, {"C) " + q.c, 0}, {"D) " + q.d, 2}});
  else if (is("D"))
    lines.append({"D) " + q.d, 1});
  lines.append({"Notes) " + q.notes, 1});
  return lines;
}

ReviewPages::ReviewPages(platform::PageSurface& surface, PrintStyle style)
    : s_(surface), style_(std::move(style)) {}

void ReviewPages::startPage() {
  if (page_ > 0) s_.nextPage();
  ++page_;
  y_ = kTop;
  s_.setTypeface(style_.typeface);
  s_.setTextSize(15);
  s_.setTextColor(style_.titleColour);
  s_.drawText(style_.title, kLeft, 20);
  s_.setTextSize(10);
  s_.drawText("Vantrel Software", kLeft, 730);
  bottom_ = 730 - s_.textHeight();
  s_.setTextColor(style_.textColour);
  s_.drawText(QString::number(page_), 300, 730);
  s_.setTextSize(style_.bodySize);
}

int ReviewPages::heightOf(const PrintedLine& line) const {
  return s_.stringHeight(line.text, kWrap) + line.gapAfter * s_.textHeight();
}

void ReviewPages::print(const QList<PrintedLine>& lines) {
  if (page_ == 0) startPage();
  s_.setTypeface(style_.typeface);
  s_.setTextSize(style_.bodySize);
  int whole = 0;
  for (const PrintedLine& line : lines) whole += heightOf(line);
  // The whole item, answer and notes included, goes onto a new page when it
  // does not fit on this one.
  if (y_ + whole > bottom_ && y_ > kTop) startPage();
  for (const PrintedLine& line : lines) {
    drawFlowing(line.text);
    y_ += line.gapAfter * s_.textHeight();
  }
}

void ReviewPages::drawFlowing(const QString& text) {
  QString rest = text;
  for (;;) {
    const int h = s_.stringHeight(rest, kWrap);
    if (y_ + h <= bottom_) {
      s_.drawText(rest, kLeft, y_, kWrap);
      y_ += h;
      return;
    }
    // The longest run of whole words that fits above the footer.
    const int room = bottom_ - y_;
    int fits = 0;
    for (int at = rest.indexOf(' '); at > 0; at = rest.indexOf(' ', at + 1)) {
      if (s_.stringHeight(rest.left(at), kWrap) > room) break;
      fits = at;
    }
    if (fits == 0 && y_ == kTop) {
      // Not even a word fits on an empty page: draw it there all the same.
      fits = rest.indexOf(' ');
      if (fits <= 0) fits = rest.size();
    }
    if (fits > 0) {
      const QString part = rest.left(fits);
      s_.drawText(part, kLeft, y_, kWrap);
      rest = rest.mid(fits).trimmed();
      if (rest.isEmpty()) {
        y_ += s_.stringHeight(part, kWrap);
        return;
      }
    }
    startPage();
  }
}

}  // namespace review
