/*
 * Gives each frmBuild handler and printout method listed here an empty body: the actions, opens
 * and changes do nothing, and the two mouse-down handlers and the key-down handler ignore their
 * arguments and return false at once.
 */
#include "printing/frmBuild.h"
void frmBuild::cmdAnswers_Action() {}
void frmBuild::cmdAnswerSheet_Action() {}
void frmBuild::cmdCorrection_Action() {}
void frmBuild::cmdPrintPictures_Action() {}
void frmBuild::cmCustomTest_Action() {}
void frmBuild::cmdCustomJeopardy_Action() {}
void frmBuild::cmdGlossary_Action() {}
void frmBuild::cmdTermTest_Action() {}
void frmBuild::cmdRanJep_Action() {}
void frmBuild::cmdFlash1_Action() {}
void frmBuild::cmdFlash2_Action() {}
void frmBuild::cmdRead_Action() {}
void frmBuild::optDefaultTitle_Action() {}
void frmBuild::optCustomTitle_Action() {}
// The arguments are left unnamed because no body here reads them.
bool frmBuild::recTitleColor_MouseDown(int, int) { return false; }
bool frmBuild::recTextColor_KeyDown(const QString&) { return false; }
bool frmBuild::recTextColor_MouseDown(int, int) { return false; }
void frmBuild::popFont_Open() {}
void frmBuild::popFont_Change() {}
void frmBuild::cmdRestore_Action() {}
void frmBuild::txtFontSize_LostFocus() {}
void frmBuild::cmdChange_Action() {}
void frmBuild::cmdTitleColor_Action() {}
void frmBuild::cmdTextColor_Action() {}
void frmBuild::PushButton1_Action() {}
void frmBuild::PrintAnswersAndNotes() {}
void frmBuild::PrintNotesNoAnswers() {}
void frmBuild::PrintAnswers() {}
void frmBuild::PrintQuestions() {}
// AnswerSheet, like the rest, draws nothing and opens no printer dialog.
void frmBuild::AnswerSheet() {}
