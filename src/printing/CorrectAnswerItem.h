#pragma once
// One question printed with its correct answer: the numbered question, the
// correct choice after its letter (all four when the answer is D and D reads
// "All the above."; nothing for a letter other than A to D) and a "Notes) "
// line, also when the notes are empty. The printing centre's question and
// correct answer printout and the chapter review's printout both print it.
#include "printing/PageFrame.h"

class frmMain;

namespace printing {

// The item's lines, read from the quiz window's display fields.
QList<PrintedLine> correctAnswerItem(const frmMain& quiz);

}  // namespace printing
