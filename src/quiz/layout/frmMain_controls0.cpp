// Controls 1-30: two hidden buttons, the status bar along the bottom edge,
// three hidden work fields and the start of the score panel.
#include "quiz/layout/frmMain_decl.h"

using quizlayout::D;
using platform::Align;

// _CreateControls0 fills the first of four tables, which _CreateControls1 to _CreateControls3
// continue. Every .in() here names a parent listed above it in this same table. grp1, listed near
// the end, is the parent that the next table's score-panel entries name, so those entries depend
// on a name from this table.
void frmMain::_CreateControls0() {
  // The table is a function-local static const, so it is initialised once, on the first call, and
  // then reused. It holds only string literals, numbers and member pointers, and none of these is
  // tied to a window. A child's at() numbers share its parent's frame rather than being offsets
  // from it. GroupBox3 is at(467, 727, 48, 25) and txtTimer2 inside it is at(471, 732, 44, 17), so
  // both right edges land on 467 + 48 = 471 + 44 = 515. Moving a box therefore means moving every
  // entry inside it by the same amount.
  static const D kControls[] = {
      D::of("cmdPrint2", &frmMain::cmdPrint2).at(1297, 205, 111, 21).text("Print").hidden()
          .action(&frmMain::cmdPrint2_Action),
      D::of("cmdReset", &frmMain::cmdReset).at(1302, 207, 29, 12).text("T").hidden().in("cmdPrint2")
          .defaultButton().action(&frmMain::cmdReset_Action),
      // The status bar and its framed boxes.
      D::of("GroupBox1", &frmMain::GroupBox1).at(2, 718, 1278, 39).keyDown(&frmMain::GroupBox1_KeyDown),
      D::of("GroupBox3", &frmMain::GroupBox3).at(467, 727, 48, 25).in("GroupBox1"),
      D::of("txtTimer2", &frmMain::txtTimer2).at(471, 732, 44, 17).text("00:00").in("GroupBox3").centred().bold(),
      D::of("ProgressBar1", &frmMain::ProgressBar1).at(228, 733, 219, 11).in("GroupBox1"),
      D::of("GroupBox4", &frmMain::GroupBox4).at(15, 727, 201, 25).in("GroupBox1"),
      D::of("txtOption", &frmMain::txtOption).at(20, 732, 186, 16).in("GroupBox4").centred(),
      D::of("GroupBox5", &frmMain::GroupBox5).at(532, 727, 392, 25).in("GroupBox1"),
      D::of("txtDate", &frmMain::txtDate).at(540, 732, 186, 16).in("GroupBox5").centred(),
      D::of("lblTime", &frmMain::lblTime).at(829, 732, 87, 18).text("lblTime").in("GroupBox5").right().bold(),
      D::of("lblDate", &frmMain::lblDate).at(641, 732, 213, 16).text("lblDate").in("GroupBox5").bold(),
      D::of("lbl2", &frmMain::lbl2).at(540, 732, 98, 16).text("Session Start: ").in("GroupBox5").centred().bold(),
      D::of("PopupArrow1", &frmMain::PopupArrow1).at(457, 734, 11, 13).in("GroupBox1")
          .mouseDown(&frmMain::PopupArrow1_MouseDown),
      D::of("PopupArrow2", &frmMain::PopupArrow2).at(519, 734, 10, 16).in("GroupBox1").facingLeft()
          .mouseDown(&frmMain::PopupArrow2_MouseDown),
      D::of("GroupBox6", &frmMain::GroupBox6).at(926, 727, 133, 25).in("GroupBox1"),
      D::of("lblVantrel", &frmMain::lblVantrel).at(929, 732, 126, 16).text("Vantrel Software").in("GroupBox6").centred(),
      D::of("GroupBox8", &frmMain::GroupBox8).at(1065, 727, 41, 25).in("GroupBox1"),
      D::of("lblX", &frmMain::lblX).at(1074, 732, 24, 16).in("GroupBox8").centred().bold(),
      D::of("GroupBox7", &frmMain::GroupBox7).at(1110, 727, 75, 24).in("GroupBox1"),
      D::of("lblState", &frmMain::lblState).at(1114, 732, 65, 16).text("Locked").in("GroupBox7").centred()
          .multiline().bold().mouseDown(&frmMain::lblState_MouseDown),
      D::of("txtSet", &frmMain::txtSet).at(1233, 730, 33, 16).text("txtSet").in("GroupBox1").centred(),
      D::of("lblB", &frmMain::lblB).at(1191, 732, 33, 16).text("B").in("GroupBox1").centred().bold(),
      // Hidden work fields beyond the right edge.
      D::of("txtN", &frmMain::txtN).at(1320, 547, 76, 22).hidden(),
      D::of("PushButton2", &frmMain::PushButton2).at(1297, 157, 125, 22).text("Print Nootes").hidden()
          .action(&frmMain::PushButton2_Action),
      D::of("txtTimer", &frmMain::txtTimer).at(1277, 78, 119, 22).hidden(),
      // The score panel (continued in the next batch).
      D::of("grp1", &frmMain::grp1).at(979, 1, 289, 59),
      D::of("txtCorrect", &frmMain::txtCorrect).at(989, 27, 60, 20).in("grp1").readOnly().right(),
      D::of("lblScore", &frmMain::lblScore).at(1204, 7, 48, 20).text("Score").in("grp1").centred(),
      D::of("lblCount2", &frmMain::lblCount2).at(1138, 7, 48, 20).text("Count").in("grp1").centred(),
  };
  // The form is passed alongside the table because a pointer such as &frmMain::cmdPrint2 or
  // &frmMain::cmdPrint2_Action names a member of the class but no object. It only reaches a real
  // field or handler once it is paired with *this.
  platform::buildControls(*this, kControls);
}
