// The authoring group, which copies the shown question into another chapter.
#include "quiz/layout/frmMain.h"

void frmMain::GetDataBaseNumber() {}
void frmMain::cmdTransfer_Action() {}
void frmMain::List1_Change() {}
void frmMain::cmdAdd_Action() {}
void frmMain::cmdCancel_Action() {}
void frmMain::cmdUpdateDatabase_Action() {}
