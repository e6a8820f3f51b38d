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
// The bank's question a saved copy was taken from: its chapter, read now on
// the window's connection, standing on the first row that is that question
// (its number and its texts as the copy holds them, without the blanks at
// their ends, which a save does not keep; the answer letter in either case).
// When the chapter cannot be read, or the bank no longer holds the question,
// says so once (naming the question and its chapter, followed by `notDone`,
// what was not done) and gives nothing.
std::optional<app::RecordSet> bankRowOfSavedQuestion(frmMain& w, const SavedQuestion& saved,
                                                     const QString& notDone);

}  // namespace quiz::memory
