#pragma once
// The chapter review's printed items: each question numbered with its text,
// the correct choice after its letter (all four when choice D reads "All the
// above."), and a "Notes) " line, on the printing centre's framed pages.
//
// An item is kept whole on one page when it fits above the footer there; one
// taller than a page continues on the next, line by line and, within a long
// line, word by word, so nothing runs over the footer or off the page.
#include <QList>
#include <QString>

namespace printing {
class PageFrame;
}

namespace review {

// The fields of one printed question as the quiz window shows them.
struct PrintedQuestion {
  QString number, question, a, b, c, d, answer, notes;
};

// One printed line (wrapped at the body width) and the empty lines after it.
struct PrintedLine {
  QString text;
  int emptyLines = 0;
};

// The lines of one item, in order: the numbered question, the answer block
// the answer letter selects (nothing for a letter other than A to D), the
// notes line (also when the notes are empty).
QList<PrintedLine> printedLines(const PrintedQuestion& q);

// Prints the item's lines in the body size from the frame's y on.
void printItem(printing::PageFrame& page, const QList<PrintedLine>& lines);

}  // namespace review
