#pragma once
// The counts and numberings with which the editing commands keep the bank's
// question numbers: QNUM 1..n within a chapter and Call 1..n over the whole
// bank, both in table order, each a single statement.
#include <QString>
#include <functional>
#include <optional>

#include "data/Database.h"

namespace quiz::edit {

// Questions in the chapter (matched without regard to case), and in the
// bank; nothing when the count could not be read, which has then been said
// (once, with the reason): no number is ever made from a failed count.
std::optional<int> countChapter(app::Connection& db, const QString& chapter);
std::optional<int> countBank(app::Connection& db);
// Stores a new question into the chapter as one write transaction, so that
// no other program can delete the chapter between the look at it and the
// insert: the bank's write lock is taken first (a program writing now is
// waited for, once, as any write waits), then the chapter is looked up
// (without regard to case) and the question added, and both are committed
// together. A question of no chapter would be listed nowhere: when the bank
// has no such chapter, or its chapters could not be read, nothing is stored.
// The row comes from makeRow, run only once the chapter was found and while
// the lock is held (counts it reads are the ones the insert adds to); it
// gives nothing, having said why, when the row cannot be made. Returns
// whether the question was stored. When not, what was not done has been
// said once, and only after the lock was let go: notDone + " because there
// is no chapter ... in the question bank." (or "because it belongs to no
// chapter."), notDone + ". The chapters could not be read from the
// database.", or notStored with the database's reason when the write
// itself failed.
bool storeIntoChapter(app::Connection& db, const QString& chapter,
                      const std::function<std::optional<app::Record>()>& makeRow,
                      const QString& notDone, const QString& notStored);
// QNUM 1..n over the chapter's questions in table order.
bool numberChapter(app::Connection& db, const QString& chapter);
// Call 1..n over the whole bank in table order.
bool numberBank(app::Connection& db);
// Says what was not done, with the database's reason (in the command's one
// box when it has one open).
void reportFailure(const QString& notDone, const app::Connection& db);

}  // namespace quiz::edit
