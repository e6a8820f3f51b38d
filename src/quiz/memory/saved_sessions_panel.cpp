// The saved-session panel CanRecall: its list of saved sessions and the
// Load, Delete, Delete All and Cancel buttons.
#include "quiz/layout/frmMain.h"

void frmMain::CanRecall_MouseEnter() {}

void frmMain::cmdOldLoad_Action() {}

void frmMain::cmdDelete2_Action() {}

void frmMain::cmdCancel2_Action() {}

void frmMain::cmdDeleteAll_Action() {}

void frmMain::cmdLoad_Action() {}

void frmMain::List2_Change() {}

void frmMain::List2_MouseEnter() {}

void frmMain::List2_DoubleClick() {}
