// Controls 121-150: the question and choice areas, the chapter chooser for
// random tests over several chapters, and the navigation and editing bars.
#include "quiz/layout/frmMain_decl.h"

using quizlayout::D;
using quizlayout::spellArea;

// Each row of the table below names a control, the frmMain member that receives it, its box as x,
// y, width and height, and its parent and handlers. This method only supplies the table; the
// platform builder does the creating.
void frmMain::_CreateControls4() {
  // Static, so the table is built once, on the first call. Boxes are window coordinates, not
  // offsets inside the parent: cmdFirst at 12,686, size 69x20, lies inside GroupBox9, which spans
  // 2,676 to 326,720. Each container (canChapters, GroupBox9, GroupBox10) comes before the rows
  // placed in it. The five spellArea rows start borderless and read-only, stacked down the canvas:
  // txtQuestion covers y 90 to 196, then txtA starts at 208, txtB at 305, txtC at 405 and txtD at
  // 507, each 95 high.
  static const D kControls[] = {
      // Question and choices on the question canvas.
      spellArea("txtA", &frmMain::txtA).at(88, 208, 735, 95).in("Canvas1")
          .gotFocus(&frmMain::txtA_GotFocus).keyDown(&frmMain::txtA_MagicSpellerTA_KeyDown),
      spellArea("txtB", &frmMain::txtB).at(88, 305, 735, 95).in("Canvas1")
          .gotFocus(&frmMain::txtB_GotFocus).keyDown(&frmMain::txtB_MagicSpellerTA_KeyDown),
      spellArea("txtC", &frmMain::txtC).at(88, 405, 735, 95).in("Canvas1")
          .keyDown(&frmMain::txtC_MagicSpellerTA_KeyDown),
      spellArea("txtD", &frmMain::txtD).at(88, 507, 735, 95).in("Canvas1")
          .gotFocus(&frmMain::txtD_GotFocus).keyDown(&frmMain::txtD_MagicSpellerTA_KeyDown),
      spellArea("txtQuestion", &frmMain::txtQuestion).at(47, 90, 776, 106).in("Canvas1")
          .gotFocus(&frmMain::txtQuestion_GotFocus).keyDown(&frmMain::txtQuestion_MagicSpellerTA_KeyDown),
      // The chapter chooser, an overlay over the question canvas.
      D::of("canChapters", &frmMain::canChapters).at(2, 63, 840, 557).hidden(),
      D::of("cmdLoadList", &frmMain::cmdLoadList).at(159, 552, 132, 23).text("cmdLoadList").hidden()
          .in("canChapters").action(&frmMain::cmdLoadList_Action),
      D::of("cmdCancel1", &frmMain::cmdCancel1).at(744, 519, 66, 20).text("Cancel").in("canChapters")
          .cancelButton().action(&frmMain::cmdCancel1_Action),
      D::of("cmdClear", &frmMain::cmdClear).at(630, 519, 78, 20).text("Clear Box").in("canChapters")
          .action(&frmMain::cmdClear_Action),
      D::of("cmdCreate", &frmMain::cmdCreate).at(480, 519, 98, 20).text("Create Test").in("canChapters")
          .defaultButton().action(&frmMain::cmdCreate_Action),
      D::of("txtNum", &frmMain::txtNum).at(411, 517, 43, 22).in("canChapters").centred()
          .keyDown(&frmMain::txtNum_KeyDown),
      D::of("staQ", &frmMain::staQ).at(205, 517, 208, 20).text("Enter Number Of Questions -->").in("canChapters"),
      D::of("cmdHelp", &frmMain::cmdHelp).at(34, 521, 66, 20).text("Help").in("canChapters")
          .action(&frmMain::cmdHelp_Action),
      D::of("List12", &frmMain::List12).at(345, 138, 285, 368).in("canChapters").dragRows()
          .dropObject(&frmMain::List12_DropObject).open(&frmMain::List12_Open).change(&frmMain::List12_Change)
          .doubleClick(&frmMain::List12_DoubleClick).mouseEnter(&frmMain::List12_MouseEnter),
      D::of("List11", &frmMain::List11).at(46, 136, 285, 370).in("canChapters").dragRows()
          .doubleClick(&frmMain::List11_DoubleClick).change(&frmMain::List11_Change)
          .mouseEnter(&frmMain::List11_MouseEnter),
      D::of("txtCount2", &frmMain::txtCount2).at(637, 138, 41, 21).in("canChapters").right(),
      D::of("staC", &frmMain::staC).at(637, 118, 96, 21).text("Count:").in("canChapters"),
      D::of("staI", &frmMain::staI).at(349, 112, 259, 23).text("Chapters To Include In Random Test").in("canChapters"),
      D::of("txtList", &frmMain::txtList).at(185, 105, 94, 19).hidden().in("canChapters"),
      D::of("staChap", &frmMain::staChap).at(40, 112, 224, 21).text("Available Chapters").in("canChapters"),
      // The navigation bar.
      D::of("GroupBox9", &frmMain::GroupBox9).at(2, 676, 324, 44),
      D::of("cmdFirst", &frmMain::cmdFirst).at(12, 686, 69, 20).text("First").in("GroupBox9")
          .helpTag("Move to first question").action(&frmMain::cmdFirst_Action),
      D::of("cmdPrevious", &frmMain::cmdPrevious).at(88, 686, 69, 20).text("<Back<").in("GroupBox9")
          .helpTag("Move back a question").action(&frmMain::cmdPrevious_Action),
      D::of("cmdNext", &frmMain::cmdNext).at(170, 686, 69, 20).text(">Next>").in("GroupBox9").defaultButton()
          .helpTag("Move forward one question").action(&frmMain::cmdNext_Action),
      D::of("cmdLast", &frmMain::cmdLast).at(248, 686, 69, 20).text("Last").in("GroupBox9").defaultButton()
          .helpTag("Move to last question").action(&frmMain::cmdLast_Action),
      // The editing bar.
      D::of("GroupBox10", &frmMain::GroupBox10).at(329, 676, 331, 44),
      D::of("cmdNew", &frmMain::cmdNew).at(342, 686, 69, 20).text("New").in("GroupBox10").defaultButton()
          .disabled().action(&frmMain::cmdNew_Action),
      D::of("cmdSave", &frmMain::cmdSave).at(420, 686, 69, 20).text("Save").in("GroupBox10").defaultButton()
          .disabled().action(&frmMain::cmdSave_Action),
      D::of("cmdSave2", &frmMain::cmdSave2).at(501, 686, 69, 20).text("Update").in("GroupBox10")
          .action(&frmMain::cmdSave2_Action),
      D::of("cmdDelete", &frmMain::cmdDelete).at(580, 686, 69, 20).text("Delete").in("GroupBox10").defaultButton()
          .disabled().action(&frmMain::cmdDelete_Action),
  };
  // Creates the table's controls and binds each one to its member pointer. The canChapters overlay
  // and its rows exist from here on but stay unseen until code shows canChapters. New, Save and
  // Delete start disabled, while Update (cmdSave2) starts enabled. Both chapter lists drag rows,
  // but only List12 takes drops and has an open handler. staQ ends at x 413 (205 + 208), just past
  // txtNum's 411, so the label's arrow reads into the number field.
  platform::buildControls(*this, kControls);
}
