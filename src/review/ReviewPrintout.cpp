#include "review/ReviewPrintout.h"

#include "platform/Services.h"
#include "printing/QuestionSetWalk.h"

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

// The longest run of whole words at the start of text that fits in room,
// as a length (0 when not even the first word fits).
int wordsThatFit(const printing::PageFrame& page, const QString& text, int room) {
  int fits = 0;
  for (int at = text.indexOf(' ', 1); at > 0; at = text.indexOf(' ', at + 1)) {
    if (page.height(text.left(at)) > room) break;
    fits = at;
  }
  return fits;
}

// Draws one line from y on; what does not fit above the footer goes on the
// next page (a single word too tall for an empty page is drawn there).
void drawFlowing(printing::PageFrame& page, const QString& text, int bottom) {
  QString rest = text;
  while (page.y + page.height(rest) > bottom) {
    int fits = wordsThatFit(page, rest, bottom - page.y);
    if (fits == 0 && page.y == printing::kBodyStart) {
      fits = rest.indexOf(' ', 1);
      if (fits <= 0) break;
    }
    if (fits > 0) {
      page.body(rest.left(fits));
      rest = rest.mid(fits + 1);
    }
    page.nextPage();
    page.useBodySize();
  }
  page.body(rest);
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
