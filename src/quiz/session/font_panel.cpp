// The font panel canFont: typeface, size and colour of the question text.
#include "quiz/layout/frmMain.h"

bool frmMain::txtFontSize_KeyDown(const QString&) { return false; }

bool frmMain::recTextColor_MouseDown(int, int) { return false; }

void frmMain::cmdOk_Action() {}

void frmMain::cmdDefaults_Action() {}

void frmMain::cmdColor_Action() {}

void frmMain::cmb2_Open() {}

void frmMain::cmb2_Change() {}

// The panel's "Update" is never shown; nothing presses it.
void frmMain::cmdUpdate_Action() {}
