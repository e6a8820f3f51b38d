// Session commands on buttons other code presses: the "Answer" button of
// the answer-button mode, "Find Fast" (pressed by the table of contents) and
// the "Review" button that is never shown.
#include "quiz/layout/frmMain.h"

void frmMain::cmdAnswer2_Action() {}

void frmMain::cmdFindFast_Action() {}

void frmMain::cmdReview_Action() {}
