// Quiz window controls 181-210: two work fields of the font panel's group,
// the saved-session panel CanRecall (an overlay, hidden at first) with its
// list, the choice, search, spare and empty-chapter timers, the picture
// viewer, the movie player and hidden hand-over fields and buttons.
#include <QHeaderView>

#include "quiz/layout/frmMain.h"

namespace {
using D = platform::Decl<frmMain>;
using platform::TimerMode;
}  // namespace

// Builds the sixth batch. CreateControls runs it after _CreateControls5, which created GroupBox16,
// the parent of this table's first two rows.
void frmMain::_CreateControls6() {
  // Built once, on the first call; boxes are window coordinates. txtP and txtE start hidden with
  // their own names as text. The CanRecall overlay spans 2,74 to 842,630 and comes before its
  // rows. GroupBox15 (37,145 to 773,520) sits inside it and comes before List2. Load and Delete
  // start disabled, while Delete All and Cancel start enabled; Old Load starts both hidden and
  // disabled. The timers carry no box and are all declared Off, with periods 1 (Timer3 to Timer5),
  // 0 (Timer6, Timer7) and 10 (Timer8), so none acts until code changes its mode.
  static const D kControls[] = {
      D::of("txtP", &frmMain::txtP).at(859, 234, 37, 21).in("GroupBox16").text("txtP").hidden(),
      D::of("txtE", &frmMain::txtE).at(796, 234, 64, 23).in("GroupBox16").text("txtE").hidden(),

      D::of("CanRecall", &frmMain::CanRecall).at(2, 74, 840, 556).hidden()
          .mouseEnter(&frmMain::CanRecall_MouseEnter),
      D::of("cmdOldLoad", &frmMain::cmdOldLoad).at(360, 532, 87, 20).in("CanRecall").text("Old Load")
          .hidden().disabled().action(&frmMain::cmdOldLoad_Action),
      D::of("cmdDelete2", &frmMain::cmdDelete2).at(367, 571, 70, 20).in("CanRecall").text("Delete")
          .disabled().action(&frmMain::cmdDelete2_Action),
      D::of("cmdCancel2", &frmMain::cmdCancel2).at(717, 571, 68, 20).in("CanRecall").text("Cancel")
          .action(&frmMain::cmdCancel2_Action),
      D::of("cmdDeleteAll", &frmMain::cmdDeleteAll).at(492, 571, 79, 20).in("CanRecall")
          .text("Delete All").action(&frmMain::cmdDeleteAll_Action),
      D::of("txtID", &frmMain::txtID).at(37, 112, 49, 22).in("CanRecall").readOnly(),
      D::of("txtChapter2", &frmMain::txtChapter2).at(98, 112, 401, 21).in("CanRecall"),
      D::of("staID", &frmMain::staID).at(37, 93, 42, 20).in("CanRecall").text("ID"),
      D::of("sta15", &frmMain::sta15).at(96, 93, 169, 20).in("CanRecall").text("Chapter Name"),
      D::of("Timer3", &frmMain::Timer3).timer(TimerMode::Off, 1).action(&frmMain::Timer3_Action),
      D::of("Timer4", &frmMain::Timer4).timer(TimerMode::Off, 1).action(&frmMain::Timer4_Action),
      D::of("Timer5", &frmMain::Timer5).timer(TimerMode::Off, 1).action(&frmMain::Timer5_Action),
      D::of("txtLook", &frmMain::txtLook).at(51, 521, 96, 19).in("CanRecall").hidden(),
      D::of("cmdLoad", &frmMain::cmdLoad).at(273, 571, 70, 20).in("CanRecall").text("Load")
          .disabled().action(&frmMain::cmdLoad_Action),
      D::of("GroupBox15", &frmMain::GroupBox15).at(37, 145, 736, 375).in("CanRecall"),
      // Five columns under a heading row whose headings the filling command
      // sets; together wider than the list, so "Score" runs past its edge.
      D::of("List2", &frmMain::List2).at(61, 165, 700, 335).in("GroupBox15")
          .headings({"", "", "", "", ""}).columnWidths({30, 75, 200, 340, 600})
          .change(&frmMain::List2_Change).mouseEnter(&frmMain::List2_MouseEnter)
          .doubleClick(&frmMain::List2_DoubleClick),
      D::of("Timer6", &frmMain::Timer6).timer(TimerMode::Off, 0).action(&frmMain::Timer6_Action),

      D::of("Canvas4", &frmMain::Canvas4).at(11, 1, 109, 90).hidden()
          .mouseDown(&frmMain::Canvas4_MouseDown),
      D::of("cmdCopy", &frmMain::cmdCopy).at(1208, 228, 57, 20).text("Copy").hidden()
          .action(&frmMain::cmdCopy_Action),
      D::of("txtLastClone", &frmMain::txtLastClone).at(970, 56, 89, 22).text("txtLastClone").hidden(),
      D::of("mov1", &frmMain::mov1).at(2, 3, 53, 44).hidden(),
      D::of("cmdReview", &frmMain::cmdReview).at(227, 672, 64, 20).text("Review").hidden()
          .defaultButton().action(&frmMain::cmdReview_Action),
      D::of("Timer7", &frmMain::Timer7).timer(TimerMode::Off, 0).action(&frmMain::Timer7_Action),
      D::of("txtTemp", &frmMain::txtTemp).at(888, 662, 161, 19).hidden(),
      D::of("Timer8", &frmMain::Timer8).timer(TimerMode::Off, 10).action(&frmMain::Timer8_Action),
      D::of("cmdReport2", &frmMain::cmdReport2).at(1292, 280, 105, 19).text("Report2").hidden()
          .action(&frmMain::cmdReport2_Action),
      D::of("cmdResume3", &frmMain::cmdResume3).at(1287, 130, 109, 15).text("Resume3").hidden()
          .action(&frmMain::cmdResume3_Action),
      D::of("txtSkin", &frmMain::txtSkin).at(1297, 187, 103, 19).hidden(),
  };
  // List2 and mov1 receive their objects in this call, so the settings below must follow it.
  platform::buildControls(*this, kControls);
  // Settings the declaration table has no word for.
  List2->header()->setSectionResizeMode(QHeaderView::Fixed);
  // Fixed sections keep the widths given by columnWidths, because the user cannot drag them, and
  // unclickable headings send no section clicks.
  List2->header()->setSectionsClickable(false);
  // The settings below apply to the movie player mov1, declared hidden in a 53x44 box at 2,3.
  mov1->autoPlay = false;
  mov1->resizesToMovie = true;
  mov1->setController(true);  // play and pause, step, volume
}
