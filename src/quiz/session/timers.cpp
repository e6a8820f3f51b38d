// The quiz window's timers that defer or repeat session work: the stopwatch
// tick, clearing the choices after a move, the unused choice-marker timer,
// "First" after a search, and the question to fill an empty chapter.
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

void frmMain::Timer1_Action() { UpdateStopWatch(); }

// A click on a choice picture becomes the choice it marks.
void frmMain::Timer3_Action() {
  const QPixmap on = platform::lookupPicture("radOn");
  if (on.isNull()) return;
  const std::pair<platform::PictureCanvas*, platform::OptionButton*> choices[] = {
      {radA, optA}, {radB, optB}, {radC, optC}, {radD, optD}};
  for (auto [marker, option] : choices)
    if (marker->backdrop().cacheKey() == on.cacheKey()) {
      option->setValue(true);
      return;
    }
}

// Clears the choice once "Next" and everything it set off have finished.
void frmMain::Timer4_Action() {
  for (auto* option : {optA, optB, optC, optD}) option->setValue(false);
  txtAnswer->hide();
  txtSA->hide();
  const QPixmap off = platform::lookupPicture("radOff");
  for (auto* marker : {radA, radB, radC, radD}) marker->setBackdrop(off);
}

void frmMain::Timer5_Action() { platform::push(cmdFirst); }

void frmMain::Timer8_Action() {
  if (platform::dialogs().askYesNo("There are no questions in Chapter " + txtK->text() +
                                   ", would you like to add some?"))
    return;
  frmContents::instance()->show();
  closeWindow();
}
