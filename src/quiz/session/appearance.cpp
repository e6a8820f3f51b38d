// Skins, label colours, type faces, and redrawing the question canvas.
#include "quiz/layout/frmMain.h"

void frmMain::CallWhite() {}
void frmMain::GetColors() {}
void frmMain::CallBlack() {}
void frmMain::CallMixColors() {}
void frmMain::CallFonts() {}
void frmMain::DrawMyCanvas() {}
bool frmMain::lblFont_MouseDown(int, int) { return false; }
void frmMain::Event_Resized() {}
void frmMain::Event_Resizing() {}
