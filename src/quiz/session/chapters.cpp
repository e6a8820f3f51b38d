// Choosing another chapter from the chapter popup starts a new run on it:
// marks emptied, counters and score at 0, position 1.
#include <QAction>

#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"
#include "quiz/session/QuestionSets.h"

void frmMain::cmb1_Change() {
  const QString chosen = cmb1->text();
  if (chosen.compare("List Of Chapters", Qt::CaseInsensitive) == 0) return;
  txtAnswer->setVisible(false);
  txtSA->setVisible(false);
  quiz::marks::emptyAll(*this);
  lblX->setText("");
  wq = QV2D->select("select ID, Key, XX from Mark");
  wq.moveFirst();
  txtK->setText(chosen);
  quiz::sets::showBankCount(*this);
  quiz::sets::replaceSet(*this, quiz::sets::selectByKey(*this, txtK->text()));
  UpdateDisplay();
  txtCount->setText(QString::number(rs.recordCount()));
  QuestionsLockQuestions()->setVisible(false);
  cmdSave2->setVisible(false);
  for (QLineEdit* f : {txtCount1, txtCorrect, txtIncorrect, txtScore}) f->setText("0");
  ProgressBar1->setMaximum(txtCount->text().toInt());
  const bool all = quiz::sets::isAll(txtK->text());
  RenumberDatabase()->setVisible(all);
  RenumberDatabase()->setEnabled(all);
  RenumberQuestions()->setVisible(!all);
  RenumberQuestions()->setEnabled(!all);
  txtSet->setText("1");
}
