#pragma once
// The counts and numberings with which the editing commands keep the bank's
// question numbers: QNUM 1..n within a chapter and Call 1..n over the whole
// bank, both in table order, each a single statement.
#include <QString>
#include <optional>

#include "data/Database.h"

namespace quiz::edit {

// Questions in the chapter (matched without regard to case), and in the
// bank; nothing when the count could not be read, which has then been said
// (once, with the reason): no number is ever made from a failed count.
std::optional<int> countChapter(app::Connection& db, const QString& chapter);
std::optional<int> countBank(app::Connection& db);
// Whether a question may be stored into the chapter: the bank has a chapter
// of that name (matched without regard to case). A question of no chapter
// would be listed nowhere: when there is none, or the chapters could not be
// read, false, and what was not done ("The new question was not saved") is
// said once, with why.
bool storesIntoAChapter(app::Connection& db, const QString& chapter, const QString& notDone);
// QNUM 1..n over the chapter's questions in table order.
bool numberChapter(app::Connection& db, const QString& chapter);
// Call 1..n over the whole bank in table order.
bool numberBank(app::Connection& db);
// Says what was not done, with the database's reason (in the command's one
// box when it has one open).
void reportFailure(const QString& notDone, const app::Connection& db);

}  // namespace quiz::edit
