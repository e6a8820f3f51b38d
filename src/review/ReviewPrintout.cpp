#include "review/ReviewPrintout.h"

#include "printing/PageFrame.h"

namespace review {

void printItem(printing::PageFrame& page, const QList<PrintedLine>& lines) {
  const int bottom = page.bodyBottom();
  int whole = 0;
  for (const PrintedLine& line : lines)
    whole += page.heightWithin(line.text, bottom) + line.emptyLines * page.lineHeight();
  if (!lines.isEmpty()) whole -= lines.last().emptyLines * page.lineHeight();  // space after the item
  // The whole item, answer and notes included, goes onto a new page when it
  // does not fit above the footer of this one.
  if (page.y + whole > bottom && page.y > printing::kBodyStart) {
    page.nextPage();
    page.useBodySize();
  }
  page.flow(lines);
}

}  // namespace review
