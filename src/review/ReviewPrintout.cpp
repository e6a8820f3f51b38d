/*
 * Gives a review item's lines to the page frame to place.
 */
#include "review/ReviewPrintout.h"

#include "printing/PageFrame.h"

namespace review {

void printItem(printing::PageFrame& page, const QList<PrintedLine>& lines) { page.item(lines); }

}  // namespace review
