// Controls 31-60: the rest of the score panel, the memory panel, the hidden
// command buttons the table of contents presses, Cheat, and the tool bar.
#include "quiz/layout/frmMain_decl.h"

using quizlayout::D;

// The five read-only fields here and txtCorrect from the previous table form a row at y 27, under
// labels at y 7. Each label sits roughly over its field: Correct at 994 over txtCorrect at 989,
// Incorrect at 1065 over 1067, lblCount2 at 1138 over txtCount1 at 1135, and lblScore at 1204 over
// txtScore at 1201. Their parent grp1 is listed in the previous table, not here.
void frmMain::_CreateControls1() {
  // In the memory panel each row shares a y value. txtX, txtElephant and txtSnoop sit at 251, 278
  // and 305, 27 apart. cmdClearMemory, cmdClearElephant and cmdClearSnoop sit 2 lower, at 253, 280
  // and 307, matching those rows. The table lists the Clear buttons in a different order from the
  // screen, so screen order comes only from the numbers. Apart from grp2 itself, only txtRemember
  // and StaticText14 carry their own hidden().
  static const D kControls[] = {
      D::of("lblIncorrect", &frmMain::lblIncorrect).at(1065, 7, 58, 20).text("Incorrect").in("grp1"),
      D::of("lblCorrect", &frmMain::lblCorrect).at(994, 7, 48, 20).text("Correct").in("grp1").centred(),
      D::of("txtScore", &frmMain::txtScore).at(1201, 27, 54, 20).in("grp1").readOnly().right(),
      D::of("txtCount1", &frmMain::txtCount1).at(1135, 27, 54, 20).in("grp1").readOnly().right(),
      D::of("txtIncorrect", &frmMain::txtIncorrect).at(1067, 27, 54, 20).in("grp1").readOnly().right(),
      // The memory panel: the current question's flags with their Clear buttons.
      D::of("grp2", &frmMain::grp2).at(851, 246, 348, 91).hidden(),
      D::of("txtX", &frmMain::txtX).at(1073, 251, 26, 21).in("grp2").readOnly().centred(),
      D::of("txtElephant", &frmMain::txtElephant).at(1073, 278, 26, 21).in("grp2").readOnly().centred(),
      D::of("txtSnoop", &frmMain::txtSnoop).at(1073, 305, 26, 21).in("grp2").readOnly().centred(),
      D::of("sta11", &frmMain::sta11).at(866, 251, 197, 15).text("Question Memory/High Scores").in("grp2").multiline(),
      D::of("sta12", &frmMain::sta12).at(866, 278, 114, 15).text("Elephant Memory").in("grp2").multiline(),
      D::of("lblSnoop", &frmMain::lblSnoop).at(866, 305, 84, 15).text("Snoop").in("grp2").multiline(),
      D::of("txtRemember", &frmMain::txtRemember).at(995, 299, 26, 21).hidden().in("grp2").readOnly(),
      D::of("StaticText14", &frmMain::StaticText14).at(866, 332, 87, 23).text("Remember").hidden().in("grp2").multiline(),
      D::of("cmdClearSnoop", &frmMain::cmdClearSnoop).at(1119, 307, 52, 18).text("Clear").in("grp2")
          .action(&frmMain::cmdClearSnoop_Action),
      D::of("cmdClearMemory", &frmMain::cmdClearMemory).at(1119, 253, 52, 18).text("Clear").in("grp2")
          .action(&frmMain::cmdClearMemory_Action),
      D::of("cmdClearElephant", &frmMain::cmdClearElephant).at(1119, 280, 52, 18).text("Clear").in("grp2")
          .action(&frmMain::cmdClearElephant_Action),
      // Hidden commands and a work field beyond the right edge.
      D::of("cmdResume", &frmMain::cmdResume).at(1309, 489, 87, 20).text("Resume").hidden()
          .action(&frmMain::cmdResume_Action),
      D::of("cmdResume2", &frmMain::cmdResume2).at(1313, 369, 119, 19).text("Resume2").hidden()
          .action(&frmMain::cmdResume2_Action),
      D::of("cmdReport", &frmMain::cmdReport).at(1280, 402, 120, 18).text("Report").hidden()
          .action(&frmMain::cmdReport_Action),
      D::of("txtSnoop2", &frmMain::txtSnoop2).at(1302, 324, 147, 20).hidden(),
      D::of("cmdUnanswered", &frmMain::cmdUnanswered).at(1280, 256, 109, 16).text("Unanswered").hidden()
          .action(&frmMain::cmdUnanswered_Action),
      D::of("cmdCheat", &frmMain::cmdCheat).at(1131, 58, 134, 19).text("Cheat").action(&frmMain::cmdCheat_Action),
      // The tool bar (its last three buttons follow in the next batch).
      D::of("GroupBox11", &frmMain::GroupBox11).at(667, 676, 599, 44),
      D::of("cmdTerms", &frmMain::cmdTerms).at(669, 686, 103, 20).text("Terminology").in("GroupBox11")
          .action(&frmMain::cmdTerms_Action),
      D::of("cmdBuild", &frmMain::cmdBuild).at(903, 686, 69, 20).text("Print").in("GroupBox11")
          .action(&frmMain::cmdBuild_Action),
      D::of("cmdExit", &frmMain::cmdExit).at(1205, 686, 55, 20).text("Exit").in("GroupBox11")
          .action(&frmMain::cmdExit_Action),
      D::of("cmdNotes", &frmMain::cmdNotes).at(776, 686, 56, 20).text("Notes").in("GroupBox11")
          .action(&frmMain::cmdNotes_Action),
      D::of("cmdTransfer", &frmMain::cmdTransfer).at(976, 686, 78, 20).text("Transport").hidden().in("GroupBox11")
          .action(&frmMain::cmdTransfer_Action),
      D::of("cmdRecall", &frmMain::cmdRecall).at(1062, 686, 29, 20).text("R").in("GroupBox11")
          .helpTag("Reloads Saved Session").action(&frmMain::cmdRecall_Action),
  };
  // The tool-bar entries are not in left-to-right order either. Their left edges are 669
  // Terminology, 776 Notes, 903 Print, 976 Transport, 1062 R and 1205 Exit, and the next table
  // adds 835 Review, 1099 CL and 1140 Search. cmdTransfer is hidden but keeps its slot from 976 to
  // 1054 inside GroupBox11, which spans 667 to 1266.
  platform::buildControls(*this, kControls);
}
