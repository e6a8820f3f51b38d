// Controls 91-120: the rest of the authoring group, the hidden hand-over
// fields, the question canvas and the choice markers on it.
#include "quiz/layout/frmMain_decl.h"

using quizlayout::D;

// These entries finish grpDrillforge, whose own entry is in the previous table along with List1,
// cmdAdd and txtSelectChapter. Its buttons form rows by y: cmdAnswer at 576, then cmdAdd at x 1111
// and cmdCancel at x 1190 on row 610, then cmdUpdateDatabase at 638. cmdCancel is the only entry
// in these tables marked cancelButton, just as cmdReset is the only one marked defaultButton.
void frmMain::_CreateControls3() {
  // On Canvas1 each choice has a letter label, an opt entry and a hidden rad entry, grouped by y.
  // A is at 195 with optA at 201 and radA at 169, B is at 293 with optB at 298 and radB at 258, C
  // is at 393 with optC at 397 and radC at 370, and D is at 495 with optD at 500 and radD at 462.
  // Letters sit at x 63 and markers near x 39, and the rows are about 100 apart. Canvas1 is inset
  // in GroupBox14, at(24, 78, 808, 542) inside at(14, 67, 828, 562), which leaves 10 on each side
  // horizontally.
  static const D kControls[] = {
      D::of("lblChapterName", &frmMain::lblChapterName).at(867, 370, 188, 18).text("Chapter Name").in("grpDrillforge"),
      D::of("lblQuestionCount", &frmMain::lblQuestionCount).at(1138, 380, 103, 23).text("Question Count")
          .in("grpDrillforge").right(),
      D::of("txtQuestionCount", &frmMain::txtQuestionCount).at(1159, 410, 61, 20).in("grpDrillforge")
          .readOnly().centred(),
      D::of("lblDatabaseCount", &frmMain::lblDatabaseCount).at(1130, 442, 117, 18).text("Database Count")
          .in("grpDrillforge").right(),
      D::of("txtDatabaseCount", &frmMain::txtDatabaseCount).at(1160, 464, 61, 20).in("grpDrillforge")
          .readOnly().centred(),
      D::of("cmdCancel", &frmMain::cmdCancel).at(1190, 610, 59, 20).text("Cancel").in("grpDrillforge")
          .cancelButton().action(&frmMain::cmdCancel_Action),
      D::of("txtAddData", &frmMain::txtAddData).at(1075, 360, 96, 17).hidden().in("grpDrillforge"),
      D::of("txtAddChapter", &frmMain::txtAddChapter).at(985, 368, 93, 17).hidden().in("grpDrillforge"),
      D::of("txtMessage", &frmMain::txtMessage).at(1114, 499, 142, 26).text("Choose Chapter").in("grpDrillforge")
          .size(15).textColor(0xFFFFFF).fillColor(0xFF0000).readOnly().centred(),
      D::of("lblDrillforge", &frmMain::lblDrillforge).at(856, 349, 184, 20).text("Drillforge Upgrade Module")
          .in("grpDrillforge"),
      D::of("cmdAnswer", &frmMain::cmdAnswer).at(1179, 576, 77, 20).text("Answer").in("grpDrillforge")
          .action(&frmMain::cmdAnswer_Action),
      D::of("cmdUpdateDatabase", &frmMain::cmdUpdateDatabase).at(1120, 638, 130, 20).text("Update Database")
          .in("grpDrillforge").action(&frmMain::cmdUpdateDatabase_Action),
      // Hidden hand-over fields at window level.
      D::of("txtInput", &frmMain::txtInput).at(1066, 655, 165, 21).hidden().centred()
          .keyDown(&frmMain::txtInput_KeyDown).lostFocus(&frmMain::txtInput_LostFocus),
      D::of("txtImage", &frmMain::txtImage).at(132, -38, 218, 21).hidden(),
      D::of("txtCloneNum", &frmMain::txtCloneNum).at(2, 39, 113, 18).text("txtCloneNum").hidden(),
      D::of("txtKey", &frmMain::txtKey).at(329, 38, 116, 27).text("txtKey").hidden(),
      // The question canvas and its choice markers.
      D::of("GroupBox14", &frmMain::GroupBox14).at(14, 67, 828, 562),
      D::of("Canvas1", &frmMain::Canvas1).at(24, 78, 808, 542).in("GroupBox14").backdrop("Bluffc"),
      D::of("lblA", &frmMain::lblA).at(63, 195, 17, 37).text("A").in("Canvas1").size(20).bold()
          .mouseDown(&frmMain::lblA_MouseDown),
      D::of("lblB1", &frmMain::lblB1).at(63, 293, 17, 37).text("B").in("Canvas1").size(20).bold()
          .keyDown(&frmMain::lblB1_KeyDown).mouseDown(&frmMain::lblB1_MouseDown),
      D::of("lblC", &frmMain::lblC).at(63, 393, 17, 37).text("C").in("Canvas1").size(20).bold()
          .keyDown(&frmMain::lblC_KeyDown).mouseDown(&frmMain::lblC_MouseDown),
      D::of("optC", &frmMain::optC).at(39, 397, 21, 28).in("Canvas1").size(20).action(&frmMain::optC_Action),
      D::of("lblD", &frmMain::lblD).at(63, 495, 17, 37).text("D").in("Canvas1").size(20).bold()
          .keyDown(&frmMain::lblD_KeyDown).mouseDown(&frmMain::lblD_MouseDown),
      D::of("optD", &frmMain::optD).at(39, 500, 21, 28).in("Canvas1").size(20).action(&frmMain::optD_Action),
      D::of("optA", &frmMain::optA).at(39, 201, 23, 28).in("Canvas1").action(&frmMain::optA_Action),
      D::of("optB", &frmMain::optB).at(39, 298, 22, 28).in("Canvas1").size(20).action(&frmMain::optB_Action),
      D::of("radB", &frmMain::radB).at(38, 258, 22, 21).hidden().in("Canvas1").backdrop("radOff")
          .mouseDown(&frmMain::radB_MouseDown),
      D::of("radC", &frmMain::radC).at(38, 370, 22, 21).hidden().in("Canvas1").backdrop("radOff")
          .mouseDown(&frmMain::radC_MouseDown),
      D::of("radD", &frmMain::radD).at(40, 462, 22, 21).hidden().in("Canvas1").backdrop("radOff")
          .mouseDown(&frmMain::radD_MouseDown),
      D::of("radA", &frmMain::radA).at(33, 169, 22, 21).hidden().in("Canvas1").backdrop("radOff")
          .mouseDown(&frmMain::radA_MouseDown),
  };
  // txtInput, txtImage, txtCloneNum and txtKey have no .in(), so they are listed at window level,
  // and all four are hidden. txtImage's y of -38 with height 21 places it from -38 to -17, wholly
  // above the top edge. The others have numbers inside the visible area and rely on hidden()
  // rather than their position to stay out of view.
  platform::buildControls(*this, kControls);
}
