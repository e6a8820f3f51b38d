#include "quiz/editing/BankEdits.h"

#include <algorithm>
#include <limits>

#include "data/NotDone.h"
#include "platform/Isolated.h"

namespace quiz::edit {

namespace {
std::optional<int> count(app::Connection& db, const QString& sql, const app::Params& params = {}) {
  const qint64 n = db.count(sql, params);
  if (n < 0) {
    app::sayNotDone("The number of questions could not be read from the database.", &db);
    return std::nullopt;
  }
  return int(std::min<qint64>(n, std::numeric_limits<int>::max()));
}
}  // namespace

std::optional<int> countChapter(app::Connection& db, const QString& chapter) {
  return count(db, "SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter});
}

std::optional<int> countBank(app::Connection& db) {
  return count(db, "SELECT COUNT(*) FROM Questions");
}

bool storeIntoChapter(app::Connection& db, const QString& chapter,
                      const std::function<std::optional<app::Record>()>& makeRow,
                      const QString& notDone, const QString& notStored) {
  // How far the transaction came; nothing when it could not begin.
  enum class Reached { Begun, NoChapter, Chapter, Row };
  std::optional<Reached> reached;
  // What fails while the lock is held is said once the lock is let go: a box
  // up meanwhile would keep every other program waiting on the student.
  app::NotDoneBox notDoneBox;
  const bool stored = db.transaction([&] {
    reached = Reached::Begun;
    const qint64 n = db.count("SELECT COUNT(*) FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {chapter});
    if (n < 0) return false;
    reached = n == 0 ? Reached::NoChapter : Reached::Chapter;
    if (n == 0) return false;
    const std::optional<app::Record> row = makeRow();
    if (!row) return false;
    reached = Reached::Row;
    return db.insert("Questions", *row);
  });
  if (stored) return true;
  if (!reached || *reached == Reached::Row) {
    reportFailure(notStored, db);
  } else if (*reached == Reached::Begun) {
    app::sayNotDone(notDone + ". The chapters could not be read from the database.", &db);
  } else if (*reached == Reached::NoChapter) {
    app::sayNow(chapter.isEmpty() ? notDone + " because it belongs to no chapter."
                                  : notDone + " because there is no chapter " + platform::isolated(chapter) +
                                        " in the question bank.");
  }
  // Reached::Chapter: makeRow has said why it made no row.
  return false;
}

bool numberChapter(app::Connection& db, const QString& chapter) {
  return db.execute(
      "UPDATE Questions SET QNUM = CAST(t.n AS TEXT) FROM "
      "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS n FROM Questions "
      "WHERE UPPER(Chapter) = UPPER(?)) AS t WHERE Questions.rowid = t.r",
      {chapter});
}

bool numberBank(app::Connection& db) {
  return db.execute(
      "UPDATE Questions SET Call = CAST(t.n AS TEXT) FROM "
      "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS n FROM Questions) AS t "
      "WHERE Questions.rowid = t.r");
}

// Said at once, or with the rest of what the command could not do when it
// gathers its failures in one box.
void reportFailure(const QString& notDone, const app::Connection& db) {
  const QString reason = db.lastError();
  if (reason.isEmpty() || db.lastFailureWasBusy())
    app::sayNotDone(notDone, &db);  // with the sentence that another program keeps the bank
  else
    app::sayNotDone(notDone + "\r\r" + reason, nullptr);
}

}  // namespace quiz::edit
