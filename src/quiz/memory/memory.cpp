// The answered-position marks.
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"

// Marks the shown position answered. A position beyond the last Mark row is
// marked by the window itself, so that it counts once like any other.
void frmMain::UpDateMark() {
  txtIDKey->setText(txtKey->text());
  if (wq.eof()) {
    quiz::marks::keepBeyondTable(*this, txtSet->text().toInt());
    lblX->setText("X");
    return;
  }
  wq.edit();
  lblX->setText("X");
  wq.setField("XX", lblX->text().trimmed());
  if (!wq.update() || !QV2D->commit())
    platform::dialogs().message("The answered mark of this question could not be saved.");
  wq = QV2D->select("select ID, Key, XX from Mark");
  wq.moveFirst();
  while (!wq.eof() && wq.field("ID").compare(txtIDKey->text(), Qt::CaseInsensitive) != 0)
    wq.moveNext();
  lblX->setText(wq.field("XX"));
}

// Buttons kept hidden inside cmdElephant; nothing presses them.
void frmMain::cmdPrint_Action() {}
void frmMain::cmdInput_Action() {}
