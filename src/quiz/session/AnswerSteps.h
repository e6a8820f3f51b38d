#pragma once
// Small steps shared by the answer handlers: reading and raising the
// counters, and storing mirror fields into the current question's row.
#include <QString>
#include <QList>
#include <functional>
#include <initializer_list>
#include <utility>

#include "data/Database.h"

class QLineEdit;
class frmMain;
namespace platform {
class TextField;
}

namespace quiz::answers {

// The counter's whole-number value (an empty or non-numeric text is 0).
qint64 counterValue(const QLineEdit* field);
// Adds one to the counter and writes it back as a whole number.
void addOne(platform::TextField* field);
// The percentage score of the right and wrong counters, as shown in txtScore.
QString scoreText(const frmMain& w);

// One row change: edit the row, store each mirror's trimmed text into its
// column, update, commit. Shows what was not saved when the write fails.
using ColumnMirror = std::pair<const char*, const QLineEdit*>;
using ColumnMirrors = QList<ColumnMirror>;
bool storeMirrors(frmMain& w, app::RecordSet& row, std::initializer_list<ColumnMirror> columns);
// The same write without commit or message, for a caller that commits (or
// rolls back) a whole answer at once.
bool writeMirrors(app::RecordSet& row, const ColumnMirrors& columns);

// True when the stored answer letter equals the letter (case ignored).
bool isRightLetter(const frmMain& w, const QString& letter);
// The verdict of a choice of the letter into txtSA and the mirrors, the
// counter raised (when countIt); returns the flag columns to store (X, and
// on a wrong choice Elephant and E).
ColumnMirrors judge(frmMain& w, const QString& letter, bool countIt);
// judge(), then stores the flags.
void storeVerdict(frmMain& w, app::RecordSet& row, const QString& letter, bool countIt);

// Writes one answer as one transaction with one durable commit. What the
// handler changes in the window (counters, mirrors, the answered mark) is
// put back when the answer could not be saved, so that the window, the
// record sets and the database still agree; the failure is shown once.
bool saveAnswer(frmMain& w, const std::function<bool()>& writes);

}  // namespace quiz::answers
