// "Cheat": shows the score in the mode that hides it, and hides it again.
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

void frmMain::cmdCheat_Action() {
  if (cmdCheat->text().compare("Hide score?", Qt::CaseInsensitive) == 0) {
    grp1->setVisible(false);
    cmdCheat->setText("Cheat");
    return;
  }
  if (platform::dialogs().askYesNo("Its builds character to face the unknown. Do you really want "
                                   "to see how you are doing on this test? ")) {
    platform::dialogs().message("I am disappointed");
    grp1->setVisible(true);
    cmdCheat->setText("Hide score?");
  } else {
    platform::dialogs().message("You are truly bold?");
  }
}
