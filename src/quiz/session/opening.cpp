// Opening the quiz window, and the windows the quiz opens beside it.
#include "quiz/layout/frmMain.h"

void frmMain::Event_Open() {}
void frmMain::cmdTerms_Action() {}
void frmMain::cmdReview1_Action() {}
