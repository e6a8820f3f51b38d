// The picture viewer Canvas4 and the movie player mov1, with the "P" and "V"
// buttons that show them.
#include "quiz/layout/frmMain.h"

void frmMain::cmdPicture_Action() {}

void frmMain::cmdVideo_Action() {}

bool frmMain::Canvas4_MouseDown(int, int) { return false; }
