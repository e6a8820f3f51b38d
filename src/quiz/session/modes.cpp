// The answer modes and the score's "Cheat" button.
#include "platform/MenuBar.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"
#include "quiz/session/Queries.h"


// Stores the mode in the settings row and applies it.
bool frmMain::chooseAnswerMode(const QString& text) {
  rs2 = QV2D->select(quiz::sql::kSettings);
  rs2.edit();
  txtOption->setText(text);
  // A mode already stored is not written again.
  const QString mode = txtOption->text().trimmed();
  if (rs2.eof() || rs2.field("state") != mode) {
    rs2.setField("state", mode);
    if (!rs2.update() || !QV2D->commit())
      platform::dialogs().message("The answer mode could not be saved.");
  }
  txtOption->setText(rs2.field("state"));
  if (const quiz::AnswerMode* mode = quiz::findAnswerMode(text)) applyAnswerMode(*mode, false);
  return false;
}

// Shows the controls of a mode. The opening leaves the score group as laid
// out unless the mode hides it, and shows the choices itself.
void frmMain::applyAnswerMode(const quiz::AnswerMode& mode, bool opening) {
  for (const QString& item : quiz::answerModeMenuItems())
    if (QAction* action = menuBarModel()->item(item)) action->setVisible(item != mode.hiddenMenuItem);
  cmdAnswer2->setVisible(mode.answerButton);
  if (!opening || !mode.scoreGroup) grp1->setVisible(mode.scoreGroup);
  cmdCheat->setVisible(mode.cheatButton);
  if (opening) return;
  if (mode.onlyCorrectChoice)
    CallAnswerShow();
  else
    showAllChoices();
}
