#pragma once
// A saved session's row is a copy of a question of the bank, taken when the
// session was saved. The bank's question it stands for is found in its own
// chapter, by its number, and checked against the texts the copy holds, so
// that a question renumbered, changed or deleted since is never taken for
// another that now carries the number.
#include <QString>
#include <optional>

#include "data/Database.h"

class frmMain;

namespace quiz::memory {

// What identifies the question a saved copy was taken from.
struct SavedQuestion {
  QString chapter;
  QString number;
  QString question, answer, a, b, c, d;
};

// True when the row is a row of a saved session (table Clone).
bool isSessionRow(const app::RecordSet& row);
// The identity of the question the session's current row was copied from.
SavedQuestion savedQuestion(const app::RecordSet& row);
// Moves the set to the first row that is that question: its number and its
// texts as the copy holds them (without the blanks at their ends, which a
// save does not keep; the answer letter in either case). False, with the set
// left where it stood, when it holds none.
bool findSavedQuestion(app::RecordSet& set, const SavedQuestion& saved);
// The bank's row of the question the session's current row was copied from,
// read now on the window's connection. When it cannot be read, or the bank
// no longer holds the question, says so once (naming the question and its
// chapter, followed by `notDone`) and gives nothing.
std::optional<app::RecordSet> bankRowOfSavedQuestion(frmMain& w, const app::RecordSet& row,
                                                     const QString& notDone);

}  // namespace quiz::memory
