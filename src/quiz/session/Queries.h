#pragma once
// The statements with which the quiz window selects its question sets.
// Every value (chapter key, level, count, search pattern) is bound to a "?".
#include <QString>

namespace quiz::sql {

// The whole bank, every column, in table order.
inline const QString kAllQuestions = QStringLiteral(
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
    "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions");
// One chapter, matched without regard to case.   ? = chapter key
inline const QString kChapter =
    QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)");

// Levels.   ? = level ("1" or "2")
inline const QString kLevelAll = QStringLiteral("SELECT * FROM Questions WHERE UPPER(FF) = ?");
//          ? = level, ? = chapter key
inline const QString kLevelChapter = QStringLiteral(
    "SELECT * FROM Questions WHERE UPPER(FF) = ? And UPPER(Chapter) = UPPER(?)");

// New random orders.
inline const QString kShuffledAll = kAllQuestions + QStringLiteral(" order by random()");
inline const QString kShuffledChapter = kChapter + QStringLiteral(" order by random()");

// Random tests.   ? = count (a negative count is no limit)
inline const QString kRandomAll =
    QStringLiteral("select * from Questions order by random() limit ?");
//                 ? = chapter key, ? = count
inline const QString kRandomChapter = kChapter + QStringLiteral(" order by random() limit ?");

// Questions whose notes carry a tag.   ? = "%tag%"
inline const QString kTagged = QStringLiteral("SELECT * FROM Questions WHERE (Memo) Like ?");

inline const QString kChapters = QStringLiteral("select ID, Chapter, Line from Chapters");
inline const QString kMarks = QStringLiteral("select ID, Key, XX from Mark");
inline const QString kCountMarks = QStringLiteral("SELECT COUNT(*) FROM Mark WHERE XX <> ''");
inline const QString kSettings = QStringLiteral("select * from Settings1");

}  // namespace quiz::sql
