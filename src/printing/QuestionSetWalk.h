#pragma once
// The question-set walk: how a printout goes through the quiz window's current
// question set (its rs), one printed item per row. A walk prints exactly the
// set the quiz window holds (a chapter, the whole bank, a memory set, a random
// test, a search result or a saved session) and runs no query of its own; the
// running number passes through the quiz window's txtN, the page number
// through its txtP, and the quiz window's progress bar follows the rows.
//
// An item is printed from the row's own texts as stored, the very texts the
// quiz window's display fields show for the row. The walk goes over a copy of
// the set; the quiz window keeps showing what it showed while the walk goes
// on, and shows the set's first row at its end: a question of any length is
// thus not laid out on screen for every printout (once for each row passed
// and again at the end), which would keep the event loop waiting far longer
// than the printing of a page does. While the quiz window holds typing not
// yet stored (an edit not updated, a new question not saved) it is left
// exactly as it is, on its question, with what was typed.
//
//   printing::walkQuestionSet(style, {}, [](printing::PageFrame& page, const printing::PrintedQuestion& q) {
//     page.fitOrBreak(...);
//     page.useBodySize();
//     page.body(q.number + ") " + q.question, 1);
//   });
#include <QString>
#include <array>
#include <functional>

#include "printing/PageFrame.h"

class frmMain;
namespace app {
class RecordSet;
}

namespace printing {

// One row of the set as a printout prints it.
struct PrintedQuestion {
  QString number;  // the running number as the quiz window's txtN holds it ("" unnumbered)
  QString question;
  std::array<QString, 4> choices;  // A to D
  QString answer;                  // the answer letter as stored
  QString notes;
  QString picture;  // the picture's file name
  QString chapter;
};

// The current row of rows as the quiz window's display fields would show it
// (the answer letter as its one-letter field holds it), numbered number.
PrintedQuestion storedQuestion(const app::RecordSet& rows, const frmMain& quiz, const QString& number);

// The item line: the running number, ") " and the question.
QString itemLine(const PrintedQuestion& q);
// "A) " and choice A, and so on to D.
std::array<QString, 4> choiceLines(const PrintedQuestion& q);

// The row's chapter as a page title quotes it: in its own directional
// isolate.
QString chapterTitle(const PrintedQuestion& q);

struct WalkFrame {
  bool framed = true;   // false: no frame, no numbers (the flash cards)
  FrameLayout layout;   // where the frame goes
  // The title of the pages after the first, from the row whose item begins
  // the page; the style's title when unset.
  std::function<QString(const PrintedQuestion&)> laterTitle;
};

// The choice (0 to 3 for A to D) that an answer letter names, compared
// without regard to case; -1 for any other text.
int correctChoice(const QString& letter);

// Opens the printer dialog; cancelled, nothing is drawn and the quiz window is
// left as it was (false). Otherwise rewinds the set and, for every row from
// the first, writes the running number into txtN and the page counter into
// txtP, sets the typeface, draws the first page's frame before the first item
// and then the item; moves to the next row, sets the progress bar to its
// question number (0 past the last row), and lets pending events run.
// Afterwards the quiz window shows the set's first row, its mark cursor in
// step, unless it holds typing not yet stored: then its set, position,
// fields and progress bar stay as they were. Stops early when the quiz
// window is closed meanwhile. An empty set draws nothing. False too when the
// job could not be written whole (the page surface has said so).
using PrintItem = std::function<void(PageFrame&, const PrintedQuestion&)>;
bool walkQuestionSet(const PrintStyle& style, const WalkFrame& frame, const PrintItem& item);
// The same, with the style asked for only once the dialog has given a page
// surface, so that a cancelled dialog opens nothing the style comes from.
bool walkQuestionSet(const std::function<PrintStyle()>& styleOnceConfirmed, const WalkFrame& frame,
                     const PrintItem& item);

}  // namespace printing
