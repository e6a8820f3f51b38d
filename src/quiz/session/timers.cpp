// The quiz window's timers that defer or repeat session work: the stopwatch
// tick, the choice-marker timer and the question to fill an empty chapter.
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/QuestionSets.h"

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

void frmMain::Timer8_Action() {
  if (quiz::sets::askToFillChapter(txtK->text())) return;
  platform::bringToFront(frmContents::instance());
  closeWindow();
}
