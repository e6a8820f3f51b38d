// Choosing another chapter from the chapter popup starts a new run on it:
// marks emptied, counters and score at 0, position 1, and the first question
// shown with its attachment buttons.
#include <QAction>

#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/session/QuestionSets.h"

// While an edit waits to be stored the choice is refused and the popup
// shows the row it showed before, without a change of its own.
void frmMain::cmb1_Change() {
  const QString chosen = cmb1->text();
  if (chosen.compare("List Of Chapters", Qt::CaseInsensitive) == 0) {
    chapterRowShown_ = cmb1->listIndex();
    return;
  }
  if (refuseWhileEditPending()) {
    cmb1->putBack(chapterRowShown_);
    return;
  }
  chapterRowShown_ = cmb1->listIndex();
  txtK->setText(chosen);
  quiz::sets::showBankCount(*this);
  quiz::sets::replaceSet(*this, quiz::sets::selectByKey(*this, txtK->text()));
  showNewSet();
  QuestionsLockQuestions()->setVisible(false);
  cmdSave2->setVisible(false);
  for (QLineEdit* f : {txtCount1, txtCorrect, txtIncorrect, txtScore}) f->setText("0");
  quiz::memory::showRenumberItems(*this);
}
