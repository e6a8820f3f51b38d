#pragma once
// The answered-position marks: table Mark holds one row per position, and
// the quiz window walks its Mark cursor in step with the question set. A
// position beyond the last Mark row has no row to hold its mark; the window
// keeps such marks itself until the marks are emptied.
#include <QList>

class frmMain;

namespace quiz::marks {

// "update Mark set XX=''": empties every stored mark and every kept one.
// Shows what was not saved when the statement fails.
void emptyAll(frmMain& w);
// A new question set: every mark emptied (as emptyAll) and the Mark cursor
// selected anew on its first row, so that each of its positions counts once.
void startAfresh(frmMain& w);
// Keeps the mark of a position that has no Mark row.
void keepBeyondTable(frmMain& w, int position);
// True when that position's mark is kept by the window.
bool keptBeyondTable(const frmMain& w, int position);
// Marks the shown position answered (XX = "X" in its Mark row, or kept by
// the window beyond the last row) and shows the mark in lblX. Commits
// nothing: false when the write failed.
bool markShown(frmMain& w);
// The marks kept by the window, to be put back when an answer is undone.
QList<int> keptMarks(const frmMain& w);
void restoreKeptMarks(frmMain& w, const QList<int>& marks);

// After a question was shown: when the Mark cursor stands past its last row,
// lblX shows the mark the window keeps for the shown position.
void showKeptMark(frmMain& w);

}  // namespace quiz::marks
