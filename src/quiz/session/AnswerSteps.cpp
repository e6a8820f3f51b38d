// The answer handlers' shared steps.
#include "quiz/session/AnswerSteps.h"

#include "platform/ControlText.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"

namespace quiz::answers {

namespace {
// The one message shown for every failed answer write, whether from storeMirrors, saveAnswer or
// storeVerdict.
const QString kNotSaved = QStringLiteral("The answer to this question could not be saved.");
}

qint64 counterValue(const QLineEdit* field) { return app::limitCount(field->text()); }

// Example: "12" becomes "13"; an empty counter becomes "1".
void addOne(platform::TextField* field) { field->setText(QString::number(counterValue(field) + 1)); }

QString scoreText(const frmMain& w) {
  return QString::number(app::percentScore(counterValue(w.txtCorrect), counterValue(w.txtIncorrect)));
}

bool writeMirrors(app::RecordSet& row, const ColumnMirrors& columns) {
  // edit() opens the row for setField; only update()'s result is returned, so a failed update is
  // what reports the write as failed.
  row.edit();
  for (const auto& [column, mirror] : columns)
    row.setField(QString::fromLatin1(column), quiz::trimBlanks(mirror->text()));
  return row.update();
}

bool storeMirrors(frmMain& w, app::RecordSet& row, std::initializer_list<ColumnMirror> columns) {
  // Short-circuit: commit runs only after a successful write, and with no database object the
  // write alone decides.
  const bool saved = writeMirrors(row, ColumnMirrors(columns)) && (!w.QV2D || w.QV2D->commit());
  if (!saved)
    platform::dialogs().message(app::failureMessage(kNotSaved, w.QV2D.get()));
  return saved;
}

bool saveAnswer(frmMain& w, const std::function<bool()>& writes) {
  // These fields and lblX are everything restored on failure; before[i] belongs to shown[i] by
  // position.
  platform::TextField* const shown[] = {w.txtCorrect, w.txtIncorrect, w.txtCount1, w.txtScore, w.txtX,
                                        w.txtElephant, w.txtE, w.txtSnoop, w.txtRemember};
  QStringList before;
  for (const QLineEdit* f : shown) before << f->text();
  const QString mark = w.lblX->text();
  // Taken before the writes, because the writes may change the marks that a failed save must put
  // back.
  const QList<int> kept = quiz::marks::keptMarks(w);
  // Without a database object the writes run directly, with no transaction to roll back.
  const bool saved = w.QV2D ? w.QV2D->transaction(writes) : writes();
  if (saved) return true;
  for (int i = 0; i < before.size(); ++i) shown[i]->setText(before[i]);
  w.lblX->setText(mark);
  quiz::marks::restoreKeptMarks(w, kept);
  platform::dialogs().message(app::failureMessage(kNotSaved, w.QV2D.get()));
  return false;
}

bool isRightLetter(const frmMain& w, const QString& letter) {
  return w.txtAnswer->text().compare(letter, Qt::CaseInsensitive) == 0;
}

// A right letter clears X and stores only X; a wrong one sets X, Elephant and E to "X" and stores
// all three. With countIt false the counters stay as they are.
ColumnMirrors judge(frmMain& w, const QString& letter, bool countIt) {
  if (isRightLetter(w, letter)) {
    w.txtSA->setText("Correct");
    if (countIt) addOne(w.txtCorrect);
    w.txtX->setText("");
    return {{"X", w.txtX}};
  }
  w.txtSA->setText("Incorrect");
  if (countIt) addOne(w.txtIncorrect);
  for (platform::TextField* f : {w.txtX, w.txtElephant, w.txtE}) f->setText("X");
  return {{"X", w.txtX}, {"Elephant", w.txtElephant}, {"E", w.txtE}};
}

void storeVerdict(frmMain& w, app::RecordSet& row, const QString& letter, bool countIt) {
  const ColumnMirrors flags = judge(w, letter, countIt);
  // Unlike storeMirrors, nothing is returned: a failure is only shown.
  if (!writeMirrors(row, flags) || (w.QV2D && !w.QV2D->commit()))
    platform::dialogs().message(app::failureMessage(kNotSaved, w.QV2D.get()));
}

}  // namespace quiz::answers
