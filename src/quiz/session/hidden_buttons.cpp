// Session commands on buttons other code presses: the "Answer" button of
// the answer-button mode, "Find Fast" (pressed by the table of contents) and
// the "Review" button that is never shown.
#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"


// Moves to the question whose text the table of contents names (ignoring
// case). The walk starts at the current question and goes on from the first
// after the last, so no question is missed; a text that no question has
// leaves the current question shown.
void frmMain::cmdFindFast_Action() {
  if (refuseWhileEditPending()) return;
  const QString target = frmContents::instance()->txtQuestion->text();
  const int count = rs.recordCount();
  const int start = std::max(rs.position(), 0);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) {
    rs.moveTo((start + i) % count);
    found = quiz::sameText(rs.field("Question"), target);
  }
  if (!found && count > 0) rs.moveTo(start);
  showReachedRow();
}

void frmMain::cmdReview_Action() {
  if (isAllKey()) {
    platform::dialogs().message(
        "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this "
        "feature");
    return;
  }
  platform::bringToFront(frmRead::instance());
}
