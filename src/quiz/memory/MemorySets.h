#pragma once
// What the study-memory commands share: the statements of the drill sets
// (every chapter key bound), and small steps on the quiz window.
#include <QString>

class frmMain;

namespace quiz::memory {

// The questions that carry one memory, over the whole bank or, with the
// chapter key bound to "?", over one chapter; flags in small letters count.
struct DrillStatements {
  QString wholeBank;
  QString chapter;
};
// Unanswered questions (Remember "R", and not answered wrongly).
extern const DrillStatements kUnanswered;
// The question memory (X "X": the last answer was wrong), and its condition
// alone.
extern const QString kInQuestionMemory;
extern const DrillStatements kQuestionMemory;
// The Elephant memory (Elephant "X": answered wrongly since it was cleared).
extern const DrillStatements kElephantMemory;

// Empties the question memory (X emptied, Remember "R") in one statement,
// touching only the rows that need it; with kOfChapter appended and the
// chapter key bound, only in that chapter.
inline const QString kClearQuestionMemory = QStringLiteral(
    "UPDATE Questions SET X = '', Remember = 'R' WHERE (X IS NOT '' OR Remember IS NOT 'R')");
inline const QString kOfChapter = QStringLiteral(" AND UPPER(Chapter) = UPPER(?)");

// Shows and enables the Edit menu's renumbering item that fits the window's
// chapter key (the bank's numbers for "All", the chapter's numbers else) and
// hides and disables the other.
void showRenumberItems(frmMain& w);

// The number of the saved session loaded in the window, or empty when the
// loaded set is not a saved session.
QString loadedSession(const frmMain& w);

// The last test a score report loaded into the window's counts. Until an
// answer changes them the window has run no test of its own, and leaving it
// keeps the last test's record as it is.
void rememberReportedTest(frmMain& w);
void forgetReportedTest(frmMain& w);
bool showsReportedTestOnly(const frmMain& w);

// Loads the window's chapter key again (the whole bank for "All"), keeping
// the loaded set when that key has no questions.
void reloadKeyChapter(frmMain& w);

}  // namespace quiz::memory
