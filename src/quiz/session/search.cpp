// Searching the question texts.
#include "quiz/layout/frmMain.h"
#include "quiz/session/Queries.h"

void frmMain::cmdSearch_Action() {}
bool frmMain::txtInput_KeyDown(const QString&) { return false; }
void frmMain::txtInput_LostFocus() {}

// The questions whose notes carry a tag, from the whole bank; the chapter
// key stays, so a later filter works on the chapter again.
void frmMain::findTagged(const QString& tag) {
  rs = QV2D->select(quiz::sql::kTagged, {"%" + tag + "%"});
  showNewSet();
}

void frmMain::FindChange() { findTagged("CodeRQ"); }
void frmMain::FindNew() { findTagged("NTQ"); }
void frmMain::FindScene() { findTagged("SCQ"); }
