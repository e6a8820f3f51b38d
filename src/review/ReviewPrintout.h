#pragma once
// The chapter review's printed items (a question with its correct answer,
// as the printing centre prints it) on the printing centre's framed pages.
//
// An item is kept whole on one page when it fits above the footer there; one
// taller than a page goes on over the next pages as every printout's body
// does (PageFrame::flow), so nothing runs over the footer or off the page.
#include "printing/CorrectAnswerItem.h"

namespace printing {
class PageFrame;
}

namespace review {

using printing::PrintedLine;

// Prints the item's lines in the body size from the frame's y on.
void printItem(printing::PageFrame& page, const QList<PrintedLine>& lines);

}  // namespace review
