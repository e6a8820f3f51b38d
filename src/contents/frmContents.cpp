/*
 * Gives the table of contents a small frame of its own: a 640 by 400 window with eight controls,
 * most of them hidden fields holding the chapter key, the skin and the detection mode. Opening the
 * window hands QV2D to OpenQuestionDatabase, and the settings and chapter queries below read
 * through QV2D. GetScore copies the stored chapter into the key and the shown name; SaveLastScore
 * writes the last score as that chapter's Line.
 */
#include "contents/frmContents.h"

#include "contents/MenuBar1.h"
#include "platform/Services.h"

using D = platform::Decl<frmContents>;

frmContents::frmContents() { setObjectName("frmContents"); }

void frmContents::Layout() {
  setWindowTitle("Table Of Contents");
  setMenuBarModel(MenuBar1());
  setContentSize(640, 400);
  setFrame(false, true, true, true);
}

void frmContents::CreateControls() {
  static const D controls[] = {
      D::of("lblTitle", &frmContents::lblTitle).at(20, 20, 600, 24).text("Table Of Contents").bold(),
      D::of("cmdExit", &frmContents::cmdExit).at(540, 360, 80, 24).text("Exit")
          .action(&frmContents::cmdExit_Action),
      D::of("txtK", &frmContents::txtK).at(700, 10, 80, 22).text("All").hidden(),
      D::of("txtSkin", &frmContents::txtSkin).at(700, 40, 80, 22).text("Vantrel 2").hidden(),
      D::of("txtDetect", &frmContents::txtDetect).at(700, 70, 80, 22).text("Normal").hidden(),
      D::of("txtChapter", &frmContents::txtChapter).at(700, 100, 80, 22).hidden(),
      D::of("txtLastScore", &frmContents::txtLastScore).at(700, 130, 80, 22).hidden(),
      D::of("cmdGet", &frmContents::cmdGet).at(700, 160, 80, 22).text("Get").hidden()
          .action(&frmContents::cmdGet_Action),
  };
  platform::buildControls(*this, controls);
}

void frmContents::Event_Open() { OpenQuestionDatabase(QV2D); }

void frmContents::cmdExit_Action() { platform::quitProgram(0); }

void frmContents::cmdGet_Action() {}

void frmContents::GetScore() {
  app::RecordSet s = QV2D->select("select * from Settings1");
  s.moveFirst();
  txtK->setText(s.field("Chapter"));
  txtChapter->setText(s.field("Chapter"));
}

void frmContents::SaveLastScore() {
  // UPPER on both sides makes the match ignore case, so a key of "anatomy" updates the row
  // "Anatomy"; a key naming no chapter finds no row, and the early return below stores and says
  // nothing.
  app::RecordSet row =
      QV2D->select("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {txtK->text()});
  row.moveFirst();
  if (row.eof()) return;
  row.edit();
  row.setField("Line", txtLastScore->text().trimmed());
  if (!row.update())
    platform::dialogs().message("The new high score of chapter " + txtK->text() +
                                " could not be saved.");
}
