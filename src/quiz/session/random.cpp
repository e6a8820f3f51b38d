// Random tests, and the chapter chooser for a random test over several
// chapters.
#include "quiz/layout/frmMain.h"

void frmMain::CallRandomChapter() {}
void frmMain::CallRandomAll() {}
void frmMain::cmdLoadList_Action() {}
void frmMain::cmdCancel1_Action() {}
void frmMain::cmdClear_Action() {}
void frmMain::cmdCreate_Action() {}
bool frmMain::txtNum_KeyDown(const QString&) { return false; }
void frmMain::cmdHelp_Action() {}
void frmMain::List12_DropObject(const QMimeData*, int) {}
void frmMain::List12_Open() {}
void frmMain::List12_Change() {}
void frmMain::List12_DoubleClick() {}
void frmMain::List12_MouseEnter() {}
void frmMain::List11_DoubleClick() {}
void frmMain::List11_Change() {}
void frmMain::List11_MouseEnter() {}
