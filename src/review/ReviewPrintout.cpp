#include "review/ReviewPrintout.h"

#include "platform/Services.h"
#include "printing/QuestionSetWalk.h"

#include <algorithm>
#include <functional>

namespace review {

namespace {
// The lowest y the body may reach: the top of the footer line.
int bodyBottom(printing::PageFrame& page) {
  platform::PageSurface& s = page.surface();
  s.setTextSize(printing::kFrameSize);
  const int footerTop = printing::kFooterY - s.textHeight();
  page.useBodySize();
  return footerTop;
}

// The last of count candidate ends for which fits holds, found with as few
// measures as the answer's size needs (doubling, then halving), so a long
// text is measured a page at a time, never once per word; -1 when not even
// the first fits. fits holds for every candidate before one it holds for.
qsizetype lastThatFits(qsizetype count, const std::function<bool(qsizetype)>& fits) {
  if (count == 0 || !fits(0)) return -1;
  qsizetype good = 0, step = 1;
  while (good + step < count && fits(good + step)) {
    good += step;
    step *= 2;
  }
  qsizetype bad = std::min(good + step, count);  // fails, or one past the end
  while (bad - good > 1) {
    const qsizetype mid = good + (bad - good) / 2;
    (fits(mid) ? good : bad) = mid;
  }
  return good;
}

// Draws one line from y on; what does not fit above the footer goes on to
// the next pages, broken after a blank (the blank is dropped), or within a
// word taller than a whole page.
void drawFlowing(printing::PageFrame& page, const QString& text, int bottom) {
  QList<qsizetype> blanks;  // the places the text may break
  for (qsizetype i = 1; i < text.size(); ++i)
    if (text[i] == QChar(' ')) blanks.append(i);
  qsizetype from = 0;
  qsizetype nextBlank = 0;  // the first blank after from
  for (;;) {
    const int room = bottom - page.y;
    // Candidate ends: each blank after from, then the end of the text.
    const qsizetype count = blanks.size() - nextBlank + 1;
    auto endAt = [&](qsizetype j) { return nextBlank + j < blanks.size() ? blanks[nextBlank + j] : text.size(); };
    const qsizetype best = lastThatFits(count, [&](qsizetype j) {
      return page.height(text.mid(from, endAt(j) - from)) <= room;
    });
    if (best == count - 1) {
      page.body(text.mid(from));
      return;
    }
    if (best >= 0) {
      page.body(text.mid(from, endAt(best) - from));
      from = endAt(best) + 1;
      nextBlank += best + 1;
    } else if (page.y == printing::kBodyStart) {
      // Not one word fits on an empty page: as many of its characters as do.
      const qsizetype word = endAt(0) - from;
      const qsizetype chars = lastThatFits(word, [&](qsizetype n) { return page.height(text.mid(from, n + 1)) <= room; });
      const qsizetype taken = std::max<qsizetype>(chars + 1, 1);
      page.body(text.mid(from, taken));
      from += taken;
    }
    page.nextPage();
    page.useBodySize();
  }
}
}  // namespace

void printItem(printing::PageFrame& page, const QList<PrintedLine>& lines) {
  const int bottom = bodyBottom(page);
  int whole = 0;
  for (const PrintedLine& line : lines) whole += page.height(line.text) + line.emptyLines * page.lineHeight();
  if (!lines.isEmpty()) whole -= lines.last().emptyLines * page.lineHeight();  // space after the item
  // The whole item, answer and notes included, goes onto a new page when it
  // does not fit above the footer of this one.
  if (page.y + whole > bottom && page.y > printing::kBodyStart) {
    page.nextPage();
    page.useBodySize();
  }
  for (const PrintedLine& line : lines) {
    drawFlowing(page, line.text, bottom);
    page.y += line.emptyLines * page.lineHeight();
  }
}

}  // namespace review
