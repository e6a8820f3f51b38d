#pragma once
// Loading question sets into the quiz window: the statements, with every
// chapter name and search text bound, and the replacing of the loaded set.
#include <QString>
#include <functional>

#include "data/Database.h"

class frmMain;

namespace quiz::sets {

// What is said when a question set cannot be read.
inline const QString kQuestionsUnread =
    QStringLiteral("The questions could not be read from the database.");

// Every question of the bank, in table order.
inline const QString kWholeBank = QStringLiteral(
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
    "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions");

// The number of questions in the bank, counted without reading them (0 when
// the count fails).
qint64 countWholeBank(frmMain& w);
// Shows the bank's size in txtSqlCall.
void showBankCount(frmMain& w);

// True for the chapter key of the whole bank ("All" in any letter case).
bool isAll(const QString& key);
// Asks whether to add questions to the chapter of the key, which has none.
bool askToFillChapter(const QString& key);
// The whole bank for "All", else the questions of that chapter.
app::RecordSet selectByKey(frmMain& w, const QString& key);
// Questions whose text, choices or notes contain the text; "%" and "_" in
// it stay wildcards.
app::RecordSet selectContaining(frmMain& w, const QString& text);
// Makes the result the loaded set, on its first row, with no choice, answer
// letter or verdict left from the question shown before. A select that failed
// keeps the loaded set and says so; returns whether the set was replaced.
bool replaceSet(frmMain& w, app::RecordSet result);
// The same set read again after a change to its rows (the user stays on his
// question, so his choice is kept): the result on its first row, or the
// loaded set kept with a message when the select failed.
bool reloadSet(frmMain& w, app::RecordSet result);
// Runs the writes on the loaded set standing on the question that `row`
// stands on (the same row of the same table), so that the set shows what
// they store, then puts the set back where it stood; on `row` itself when the
// loaded set does not hold that question. Returns what the writes return.
bool writeToQuestion(frmMain& w, app::RecordSet& row,
                     const std::function<bool(app::RecordSet&)>& writes);
// Clears the chosen option, the answer letter and (unless keepVerdict) the
// verdict, without running any option handler.
void clearChoice(frmMain& w, bool keepVerdict);
// The "T", "P" and "V" buttons of the shown question: each shown when the
// question has a teach text, a picture or a video.
void showAttachmentButtons(frmMain& w);
// What a question shows once the user has reached it, whether by First,
// Back, Next or Last or by a command that brings the set to its first
// question (a printout, the review, a new set): no picture or movie left
// open from the question before, its own attachment buttons, and its
// choices as the answer mode shows them (only the correct one in "Show Only
// Correct Answer", all four otherwise).
void showReachedQuestion(frmMain& w);

}  // namespace quiz::sets
