// Editing handlers of the lower controls: "Spell", the answer letter field
// while questions are unlocked, and the authoring group's status timer.
#include "quiz/layout/frmMain.h"

void frmMain::cmdSpell_Action() {}

bool frmMain::txtAnswer_KeyDown(const QString&) { return false; }

void frmMain::Timer2_Action() {}
