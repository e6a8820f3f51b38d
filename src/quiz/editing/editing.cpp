// Editing the question bank: locking, the editable fields, New, Save,
// Update, Delete and the notes panel.
#include "quiz/layout/frmMain.h"

void frmMain::LockStuff() {}
void frmMain::UnlockStuff() {}
void frmMain::ReloadChapter() {}
void frmMain::ReloadDatabase() {}
bool frmMain::lblState_MouseDown(int, int) { return false; }
void frmMain::cmdNotes_Action() {}
bool frmMain::txtLevel_KeyDown(const QString&) { return false; }
bool frmMain::txtLevel_KeyUp(const QString&) { return false; }
void frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu&) {}
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtA_GotFocus() {}
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtB_GotFocus() {}
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return false; }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtD_GotFocus() {}
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtQuestion_GotFocus() {}
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::cmdNew_Action() {}
void frmMain::cmdSave_Action() {}
void frmMain::cmdSave2_Action() {}
void frmMain::cmdDelete_Action() {}
