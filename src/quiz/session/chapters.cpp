// Choosing another chapter from the chapter popup starts a new run on it:
// marks emptied, counters and score at 0, position 1, and the first question
// shown with its attachment buttons; an empty chapter chosen in an unlocked
// window takes a new question.
#include <QAction>

#include "data/NotDone.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/session/QuestionSets.h"

// While an edit waits to be stored the choice is refused and the popup
// shows the row it showed before, without a change of its own; so it does
// when the chapter's questions could not be read, and the chapter shown
// stays loaded. What the choice could not do is said in one box, with a
// change left unstored because the bank refused it.
void frmMain::cmb1_Change() {
  const QString chosen = cmb1->text();
  if (chosen.compare("List Of Chapters", Qt::CaseInsensitive) == 0) {
    chapterRowShown_ = cmb1->listIndex();
    return;
  }
  app::NotDoneBox notDone;
  if (refuseWhileEditPending() ||
      !quiz::sets::replaceSet(*this, quiz::sets::selectByKey(*this, chosen))) {
    cmb1->putBack(chapterRowShown_);
    return;
  }
  chapterRowShown_ = cmb1->listIndex();
  txtK->setText(chosen);
  quiz::sets::showBankCount(*this);
  showNewSet();
  QuestionsLockQuestions()->setVisible(false);
  cmdSave2->setVisible(false);
  for (platform::TextField* f : {txtCount1, txtCorrect, txtIncorrect, txtScore}) f->setText("0");
  quiz::memory::showRenumberItems(*this);
  newQuestionWhereChapterEmpty();
}
