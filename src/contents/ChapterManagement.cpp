// Chapter management: add, save, delete, and the Rename, Merge and Copy
// modes finished with Commit. Chapter names are bound as parameters and
// matched in capitals; names are stored trimmed and looked up trimmed.
#include "contents/frmContents.h"
#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Services.h"

namespace {
const QChar CR('\r');
// UPPER is the connection's unicodeUpper, so chapter names match whatever their case, letters
// beyond ASCII included.
const QString kChapterQuestions = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";
const QString kChapterRow = "SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)";
const QString kChaptersUnread = "The chapters could not be read from the database.";

bool sameName(const QString& a, const QString& b) {
  return quiz::trimBlanks(a).compare(quiz::trimBlanks(b), Qt::CaseInsensitive) == 0;
}

// Gives every question of a chapter another chapter name; false when the
// questions could not be read or a write failed.
bool moveQuestions(app::RecordSet& questions, const QString& destination) {
  // An invalid set means the read failed. A valid set with no rows succeeds.
  if (!questions.isValid()) return false;
  // Rows are written one at a time and the loop stops at the first failure. Rows written before it
  // are not undone here.
  for (questions.moveFirst(); !questions.eof(); questions.moveNext()) {
    questions.edit();
    questions.setField("Chapter", destination);
    if (!questions.update()) return false;
  }
  return true;
}
}  // namespace

void frmContents::cmdNew_Action() {
  // A fresh name box is offered, Save is enabled, and New and Delete are disabled until the save.
  txtNewChapter->setText("");
  txtNewChapter->setEnabled(true);
  cmdNew->setEnabled(false);
  cmdSave->setEnabled(true);
  cmdDelete->setEnabled(false);
  txtNewChapter->setFocus();
  lblSource->setText("Enter New Chapter Name Below");
}

void frmContents::cmdSave_Action() {
  // The record sets hold the old connection; let it go with them.
  rs = cs = GR = rs2 = app::RecordSet();
  // On failure OpenQuestionDatabase quits the program, so QV2D is set when insert runs. saved_ is
  // read back by createDestination after it pushes Save.
  OpenQuestionDatabase(QV2D);
  saved_ = QV2D->insert("Chapters", {{"Chapter", quiz::trimBlanks(txtNewChapter->text())}});
  if (!saved_) {
    platform::dialogs().message("The chapter " + platform::isolated(quiz::trimBlanks(txtNewChapter->text())) +
                                " could not be saved.");
    return;
  }
  // The list row shows the name as typed, while the stored name is trimmed.
  List1->quietly([&] { List1->addRow(txtNewChapter->text()); });
  cmdSave->setEnabled(false);
  cmdNew->setEnabled(true);
  cmdDelete->setEnabled(true);
}

void frmContents::cmdDelete_Action() {
  const QString chapter = txtChapter->text();
  if (!platform::dialogs().askYesNo(
          "Do you really want to delete chapter " + platform::isolated(chapter) +
          "? This process will remove not only the chapter, but all the questions associated with "
          "this chapter.  This process cannot be undone."))
    return;
  const bool deleted = runChange(
      [&] {
        // Questions go first, then the chapter row, both as one change passed to runChange.
        if (!QV2D->execute("DELETE FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter}))
          return false;
        // A chapter without a row loses only its questions; a row that
        // could not be read is no missing row.
        rs = QV2D->select(kChapterRow, {chapter});
        rs.moveFirst();
        // A failed read returns false. A missing row counts as deleted.
        return rs.isValid() && (rs.eof() || rs.deleteRecord());
      },
      "The chapter " + platform::isolated(chapter) + " could not be deleted. Nothing was changed.");
  if (!deleted) return;
  // The row that shows the deleted chapter: the selected one when it does,
  // else the first that does; no row at all when none shows it.
  int row = List1->listIndex();
  if (row < 0 || !sameName(List1->list(row), chapter)) {
    row = -1;
    for (int i = 0; i < List1->listCount() && row < 0; ++i)
      if (sameName(List1->list(i), chapter)) row = i;
  }
  // Removing the selected row leaves no row selected (the list would
  // otherwise highlight its neighbour without choosing it).
  if (row >= 0)
    List1->quietly([&] {
      const bool wasSelected = row == List1->listIndex();
      List1->removeRow(row);
      if (wasSelected) List1->setListIndex(-1);
    });
  cmdDelete->setEnabled(false);
}

void frmContents::enterMode(const QString& mode) {
  txtRename->setVisible(true);
  txtRename->setFocus();
  lblDes->setVisible(true);
  for (auto* b : {cmdDelete, cmdNew, cmdInput, cmdMerge, cmdCopy}) b->setEnabled(false);
  cmdRename->setVisible(true);
  cmdRename->setEnabled(true);
  // The mode text in lblSelect is what cmdRename_Action later dispatches on.
  lblSelect->setText(mode);
  lblSource->setText("Source Chapter");
}

void frmContents::cmdInput_Action() { enterMode("Rename"); }
void frmContents::cmdMerge_Action() { enterMode("Merge"); }
void frmContents::cmdCopy_Action() { enterMode("Copy"); }

void frmContents::cmdCancel_Action() {
  for (auto* b : {cmdNew, cmdDelete, cmdInput, cmdMerge, cmdCopy}) b->setEnabled(true);
  txtRename->setText("");
  cmdRename->setVisible(false);
  txtRename->setVisible(false);
  lblDes->setVisible(false);
  // The cleared mode means a later cmdRename_Action falls through to commitMerge.
  lblSelect->setText("");
  lblSource->setText("Source");
  List1->setFocus();
}

void frmContents::cmdRename_Action() {
  // Copy and Rename are matched regardless of case. Any other text, the empty one included, runs
  // commitMerge.
  const QString mode = lblSelect->text();
  if (mode.compare("Copy", Qt::CaseInsensitive) == 0)
    CallCopy();
  else if (mode.compare("Rename", Qt::CaseInsensitive) == 0)
    commitRename();
  else
    commitMerge();
}

void frmContents::commitRename() {
  // A non-empty txtNewChapter stands for a chosen source chapter.
  if (txtNewChapter->text().isEmpty()) {
    platform::dialogs().message("Please select a chapter on the list to rename.");
    return;
  }
  if (quiz::trimBlanks(txtRename->text()).isEmpty()) {
    platform::dialogs().message("Please type your new chapter name in the box.");
    txtRename->setFocus();
    return;
  }
  const QString source = txtChapter->text();
  const QString destination = quiz::trimBlanks(txtRename->text());
  if (platform::dialogs().askYesNo("Do you really want to rename chapter " + platform::isolated(source) + " to " +
                                   platform::isolated(txtRename->text()) + "? ")) {
    // CheckList puts the stored name of the destination in txtCheck, empty when no such chapter
    // exists.
    if (!CheckList()) return;
    // A rename onto an existing chapter is refused in favour of Merge.
    if (sameName(txtCheck->text(), destination)) {
      platform::dialogs().message("You have a chapter named  " + platform::isolated(txtCheck->text()) +
                                  " If you would like to merge these chapters, please click on "
                                  "the Merge Button.");
      platform::push(cmdCancel);
      return;
    }
    const bool renamed = runChange(
        [&] {
          cs = QV2D->select(kChapterQuestions, {source});
          if (!moveQuestions(cs, destination)) return false;
          // A chapter without a row has only its questions renamed.
          rs = QV2D->select(kChapterRow, {source});
          rs.moveFirst();
          if (!rs.isValid()) return false;
          if (rs.eof()) return true;
          rs.edit();
          rs.setField("Chapter", destination);
          return rs.update();
        },
        "The chapter " + platform::isolated(source) + " could not be renamed. Nothing was changed.");
    // The list is reloaded only after a rename that succeeded.
    if (renamed) LoadList();
  }
  // Cancel is pushed whether or not the rename was confirmed, so the form leaves Rename mode.
  platform::push(cmdCancel);
}

void frmContents::commitMerge() {
  if (txtNewChapter->text().isEmpty()) {
    platform::dialogs().message("Please select a chapter from the list to move questions from");
    return;
  }
  if (!CheckList()) return;
  // creating_ is set while createDestination re-enters here through cmdRename, so the offer is not
  // made twice.
  if (txtCheck->text().isEmpty() && !creating_) {
    if (askToCreateDestination()) {
      createDestination(cmdMerge);
      return;
    }
  }
  const QString source = txtChapter->text();
  const QString destination = quiz::trimBlanks(txtRename->text());
  if (platform::dialogs().askYesNo("Do you really want to merge chapter " + platform::isolated(source) + " with " +
                                   platform::isolated(txtRename->text()) + "? ")) {
    // moved_ tells createDestination whether the questions were moved.
    moved_ = runChange(
        [&] {
          cs = QV2D->select(kChapterQuestions, {source});
          return moveQuestions(cs, destination);
        },
        "The questions of chapter " + platform::isolated(source) + " could not be merged with " +
            platform::isolated(destination) +
            ". Nothing was changed.");
  }
  platform::push(cmdCancel);
}

bool frmContents::askToCreateDestination() {
  return platform::dialogs().askYesNo("You have no chapter named " + platform::isolated(txtRename->text()) + "." +
                                      CR + "Would you like me to create it for you?");
}

void frmContents::createDestination(platform::PushButton* modeButton) {
  const QString destination = txtRename->text();
  cmdNew->setEnabled(true);
  cmdSave->setEnabled(true);
  txtNewChapter->setText(destination);
  txtCheck->setText(destination);
  // Pushing New clears txtNewChapter, so the name is set again before Save. saved_ is reset so
  // that only this save counts.
  platform::push(cmdNew);
  txtNewChapter->setText(destination);
  saved_ = false;
  platform::push(cmdSave);
  if (!saved_) return;
  modeButton->setEnabled(true);
  cmdInput->setEnabled(true);
  // The source chapter goes back into txtNewChapter, because the commit functions take it as the
  // selection. The mode button and cmdRename are then pushed to finish the merge or copy.
  txtNewChapter->setText(txtChapter->text());
  platform::push(modeButton);
  moved_ = false;
  creating_ = true;
  platform::push(cmdRename);
  creating_ = false;
  const QString name = platform::isolated(quiz::trimBlanks(destination));
  QString text = " Chapter " + name + " has been created.";
  if (moved_) {
    // The message speaks of copying only when the mode button is cmdCopy, and of merging for any
    // other button.
    text += CR + QString("All ") + platform::isolated(txtChapter->text()) +
            (modeButton == cmdCopy ? " questions have been copied to " + name
                                   : " questions have been merged with " + name + " questions.");
  }
  platform::dialogs().message(text);
}

bool frmContents::CheckList() {
  // A successful read with no matching row returns true and leaves txtCheck empty, since field
  // gives an empty string past the end.
  rs = QV2D->select(kChapterRow, {quiz::trimBlanks(txtRename->text())});
  rs.moveFirst();
  txtCheck->setText(rs.field("Chapter"));
  if (rs.isValid()) return true;
  app::sayNotDone(kChaptersUnread, QV2D.get());
  return false;
}

// A chapter list that cannot be read is said, not shown as an empty bank.
void frmContents::LoadList() {
  List1->quietly([&] {
    List1->deleteAllRows();
    rs = QV2D->select("select ID, Chapter, Line from Chapters");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) List1->addRow(rs.field("Chapter"));
  });
  // After the loop rs sits past the end, but isValid still tells whether the select succeeded.
  if (!rs.isValid()) app::sayNotDone(kChaptersUnread, QV2D.get());
}
