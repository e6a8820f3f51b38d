// The answer modes and the score's "Cheat" button.
#include "platform/MenuBar.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"
#include "quiz/session/Queries.h"


// Stores the mode in the settings row and applies it. A mode that could not
// be stored (the settings row could not be read, or the write failed) is
// said once and not applied: the window keeps the mode it had.
bool frmMain::chooseAnswerMode(const QString& text) {
  rs2 = QV2D->select(quiz::sql::kSettings);
  if (rs2.eof()) {
    platform::dialogs().message(app::failureMessage(
        "The answer mode could not be saved: the settings could not be read from the database.",
        QV2D.get()));
    return false;
  }
  const QString mode = text.trimmed();
  // A mode already stored is not written again.
  if (rs2.field("state") != mode) {
    rs2.edit();
    rs2.setField("state", mode);
    if (!rs2.update() || !QV2D->commit()) {
      platform::dialogs().message(
          app::failureMessage("The answer mode could not be saved.", QV2D.get()));
      return false;
    }
  }
  txtOption->setText(rs2.field("state"));
  if (const quiz::AnswerMode* found = quiz::findAnswerMode(text)) applyAnswerMode(*found, false);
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
  if (!opening) showChoicesByMode();
}
