// Picking a choice: the option buttons, the letters beside them and the
// authoring group's Answer button.
#include "quiz/layout/frmMain.h"

bool frmMain::lblA_MouseDown(int, int) { return false; }
bool frmMain::lblB1_KeyDown(const QString&) { return false; }
bool frmMain::lblC_KeyDown(const QString&) { return false; }
bool frmMain::lblD_KeyDown(const QString&) { return false; }
void frmMain::optA_Action() {}
void frmMain::optB_Action() {}
void frmMain::optC_Action() {}
void frmMain::optD_Action() {}
void frmMain::cmdAnswer_Action() {}
// The marker pictures are never shown, so nothing can press them.
bool frmMain::radA_MouseDown(int, int) { return false; }
bool frmMain::radB_MouseDown(int, int) { return false; }
bool frmMain::radC_MouseDown(int, int) { return false; }
bool frmMain::radD_MouseDown(int, int) { return false; }
