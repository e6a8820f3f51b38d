// The chapter chooser of the random test over several chapters: two lists,
// the chapters available and the chapters chosen, a question count, and the
// test drawn at random from all chosen chapters together.
#include "platform/ControlText.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/QuestionSets.h"

namespace {

// Moves the selected row of one list to the end of the other; the name
// moved is always the row selected in the list that was double-clicked.
void moveChapter(frmMain& w, platform::ListBox* from, platform::ListBox* to, int step) {
  const int row = from->listIndex();
  if (row < 0) return;
  w.txtList->setText(from->list(row));
  to->quietly([&] { to->addRow(w.txtList->text()); });
  from->quietly([&] { from->removeRow(row); });
  w.NZ += step;
  w.txtCount2->setText(QString::number(w.NZ));
}

}  // namespace

bool frmMain::_RandomMultiple_Action() {
  if (refuseWhileEditPending()) return false;
  platform::push(cmdCancel2);
  canChapters->setVisible(true);
  Canvas1->setVisible(false);
  platform::push(cmdLoadList);
  return false;
}

void frmMain::cmdLoadList_Action() {
  List11->quietly([&] {
    List11->deleteAllRows();
    app::RecordSet chapters = QV2D->select("select ID, Chapter, Line from Chapters");
    for (chapters.moveFirst(); !chapters.eof(); chapters.moveNext())
      List11->addRow(chapters.field("Chapter"));
  });
  List12->quietly([&] { List12->deleteAllRows(); });
  NZ = 0;
  txtCount2->setText("0");
}

void frmMain::cmdClear_Action() { cmdLoadList_Action(); }

void frmMain::cmdCancel1_Action() {
  canChapters->setVisible(false);
  Canvas1->setVisible(true);
  showAllChoices();  // until the next move, in every answer mode
}

void frmMain::cmdCreate_Action() {
  if (refuseWhileEditPending()) return;
  const std::optional<int> count = quiz::typedCount(txtNum->text());
  if (!count) {
    platform::dialogs().message("You must enter a numeric value.");
    txtNum->setText("");
    txtNum->setFocus();
    return;
  }
  QStringList marks;
  app::Params params;
  for (int i = 0; i < List12->listCount(); ++i) {
    marks << "UPPER(?)";
    params << quiz::trimBlanks(List12->list(i));
  }
  if (marks.isEmpty()) {
    marks << "?";
    params << QString();
  }
  params << *count;
  app::RecordSet test = QV2D->select(
      "select * from questions where UPPER(chapter) in (" + marks.join(',') +
          ") order by random() limit ?",
      params);
  if (!test.isValid()) {
    platform::dialogs().message("Error: Record Set returns NIL");
    return;
  }
  quiz::sets::replaceSet(*this, std::move(test));
  wq.moveFirst();
  UpdateDisplay();
  txtSet->setText("1");
  ProgressBar1->setValue(1);
  show();
  raise();
  Canvas1->setVisible(true);
  canChapters->setVisible(false);
}

// Return creates the test; the key is still typed as usual.
bool frmMain::txtNum_KeyDown(const QString& key) {
  if (key == "\r") platform::push(cmdCreate);
  return false;
}

void frmMain::cmdHelp_Action() {
  if (cmdHelp->text().compare("Help", Qt::CaseInsensitive) == 0) {
    for (const char* line :
         {"To make a random test from multiple chapters, double click on a chapter title in the "
          "left list box and it will transfer to the right list box.",
          "Then enter the number of questions you would like to select from your chapters.",
          "Finally, click the Create Test Button."})
      platform::speech().say(QString::fromUtf8(line), false);
    cmdHelp->setText("Stop");
  } else if (cmdHelp->text().compare("Stop", Qt::CaseInsensitive) == 0) {
    platform::speech().say(" ", true);
    cmdHelp->setText("Help");
  }
}

void frmMain::List11_Change() { txtList->setText(List11->listIndex() < 0 ? QString() : List11->list(List11->listIndex())); }
void frmMain::List12_Change() { txtList->setText(List12->listIndex() < 0 ? QString() : List12->list(List12->listIndex())); }
void frmMain::List11_DoubleClick() { moveChapter(*this, List11, List12, +1); }
void frmMain::List12_DoubleClick() { moveChapter(*this, List12, List11, -1); }
void frmMain::List11_MouseEnter() { List11->setCursor(Qt::PointingHandCursor); }
void frmMain::List12_MouseEnter() { List12->setCursor(Qt::PointingHandCursor); }
// The chosen list takes drops but a drop changes nothing.
void frmMain::List12_Open() {}
void frmMain::List12_DropObject(const QMimeData*, int) {}
