#pragma once
// One question printed with its correct answer: the numbered question, the
// correct choice after its letter (all four when the answer is D and D reads
// "All the above."; nothing for a letter other than A to D) and a "Notes) "
// line, also when the notes are empty. The printing centre's question and
// correct answer printout and the chapter review's printout both print it.
#include "printing/PageFrame.h"

namespace printing {

struct PrintedQuestion;

// The item's lines.
QList<PrintedLine> correctAnswerItem(const PrintedQuestion& q);

}  // namespace printing
