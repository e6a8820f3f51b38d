// "Terminology" and "Review": the windows the quiz opens beside itself. The
// quiz window stays open behind them.
#include "quiz/layout/frmMain.h"
#include "terms/frmTerms.h"

void frmMain::cmdTerms_Action() { frmTerms::instance()->Show(); }

// The visible "Review" does what the hidden one does: refuses the whole
// bank and otherwise shows the chapter review reader.
void frmMain::cmdReview1_Action() { cmdReview_Action(); }
