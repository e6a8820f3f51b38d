// The answer handlers' shared steps.
#include "quiz/session/AnswerSteps.h"

#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace quiz::answers {

qint64 counterValue(const QLineEdit* field) { return app::limitCount(field->text()); }

void addOne(QLineEdit* field) { field->setText(QString::number(counterValue(field) + 1)); }

QString scoreText(const frmMain& w) {
  return QString::number(app::percentScore(counterValue(w.txtCorrect), counterValue(w.txtIncorrect)));
}

bool storeMirrors(frmMain& w, app::RecordSet& row, std::initializer_list<ColumnMirror> columns) {
  row.edit();
  for (const auto& [column, mirror] : columns)
    row.setField(QString::fromLatin1(column), mirror->text().trimmed());
  const bool saved = row.update() && (!w.QV2D || w.QV2D->commit());
  if (!saved)
    platform::dialogs().message("The answer to this question could not be saved.");
  return saved;
}

bool isRightLetter(const frmMain& w, const QString& letter) {
  return w.txtAnswer->text().compare(letter, Qt::CaseInsensitive) == 0;
}

void storeVerdict(frmMain& w, app::RecordSet& row, const QString& letter, bool countIt) {
  if (isRightLetter(w, letter)) {
    w.txtSA->setText("Correct");
    if (countIt) addOne(w.txtCorrect);
    w.txtX->setText("");
    storeMirrors(w, row, {{"X", w.txtX}});
  } else {
    w.txtSA->setText("Incorrect");
    if (countIt) addOne(w.txtIncorrect);
    for (QLineEdit* f : {w.txtX, w.txtElephant, w.txtE}) f->setText("X");
    storeMirrors(w, row, {{"X", w.txtX}, {"Elephant", w.txtElephant}, {"E", w.txtE}});
  }
}

}  // namespace quiz::answers
