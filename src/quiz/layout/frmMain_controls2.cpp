// Controls 61-90: the last tool-bar buttons, the chapter header, the hidden
// Elephant button, the notes panel and the start of the authoring group.
#include "quiz/layout/frmMain_decl.h"

using quizlayout::D;
using quizlayout::spellArea;

// The chapter header GroupBox13 spans x 15 to 960 and y 1 to 60. It ends before grp1 starts at
// 979, so the header and the score panel share the top strip side by side. Inside it, labels sit
// near y 5 to 7 and the fields and cmb1 near y 27 to 28, while txtIDKey alone is at y 38 and
// hidden. txtLevel is the one header field with key, text-change and edit handlers attached.
void frmMain::_CreateControls2() {
  // cmdSearch, cmdClone and cmdReview1 finish the tool bar begun in the previous table, and they
  // name GroupBox11 from there. txtNotes is the only entry built with spellArea instead of D::of.
  // It still takes the same at() and in() calls, and it adds a contextual-menu handler and a
  // key-down handler. cmdPrint and cmdInput sit inside the hidden cmdElephant, within its x span
  // of 1280 to 1398.
  static const D kControls[] = {
      D::of("cmdSearch", &frmMain::cmdSearch).at(1140, 686, 59, 20).text("Search").in("GroupBox11")
          .action(&frmMain::cmdSearch_Action),
      D::of("cmdClone", &frmMain::cmdClone).at(1099, 686, 35, 20).text("CL").in("GroupBox11")
          .helpTag("Clone This Session").action(&frmMain::cmdClone_Action),
      D::of("cmdReview1", &frmMain::cmdReview1).at(835, 686, 64, 20).text("Review").in("GroupBox11")
          .action(&frmMain::cmdReview1_Action),
      // The chapter header across the top.
      D::of("GroupBox13", &frmMain::GroupBox13).at(15, 1, 945, 59),
      D::of("lblChapter", &frmMain::lblChapter).at(20, 5, 100, 20).text("Chapter").in("GroupBox13"),
      D::of("txtChapter", &frmMain::txtChapter).at(27, 27, 316, 22).in("GroupBox13").readOnly(),
      D::of("lblChapter1", &frmMain::lblChapter1).at(342, 5, 68, 20).text("Question #").in("GroupBox13"),
      D::of("txtQNUM", &frmMain::txtQNUM).at(351, 27, 54, 22).in("GroupBox13").readOnly().right(),
      D::of("lblChapter2", &frmMain::lblChapter2).at(403, 6, 100, 20).text("Database #").in("GroupBox13").centred(),
      D::of("txtCall", &frmMain::txtCall).at(414, 27, 69, 22).in("GroupBox13").readOnly().centred(),
      D::of("lblChapter3", &frmMain::lblChapter3).at(519, 6, 174, 20).text("Select Another Chapter")
          .in("GroupBox13").centred(),
      D::of("txtLevel", &frmMain::txtLevel).at(769, 27, 36, 22).in("GroupBox13").readOnly().centred()
          .keyUp(&frmMain::txtLevel_KeyUp)
          .textChange(&frmMain::keyedFieldChanged).edited(&frmMain::txtLevel_Edited),
      D::of("lblLevel", &frmMain::lblLevel).at(770, 7, 34, 20).text("Level").in("GroupBox13"),
      D::of("txtCount", &frmMain::txtCount).at(817, 27, 53, 22).in("GroupBox13").readOnly().right(),
      D::of("lblCount", &frmMain::lblCount).at(820, 7, 49, 20).text("Count").in("GroupBox13"),
      D::of("txtSqlCall", &frmMain::txtSqlCall).at(887, 27, 54, 22).in("GroupBox13").readOnly().centred(),
      D::of("lblTCount", &frmMain::lblTCount).at(873, 6, 80, 20).text("Total Count").in("GroupBox13"),
      D::of("lblFont", &frmMain::lblFont).at(700, 7, 57, 20).text("Type").in("GroupBox13").right()
          .mouseDown(&frmMain::lblFont_MouseDown),
      D::of("txtIDKey", &frmMain::txtIDKey).at(145, 38, 172, 22).text("txtIDKey").hidden().in("GroupBox13"),
      D::of("cmb1", &frmMain::cmb1).at(488, 28, 269, 20).text("List Of Chapters").in("GroupBox13")
          .change(&frmMain::cmb1_Change),
      // A hidden command with two hidden buttons inside it.
      D::of("cmdElephant", &frmMain::cmdElephant).at(1280, 442, 118, 32).text("Elephant").hidden()
          .action(&frmMain::cmdElephant_Action),
      D::of("cmdPrint", &frmMain::cmdPrint).at(1309, 449, 86, 18).text("Print").hidden().in("cmdElephant")
          .action(&frmMain::cmdPrint_Action),
      D::of("cmdInput", &frmMain::cmdInput).at(1306, 450, 89, 18).text("Input").hidden().in("cmdElephant")
          .action(&frmMain::cmdInput_Action),
      // The notes panel.
      D::of("grpNotes", &frmMain::grpNotes).at(851, 67, 411, 172).hidden(),
      D::of("txtPrintBox", &frmMain::txtPrintBox).at(1107, 218, 194, 8).hidden().in("grpNotes"),
      spellArea("txtNotes", &frmMain::txtNotes).at(861, 79, 389, 147).in("grpNotes")
          .contextualMenu(&frmMain::txtNotes_MagicSpeller_ConstructContextualMenu)
          .keyDown(&frmMain::txtNotes_MagicSpellerTA_KeyDown),
      // The authoring group (continued in the next batch).
      D::of("grpDrillforge", &frmMain::grpDrillforge).at(850, 349, 418, 323).hidden(),
      D::of("List1", &frmMain::List1).at(867, 418, 238, 242).in("grpDrillforge").change(&frmMain::List1_Change),
      D::of("cmdAdd", &frmMain::cmdAdd).at(1111, 610, 69, 20).text("Add").in("grpDrillforge").disabled()
          .action(&frmMain::cmdAdd_Action),
      D::of("txtSelectChapter", &frmMain::txtSelectChapter).at(867, 389, 238, 23).in("grpDrillforge"),
  };
  // The three right-hand panels stack down one column without overlapping: grpNotes covers y 67 to
  // 239, grp2 covers 246 to 337 and grpDrillforge covers 349 to 672. All three start near x 850,
  // just past GroupBox14 in the next table, which ends at x 842. Growing one panel's height past
  // the next one's top would make them overlap.
  platform::buildControls(*this, kControls);
}
