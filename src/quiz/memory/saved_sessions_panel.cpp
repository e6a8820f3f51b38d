// The saved-session panel CanRecall ("R"): one list row per saved session,
// and its Load, Delete, Delete All and Cancel buttons. Load and Delete act
// on the session chosen in the list and are enabled only while one is.
#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"

namespace {

// Nothing chosen: no number to load or delete.
void forgetChoice(frmMain& w) {
  w.txtID->setText("");
  w.txtChapter2->setText("");
  w.cmdLoad->setEnabled(false);
  w.cmdDelete2->setEnabled(false);
}

// Deleting the session that is loaded leaves its questions gone: the window
// goes back to its chapter key (so not while an edit waits to be stored).
void afterDelete(frmMain& w, bool loadedWasDeleted) {
  forgetChoice(w);
  if (loadedWasDeleted) quiz::memory::reloadKeyChapter(w);
}

}  // namespace

// A list that could not be read is not shown as empty: the panel stays
// closed and says so.
void frmMain::cmdRecall_Action() {
  platform::push(cmdCancel1);
  // Each session's first row, in the order the sessions were saved.
  app::RecordSet sessions = QV2D->select(
      "SELECT Bookmark, Time, Date, Chapter, Score, MIN(rowid) AS First FROM Clone "
      "GROUP BY Bookmark ORDER BY First");
  if (!sessions.isValid()) {
    platform::dialogs().message(app::failureMessage(
        "The saved sessions could not be read from the database.", QV2D.get()));
    return;
  }
  Canvas1->hide();
  GroupBox14->hide();
  cmdRecall->setEnabled(false);
  cmdClone->setEnabled(false);
  CanRecall->show();
  CanRecall->raise();
  List2->quietly([&] {
    List2->deleteAllRows();
    List2->setHeadings({"ID", "Time", "Date", "Chapter", "Score"});
    for (sessions.moveFirst(); !sessions.eof(); sessions.moveNext()) {
      List2->addRow({sessions.field("Bookmark"), sessions.field("Time"), sessions.field("Date"),
                     sessions.field("Chapter"), sessions.field("Score")});
      txtLook->setText(sessions.field("Bookmark"));
    }
  });
  forgetChoice(*this);
}

void frmMain::List2_Change() {
  const int row = List2->listIndex();
  if (row < 0) {
    forgetChoice(*this);
    return;
  }
  txtID->setText(List2->cell(row, 0));
  txtChapter2->setText(List2->cell(row, 3));
  const bool chosen = !txtID->text().isEmpty();
  cmdLoad->setEnabled(chosen);
  cmdDelete2->setEnabled(chosen);
}

// A double-click loads the session it chose.
void frmMain::List2_DoubleClick() {
  if (List2->listIndex() >= 0 && cmdLoad->isEnabled()) platform::push(cmdLoad);
}

// What a delete could not do is said in one box, with a change to the
// session loaded that the bank refused to store and the delete let go.
void frmMain::cmdDelete2_Action() {
  const QString id = txtID->text();
  if (id.isEmpty()) return;
  app::NotDoneBox notDone;
  const bool loaded = quiz::sameText(quiz::memory::loadedSession(*this), id);
  if (loaded && refuseWhileEditPending()) return;
  if (!platform::dialogs().askYesNo("Do you really want to delete Session ID " + platform::isolated(id) + "? ")) return;
  if (!QV2D->execute("DELETE FROM Clone WHERE Bookmark = ?", {id})) {
    app::sayNotDone("Session " + platform::isolated(id) + " could not be deleted.", nullptr);
    return;
  }
  List2->quietly([&] {
    for (int row = List2->listCount() - 1; row >= 0; --row)
      if (List2->cell(row, 0) == id) List2->removeRow(row);
    List2->setListIndex(-1);
  });
  afterDelete(*this, loaded);
}

void frmMain::cmdDeleteAll_Action() {
  app::NotDoneBox notDone;
  const bool loaded = !quiz::memory::loadedSession(*this).isEmpty();
  if (loaded && refuseWhileEditPending()) return;
  if (!platform::dialogs().askYesNo("Do you really want to delete all save Sessions? ")) return;
  if (!QV2D->execute("DELETE FROM Clone")) {
    app::sayNotDone("The saved sessions could not be deleted.", nullptr);
    return;
  }
  List2->quietly([&] { List2->deleteAllRows(); });
  afterDelete(*this, loaded);
}

void frmMain::cmdCancel2_Action() {
  CanRecall->hide();
  GroupBox14->show();
  Canvas1->show();
  cmdClone->setEnabled(true);
  cmdRecall->setEnabled(true);
}

void frmMain::CanRecall_MouseEnter() { CanRecall->setCursor(Qt::ArrowCursor); }

void frmMain::List2_MouseEnter() { List2->setCursor(Qt::PointingHandCursor); }

// A hidden, disabled button that nothing presses.
void frmMain::cmdOldLoad_Action() {}
