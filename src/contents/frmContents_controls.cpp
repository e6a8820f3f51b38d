// The table of contents as declared: the window's settings and its 84
// controls, in creation order. A group box comes before the controls inside
// it; bounds are window coordinates.
#include <QGuiApplication>
#include <QScreen>

#include "contents/MenuBar1.h"
#include "contents/frmContents.h"

using D = platform::Decl<frmContents>;
using F = frmContents;

namespace {
// Starting text colours only: CallWhite, CallBlack and CallMixColors in Skins.cpp recolour
// seventeen of these labels once a skin is applied. In the tables, staCount alone starts in
// kWhite, and lblChapter and StaticText2 start in kGrey76; the other coloured labels start in
// kBlack.
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;
// 0x4C, that is 76, in each of the three channels, which gives the constant its name.
constexpr quint32 kGrey76 = 0x4C4C4C;

// Question-bank panel, last-session panel and the first hidden fields.
const D kControls0[] = {
    D::of("GroupBox1", &F::GroupBox1).at(395, 197, 302, 303).tab(14),
    D::of("staCount", &F::staCount).in("GroupBox1").at(412, 228, 271, 242).tab(0).text("Untitled")
        .multiline().textColor(kWhite),
    D::of("lbl2", &F::lbl2).in("GroupBox1").at(404, 205, 180, 19).tab(1)
        .text("Question Bank Information:").bold().textColor(kBlack),
    D::of("cmdReset", &F::cmdReset).in("GroupBox1").at(404, 467, 91, 21).tab(2).text("Reset Stats")
        .hidden().action(&F::cmdReset_Action),
    D::of("cmdReport2", &F::cmdReport2).in("GroupBox1").at(626, 470, 57, 18).tab(3).text("Print")
        .size(10).action(&F::cmdReport2_Action),
    D::of("txtN", &F::txtN).at(1203, -7, 57, 19).hidden(),
    D::of("grp1", &F::grp1).at(399, 18, 861, 161).tab(16),
    D::of("staScores", &F::staScores).in("grp1").at(408, 43, 314, 130).tab(0).text("Untitled")
        .right().bold().multiline().textColor(kBlack),
    D::of("staScores2", &F::staScores2).in("grp1").at(732, 43, 381, 136).tab(1).text("Untitled")
        .lineByLine().textColor(kBlack),
    D::of("chkQuestions", &F::chkQuestions).in("grp1").at(938, 151, 22, 22).tab(0),
    D::of("lbl1", &F::lbl1).in("grp1").at(411, 26, 166, 18).tab(2).text("Last Session Information:")
        .bold().multiline().textColor(kBlack),
    D::of("cmdReLoad", &F::cmdReLoad).in("grp1").at(1116, 90, 128, 21).tab(3).text("Resume Test")
        .action(&F::cmdReLoad_Action),
    D::of("lbl5", &F::lbl5).in("grp1").at(1071, 28, 54, 15).tab(5)
        .text("Skin").bold().textColor(kBlack),
    D::of("cmdPrint", &F::cmdPrint).in("grp1").at(1116, 123, 134, 21).tab(6)
        .text("Print Test Results").action(&F::cmdPrint_Action),
    D::of("txtChk", &F::txtChk).in("grp1").at(958, 150, 299, 23).tab(7)
        .text("Include All Questions Incorrectly Answered?").bold().textColor(kBlack),
    D::of("cmbSkin", &F::cmbSkin).in("grp1").at(1064, 47, 180, 20).tab(8).text("Available Skins")
        .change(&F::cmbSkin_Change),
    D::of("txtSkin1", &F::txtSkin1).in("grp1").at(921, 18, 136, 23).tab(9).hidden(),
    D::of("txtSkin", &F::txtSkin).at(593, 8, 136, 23).hidden(),
    D::of("txtQNUMLook", &F::txtQNUMLook).at(1027, 817, 176, 26).hidden(),
    D::of("txtTC", &F::txtTC).at(1075, 819, 74, 21).hidden(),
    D::of("txtDate", &F::txtDate).at(1022, 821, 175, 18).hidden(),
    D::of("txtIncorrect", &F::txtIncorrect).at(1007, 821, 128, 32).text("txtIncorrect").hidden(),
};

// Exit group, launch group, wrong-answer list, chapter list and more hidden
// fields.
const D kControls1[] = {
    D::of("GroupBox2", &F::GroupBox2).at(1028, 710, 216, 46).tab(22),
    D::of("cmdTerms", &F::cmdTerms).in("GroupBox2").at(1038, 722, 105, 21).tab(0)
        .text("Terminology").action(&F::cmdTerms_Action),
    D::of("cmdExit", &F::cmdExit).in("GroupBox2").at(1160, 722, 75, 21).tab(1).text("Exit")
        .cancelButton().helpTag("Exit Program").action(&F::cmdExit_Action),
    D::of("GroupBox3", &F::GroupBox3).at(395, 514, 302, 135).tab(23),
    D::of("PushButton1", &F::PushButton1).in("GroupBox3").at(412, 574, 277, 20).tab(0)
        .text("Load Unanswered Questions Only").action(&F::PushButton1_Action),
    D::of("cmdLoadChapter", &F::cmdLoadChapter).in("GroupBox3").at(412, 536, 127, 20).tab(1)
        .text("Load Chapter").action(&F::cmdLoadChapter_Action),
    D::of("cmdLoadAll", &F::cmdLoadAll).in("GroupBox3").at(556, 536, 127, 20).tab(2)
        .text("Load All Chapters").action(&F::cmdLoadAll_Action),
    D::of("PushButton2", &F::PushButton2).in("GroupBox3").at(412, 611, 277, 20).tab(3)
        .text("Load Questions From Elephant Memory").action(&F::PushButton2_Action),
    D::of("GroupBox4", &F::GroupBox4).at(709, 197, 551, 452).tab(24),
    D::of("lbl3", &F::lbl3).in("GroupBox4").at(855, 204, 285, 19).tab(0)
        .text("List Of Incorrectly Answered Questions:").bold().textColor(kBlack),
    D::of("List2", &F::List2).in("GroupBox4").at(725, 228, 519, 404).tab(1)
        .open(&F::List2_Open).cellTextPaint(&F::List2_CellTextPaint)
        .doubleClick(&F::List2_DoubleClick).cellBackgroundPaint(&F::List2_CellBackgroundPaint),
    D::of("GroupBox5", &F::GroupBox5).at(13, 18, 363, 534).tab(25),
    D::of("txtChapter", &F::txtChapter).in("GroupBox5").at(20, 47, 349, 23).tab(0).text("ALL"),
    D::of("lblChapter", &F::lblChapter).in("GroupBox5").at(20, 24, 56, 21).tab(1).text("Chapter")
        .bold().textColor(kGrey76),
    D::of("List1", &F::List1).in("GroupBox5").at(20, 82, 349, 459).tab(2).bold()
        .change(&F::List1_Change).mouseEnter(&F::List1_MouseEnter)
        .cellTextPaint(&F::List1_CellTextPaint).doubleClick(&F::List1_DoubleClick)
        .cellBackgroundPaint(&F::List1_CellBackgroundPaint),
    D::of("Reset", &F::Reset).in("GroupBox5").at(312, 24, 57, 15).tab(3).text("Find All").bold()
        .textColor(kBlack).helpTag("Resets Database To All")
        .keyDown(&F::Reset_KeyDown).mouseDown(&F::Reset_MouseDown),
    D::of("txtLastScore", &F::txtLastScore).in("GroupBox5").at(164, 24, 25, 20).tab(4)
        .right().size(10).textColor(kBlack),
    D::of("lblScore", &F::lblScore).in("GroupBox5").at(84, 25, 83, 20).tab(5).text("High Score -->")
        .size(10).textColor(kBlack),
    D::of("lblPercent", &F::lblPercent).in("GroupBox5").at(190, 24, 14, 20).tab(6)
        .text("%").size(10).textColor(kBlack),
    D::of("txtK", &F::txtK).at(854, -7, 244, 21).text("All").hidden(),
    D::of("cmdGet", &F::cmdGet).at(1029, 781, 158, 19).text("Get").hidden()
        .action(&F::cmdGet_Action),
    D::of("txtCount", &F::txtCount).at(1013, 819, 125, 30).hidden(),
    D::of("txtTime2", &F::txtTime2).at(1030, 821, 89, 25).hidden(),
    D::of("txtScore", &F::txtScore).at(1016, 822, 119, 24).hidden(),
    D::of("txtQuestion", &F::txtQuestion).at(1064, 825, 28, 36).text("txtQuestion").hidden(),
    D::of("txtUser", &F::txtUser).at(108, 799, 192, 23).centred().hidden(),
    D::of("StaticText2", &F::StaticText2).at(39, 792, 37, 21).text("User:").textColor(kGrey76)
        .hidden(),
    D::of("txtTime", &F::txtTime).at(1016, 821, 130, 20).hidden(),
    D::of("StaticText3", &F::StaticText3).at(1027, 816, 102, 20).text("Total Answered")
        .textColor(kBlack).hidden(),
    D::of("txtChapterLook", &F::txtChapterLook).at(993, 825, 167, 31).hidden(),
    D::of("StaticText4", &F::StaticText4).at(1018, 825, 80, 18).text("Total Correct")
        .textColor(kBlack).hidden(),
    D::of("txtCC", &F::txtCC).at(1016, 826, 82, 22).hidden(),
    D::of("StaticText5", &F::StaticText5).at(1038, 829, 38, 15).text("%").textColor(kBlack)
        .hidden(),
    D::of("txtXX", &F::txtXX).at(993, 836, 93, 19).hidden(),
    D::of("txtCorrect", &F::txtCorrect).at(1030, 832, 116, 24).hidden(),
    D::of("txtCheck", &F::txtCheck).at(323, 840, 261, 21).hidden(),
    D::of("txtUn", &F::txtUn).at(620, 812, 56, 25).hidden(),
    D::of("cmdReview", &F::cmdReview).at(347, 792, 178, 20).text("Try New Review Feature")
        .hidden().action(&F::cmdReview_Action),
    D::of("cmdFindNew", &F::cmdFindNew).at(709, 661, 137, 20).text("New Questions")
        .defaultButton().helpTag("Loads new questions added to this version of the application.")
        .hidden().action(&F::cmdFindNew_Action),
};

// Chapter management, the last hidden fields, the timer and the launch
// buttons on the window.
const D kControls2[] = {
    D::of("grpDrillforge", &F::grpDrillforge).at(13, 564, 356, 192).tab(45).hidden(),
    D::of("cmdCancel", &F::cmdCancel).in("grpDrillforge").at(301, 720, 59, 20).tab(14)
        .text("Cancel").action(&F::cmdCancel_Action),
    D::of("cmdCopy", &F::cmdCopy).in("grpDrillforge").at(163, 720, 55, 20).tab(15).text("Copy")
        .action(&F::cmdCopy_Action),
    D::of("cmdMerge", &F::cmdMerge).in("grpDrillforge").at(94, 720, 64, 20).tab(16).text("Merge")
        .action(&F::cmdMerge_Action),
    D::of("cmdRename", &F::cmdRename).in("grpDrillforge").at(223, 719, 73, 20).tab(17)
        .text("Commit").hidden().action(&F::cmdRename_Action),
    D::of("cmdSave", &F::cmdSave).in("grpDrillforge").at(167, 687, 61, 20).tab(19)
        .text("Save").disabled().action(&F::cmdSave_Action),
    D::of("cmdNew", &F::cmdNew).in("grpDrillforge").at(20, 687, 131, 20).tab(20)
        .text("Add New Chapter").action(&F::cmdNew_Action),
    D::of("lbl4", &F::lbl4).in("grpDrillforge").at(27, 564, 184, 23).tab(21)
        .text("Drillforge Upgrade Module").textColor(kBlack),
    D::of("lblSelect", &F::lblSelect).in("grpDrillforge").at(265, 568, 98, 19).tab(22).right()
        .textColor(kBlack),
    D::of("lblSource", &F::lblSource).in("grpDrillforge").at(27, 588, 321, 17).tab(23)
        .text("Source").textColor(kBlack),
    D::of("txtNewChapter", &F::txtNewChapter).in("grpDrillforge").at(27, 609, 328, 21).tab(24)
        .disabled(),
    D::of("lblDes", &F::lblDes).in("grpDrillforge").at(27, 633, 321, 16).tab(25).text("Destination")
        .textColor(kBlack),
    D::of("txtRename", &F::txtRename).in("grpDrillforge").at(27, 652, 327, 24).tab(26).hidden(),
    D::of("cmdDelete", &F::cmdDelete).in("grpDrillforge").at(246, 686, 114, 20).tab(27)
        .text("Delete Chapter").action(&F::cmdDelete_Action),
    D::of("cmdInput", &F::cmdInput).in("grpDrillforge").at(20, 720, 68, 20).tab(28).text("Rename")
        .action(&F::cmdInput_Action),
    D::of("txtDetect", &F::txtDetect).at(214, 747, 160, 22).text("txtDetect").hidden(),
    D::of("txtWz", &F::txtWz).at(779, 834, 80, 22).hidden(),
    D::of("Timer2", &F::Timer2).timer(platform::TimerMode::Single, 0).action(&F::Timer2_Action),
    D::of("cmdMistakes", &F::cmdMistakes).at(1051, 661, 209, 20).tab(48)
        .text("Load Incorrect Questions Only")
        .helpTag("Loads questions from the selected chapter that were previously answered incorrectly")
        .action(&F::cmdMistakes_Action),
    D::of("cmdChange", &F::cmdChange).at(863, 661, 163, 20).text("Updated Questions")
        .helpTag("Loads all questions that have been updated since the previous software release.")
        .hidden().action(&F::cmdChange_Action),
    D::of("cmdScene", &F::cmdScene).at(855, 720, 163, 20).text("Scenario Questions")
        .defaultButton().helpTag("Searches database for all secenario based questions").hidden()
        .action(&F::cmdScene_Action),
    D::of("cmdSkill", &F::cmdSkill).at(663, 736, 229, 20).text("National Registry Skill Sheets")
        .hidden().action(&F::cmdSkill_Action),
    D::of("cmdNR", &F::cmdNR).at(709, 693, 229, 20).text("National Registry Simulation Test")
        .hidden().action(&F::cmdNR_Action),
};
}  // namespace

void frmContents::Layout() {
  setObjectName("frmContents");
  // The menu bar model is the shared MenuBar1 instance, the same one the menu-item getters at the
  // end of this file query, so the actions they return belong to the model this window uses.
  setMenuBarModel(MenuBar1::instance());
  // Large enough for every visible control: the right-most groups end at x 1260 and GroupBox2 ends
  // at y 756, inside 1280 by 778. Many hidden fields are placed below that edge (y 792 to 840) or
  // at y -7, outside the content area; their declarations hide them in any case.
  setContentSize(1280, 778);
  // The minimum is far below the declared 1280 by 778, and the 32000 cap on both sides stays under
  // Qt's own widget-size limit.
  setMinimumContentSize(64, 64);
  setMaximumSize(32000, 32000);
  setWindowTitle("Table Of Contents - Quorvane Version 1.0  -  Apple Version");
  setFrame(true, true, true, true);
  // rect() is in the window's own coordinates, so its centre is half its size: on an available
  // area of 1920 by 1040 at the origin, centred at (959, 519), the 1280 by 778 window with rect
  // centre (639, 388) moves to (320, 131). On an area smaller than the window, the offset on that
  // side goes negative.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// The three batches run in the order the header lists the control fields, so creation order
// matches the field order there. Each table holds its own group boxes together with the controls
// that name them through in(), so no child refers to a box from another batch.
void frmContents::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
}

// Each entry pairs a control name with the member pointer of its field, and those fields start as
// nullptr in the header. kControls0 gives cmbSkin the starting text Available Skins, the exact
// caption cmbSkin_Change treats as no choice.
void frmContents::_CreateControls0() { platform::buildControls(*this, kControls0); }
// kControls1 starts txtK as All, the same text Reset_MouseDown puts back, and wires both lists'
// cell painting to the handlers in Painting.cpp, which read txtSkin to pick their colours.
void frmContents::_CreateControls1() { platform::buildControls(*this, kControls1); }
// kControls2 declares the chapter-management group hidden with Save disabled, and Timer2 with no
// bounds at all.
void frmContents::_CreateControls2() { platform::buildControls(*this, kControls2); }

// Binds each menu command by its item's name; the twelve entries cover every menu-command method
// the header declares, each once.
void frmContents::AddMenuHandlers() {
  using Handler = bool (frmContents::*)();
  // Static, so it is built at the first call only and shared by every later call; member pointers
  // do not depend on the instance they are later called on.
  static const QList<QPair<const char*, Handler>> kBindings = {
      {"Quit", &F::_Quit_Action},
      {"AboutC", &F::_AboutC_Action},
      {"ClearClearChpterScoreMemory", &F::_ClearClearChpterScoreMemory_Action},
      {"FileQuit", &F::_FileQuit_Action},
      {"FileEnd", &F::_FileEnd_Action},
      {"mnuMax", &F::_mnuMax_Action},
      {"mnuNormal", &F::_mnuNormal_Action},
      {"Options_Upgrade", &F::_Options_Upgrade_Action},
      {"AccessC", &F::_AccessC_Action},
      {"Help_User_Guide", &F::_Help_User_Guide_Action},
      {"HelpAccessInstructionVideos", &F::_HelpAccessInstructionVideos_Action},
      {"HelpAboutMorrowline", &F::_HelpAboutMorrowline_Action},
  };
  // Each closure copies the member pointer and keeps the window only as a raw this, then passes
  // the handler's bool result back unchanged to whatever runs the menu item.
  for (const auto& [name, handler] : kBindings)
    addMenuHandler(name, [this, h = handler] { return (this->*h)(); });
}

// Menu-item getters: each item of the window's menu bar by its own name.
#define CONTENTS_MENU_ITEM(name) \
  QAction* frmContents::name() const { return MenuBar1::instance()->item(#name); }
// CONTENTS_MENU_ITEM(mnuMax) expands to mnuMax() returning MenuBar1::instance()->item("mnuMax"),
// because #name turns the argument into its text; each getter and the item it finds therefore
// share one spelling, and renaming a getter changes the key it looks up. The #undef after the last
// use keeps the macro out of any code that follows.
CONTENTS_MENU_ITEM(mnuHelp)
CONTENTS_MENU_ITEM(HelpAboutMorrowline)
CONTENTS_MENU_ITEM(UntitledSeparator)
CONTENTS_MENU_ITEM(HelpAccessInstructionVideos)
CONTENTS_MENU_ITEM(Help_User_Guide)
CONTENTS_MENU_ITEM(AccessC)
CONTENTS_MENU_ITEM(OptionsMenu)
CONTENTS_MENU_ITEM(UntitledSeparator1)
CONTENTS_MENU_ITEM(Options_Upgrade)
CONTENTS_MENU_ITEM(mnuNormal)
CONTENTS_MENU_ITEM(mnuMax)
CONTENTS_MENU_ITEM(FileMenu)
CONTENTS_MENU_ITEM(FileEnd)
CONTENTS_MENU_ITEM(FileQuit)
#undef CONTENTS_MENU_ITEM
