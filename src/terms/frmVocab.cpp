// The vocabulary test builder's behaviour: opening, adding and removing by
// double-click, Clear List, Print, Help and Exit.
#include "terms/frmVocab.h"

#include <QTreeWidgetItem>

#include "platform/Isolated.h"
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "terms/EntryBook.h"

namespace {
// The test's rows may be reordered by dragging: only the order shown changes.
// A row takes no drop of its own, so a dragged row goes between rows.
void keepRowsFlat(platform::ListBox* list) {
  for (int i = 0; i < list->listCount(); ++i) {
    QTreeWidgetItem* item = list->topLevelItem(i);
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
  }
}

const QString kEntryInVocab = "SELECT * FROM Vocab WHERE UPPER(Terms) = UPPER(?)";

// A term as a box names it: in its own directional isolate, so that its
// direction marks turn none of the sentence around it.
QString theWord(const QString& term) { return "The word " + platform::isolated(term); }
}  // namespace

frmVocab::frmVocab() = default;

// Drops of plain text are taken and change nothing.
void frmVocab::List1_Open() {
  List1->setAcceptDrops(true);
  List1->hooks.dropObject = [](const QMimeData*, int) {};
}

void frmVocab::Event_Open() {
  OpenQuestionDatabase(QV2D);
  List2->setDragDropMode(QAbstractItemView::InternalMove);
  List2->setDefaultDropAction(Qt::MoveAction);

  // What could not be read is neither listed nor counted, and said once.
  QStringList unread;
  rs = QV2D->select("select ID, terms, def, chapter from Terms");
  if (!rs.isValid()) unread << "terms";
  QStringList words;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) words << rs.field("terms");
  rs.moveFirst();
  terms::showCount(txtCountWords, rs.isValid() ? rs.recordCount() : -1);
  terms::sortTitles(words);
  terms::fillList(List1, words);

  cs = QV2D->select("select ID, Terms, Def, Extra from Vocab");
  if (!cs.isValid()) unread << "vocabulary test";
  QStringList entries;
  for (cs.moveFirst(); !cs.eof(); cs.moveNext()) entries << cs.field("Terms");
  cs.moveFirst();
  terms::showCount(txtCount, cs.isValid() ? entries.size() : -1);
  terms::sortTitles(entries);
  terms::fillList(List2, entries);
  keepRowsFlat(List2);
  if (!unread.isEmpty())
    terms::sayNotDone("The " + unread.join(" and the ") + " could not be read from the database.",
                      QV2D.get());
}

void frmVocab::Show() { terms::showInFront(this); }

void frmVocab::addToCount(int change) {
  const qint64 shown = terms::addToCount(txtCount, change);
  if (shown >= 0) N = qint32(shown);
}

void frmVocab::List1_Change() {
  const int row = List1->listIndex();
  txtK->setText(row < 0 ? QString() : List1->list(row));
}

void frmVocab::List2_Change() {
  const int row = List2->listIndex();
  txtTerms1->setText(row < 0 ? QString() : List2->list(row));
  txtK->setText(txtTerms1->text());
}

// Adds the double-clicked term to the test: asks first when the test holds it
// already, copies the library's term and definition, moves the row over.
void frmVocab::List1_DoubleClick() {
  const int row = List1->takeDoubleClickedRow();
  if (row < 0) return;
  txtK->setText(List1->list(row));

  const QString notAdded = theWord(txtK->text()) + " could not be added to your vocabulary test";
  rs = QV2D->select(kEntryInVocab, {txtK->text()});
  if (!rs.isValid()) {
    terms::sayNotDone(notAdded + ": the test could not be read from the database.", QV2D.get());
    return;
  }
  txtCheck->setText(rs.field("terms"));
  if (!rs.eof() &&
      !platform::dialogs().askYesNo("You already have the word " + platform::isolated(txtCheck->text()) +
                                    " in your vocabulary test.  Do you want a duplicate word added?"))
    return;

  cs = QV2D->select("SELECT * FROM Terms WHERE UPPER(terms) = UPPER(?)", {txtK->text()});
  if (!cs.isValid()) {
    terms::sayNotDone(notAdded + ": the terminology library could not be read from the database.",
                      QV2D.get());
    return;
  }
  if (cs.eof()) {
    platform::dialogs().message(theWord(txtK->text()) +
                                " is no longer in the terminology library.");
    return;
  }
  txtTerms2->setText(cs.field("terms"));
  txtDef2->setText(cs.field("def"));
  if (!QV2D->insert("Vocab", {{"Terms", txtTerms2->text().trimmed()},
                              {"Def", cs.field("def").trimmed()}})) {
    terms::sayNotDone(theWord(txtTerms2->text()) + " could not be added to your vocabulary test.",
                      QV2D.get());
    return;
  }
  terms::fillList(List2, {txtTerms2->text()});
  keepRowsFlat(List2);
  terms::removeRowQuietly(List1, row);
  addToCount(+1);
}

// Takes the double-clicked entry out of the test: the first Vocab row with
// its term goes, and the term returns to the end of the library's list.
void frmVocab::List2_DoubleClick() {
  const int row = List2->takeDoubleClickedRow();
  if (row < 0) return;
  txtTerms1->setText(List2->list(row));
  txtK->setText(txtTerms1->text());

  const QString notRemoved =
      theWord(txtTerms1->text()) + " could not be removed from your vocabulary test";
  rs = QV2D->select(kEntryInVocab, {txtTerms1->text()});
  if (!rs.isValid()) {
    terms::sayNotDone(notRemoved + ": the test could not be read from the database.", QV2D.get());
    return;
  }
  // An entry that is already gone from the table leaves the list as well.
  if (!rs.eof() && !rs.deleteRecord()) {
    terms::sayNotDone(notRemoved + ".", QV2D.get());
    return;
  }
  terms::fillList(List1, {txtTerms1->text()});
  terms::removeRowQuietly(List2, row);
  addToCount(-1);
}

void frmVocab::cmdClear_Action() {
  if (!platform::dialogs().askYesNo(
          "Do you really want to delete this vocabulary test ?  This process cannot be undone."))
    return;
  if (!QV2D->execute("DELETE FROM Vocab")) {
    terms::sayNotDone("The vocabulary test could not be cleared. Nothing was changed.", QV2D.get());
    return;
  }
  rs = app::RecordSet();
  List2->quietly([&] { List2->deleteAllRows(); });
  txtCount->setText("0");
}

// The user prints the test from the printing centre.
void frmVocab::cmdPirint_Action() {
  terms::showInFront(frmBuild::instance());
  closeWindow();
}

// The caption is the state: "Help" speaks the three sentences, "Stop" stops
// them. It does not return to "Help" by itself when the speech ends.
void frmVocab::cmdHelp_Action() {
  if (cmdHelp->text() == "Help") {
    cmdHelp->setText("Stop");
    platform::speech().say(
        "To create and save a custom vocabulary test, double click on a word in the left list box "
        "and it will be transfered to the right list box and be added to your test.",
        false);
    platform::speech().say(
        "To remove a word from the test, double click on the word you want to delete in the right "
        "list box.",
        false);
    platform::speech().say(
        "To start a new test, click on the clear list button and all words will be erased from your "
        "custom test.",
        false);
  } else {
    platform::speech().say(" ", true);
    cmdHelp->setText("Help");
  }
}

// Every change was committed when it was made; speech goes on.
void frmVocab::cmdExit_Action() { closeWindow(); }
