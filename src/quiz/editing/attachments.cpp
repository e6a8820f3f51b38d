// Attachments of the displayed question: "Images" opens the picture and
// video editor, "Teach" the teach-text editor, "Copy" makes the selected
// notes the teach text.
#include "quiz/layout/frmMain.h"

void frmMain::cmdImage_Action() {}

void frmMain::cmdTeach_Action() {}

void frmMain::cmdCopy_Action() {}
