#pragma once
// The question-set walk: how a printout goes through the quiz window's current
// question set (its rs), one printed item per row. The quiz window shows each
// row in turn (UpdateDisplay), so an item reads the question from the quiz
// window's display fields; the running number is in the quiz window's txtN,
// the page number in its txtP. A walk prints exactly the set the quiz window
// holds (a chapter, the whole bank, a memory set, a random test, a search
// result or a saved session) and runs no query of its own.
//
//   printing::walkQuestionSet(style, {}, [](printing::PageFrame& page, frmMain& quiz) {
//     page.fitOrBreak(...);
//     page.useBodySize();
//     page.body(quiz.txtN->text() + ") " + quiz.txtQuestion->text(), 1);
//   });
#include <functional>

#include "printing/PageFrame.h"

class frmMain;

namespace printing {

struct WalkFrame {
  bool framed = true;   // false: no frame, no numbers (the flash cards)
  FrameLayout layout;   // where the frame goes
  // The title of the pages after the first; the style's title when unset.
  std::function<QString(frmMain&)> laterTitle;
};

// Opens the printer dialog; cancelled, nothing is drawn and the quiz window is
// left as it was (false). Otherwise rewinds the set and, for every row from
// the first, writes the running number into txtN and the page counter into
// txtP, sets the typeface, draws the first page's frame before the first item
// and then the item; moves to the next row, shows it and sets the progress
// bar to its question number, and lets pending events run. Afterwards the
// quiz window shows the set's first row again, its mark cursor in step. Stops
// early when the quiz window is closed meanwhile. An empty set draws nothing.
// The choice (0 to 3 for A to D) that an answer letter names, compared
// without regard to case; -1 for any other text.
int correctChoice(const QString& letter);

bool walkQuestionSet(const PrintStyle& style, const WalkFrame& frame,
                     const std::function<void(PageFrame&, frmMain&)>& item);
// The same, with the style asked for only once the dialog has given a page
// surface, so that a cancelled dialog opens nothing the style comes from.
bool walkQuestionSet(const std::function<PrintStyle()>& styleOnceConfirmed, const WalkFrame& frame,
                     const std::function<void(PageFrame&, frmMain&)>& item);

}  // namespace printing
