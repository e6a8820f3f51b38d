#pragma once
// Small steps shared by the answer handlers: reading and raising the
// counters, and storing mirror fields into the current question's row.
#include <QString>
#include <initializer_list>
#include <utility>

#include "app/Database.h"

class QLineEdit;
class frmMain;

namespace quiz::answers {

// The counter's whole-number value (an empty or non-numeric text is 0).
qint64 counterValue(const QLineEdit* field);
// Adds one to the counter and writes it back as a whole number.
void addOne(QLineEdit* field);
// The percentage score of the right and wrong counters, as shown in txtScore.
QString scoreText(const frmMain& w);

// One row change: edit the row, store each mirror's trimmed text into its
// column, update, commit. Shows what was not saved when the write fails.
using ColumnMirror = std::pair<const char*, const QLineEdit*>;
bool storeMirrors(frmMain& w, app::RecordSet& row, std::initializer_list<ColumnMirror> columns);

// True when the stored answer letter equals the letter (case ignored).
bool isRightLetter(const frmMain& w, const QString& letter);
// Writes the verdict of a choice of the letter into txtSA and the mirrors,
// raises the counter (when countIt) and stores X, Elephant and E.
void storeVerdict(frmMain& w, app::RecordSet& row, const QString& letter, bool countIt);

}  // namespace quiz::answers
