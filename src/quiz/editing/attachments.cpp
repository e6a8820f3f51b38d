// The notes panel and the attachments of the shown question: "Notes" opens
// the notes and memory panels, "Copy" makes the selected notes the teach
// text, "Teach" opens the teach-text editor and "Images" the picture and
// video editor.
#include <QAction>
#include <QMenu>

#include "platform/Services.h"
#include "quiz/editing/frmImage.h"
#include "quiz/editing/frmTeach.h"
#include "quiz/layout/frmMain.h"

void frmMain::cmdNotes_Action() {
  if (grpNotes->isVisible()) {
    grpNotes->hide();
    grp2->hide();
    cmdCopy->hide();
    return;
  }
  grpNotes->show();
  grp2->show();
  cmdCopy->setVisible(inState("Unlocked"));
}

void frmMain::cmdCopy_Action() {
  if (!canWriteShownQuestion()) return;
  txtTeach->setText("");
  platform::clipboard().setText(txtNotes->selText());
  txtTeach->setText(platform::clipboard().text());
  cmdSave2->show();
  cmdSave2->setEnabled(true);
  platform::push(cmdSave2);
  cmdTeach2->show();
}

void frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu& base) {
  base.addAction(EditCopy());
  base.addAction(EditPaste());
  base.addAction(EditCut());
}

void frmMain::cmdTeach_Action() {
  frmTeach* editor = frmTeach::instance();
  editor->show();
  editor->raise();
  editor->activateWindow();
  editor->txtTeach->setText(txtTeach->text());
}

void frmMain::cmdImage_Action() {
  frmImage* editor = frmImage::instance();
  editor->show();
  editor->raise();
  editor->activateWindow();
}
