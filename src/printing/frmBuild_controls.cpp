// The printing centre as declared: the window's settings and its 59 controls,
// in creation order. A group box comes before the controls inside it; bounds
// are window coordinates.
#include "printing/frmBuild.h"

using D = platform::Decl<frmBuild>;
using F = frmBuild;

namespace {
// Colours are 24-bit RGB values written 0xRRGGBB. White is the caption colour of every label,
// option button and the check box, and the declared fill of both colour swatches, recTitleColor
// and recTextColor.
constexpr quint32 kWhite = 0xFFFFFF;
// Black draws the one-pixel separator Line1 and the one-pixel borders of the two swatches.
constexpr quint32 kBlack = 0x000000;

// A heading or field label: bold white text. The captions of the option
// buttons and the check box are white as well, to read on the dark backdrop.
D label(const QString& name, platform::Label* F::*member, const QString& container,
        const QString& text, QRect bounds, platform::Align align) {
  // Unpacks the bounds rectangle into at(x, y, width, height), so a heading such as StaticText4
  // with {1142, 165, 81, 20} is declared exactly as D::of(...).at(1142, 165, 81, 20) would be. The
  // container name is passed through unchanged. Every label made here is bold and white, differing
  // only in name, member, text, place and alignment. The declaration is returned by value so it
  // can stand in the const arrays beside the D::of chains.
  return D::of(name, member).in(container).at(bounds.x(), bounds.y(), bounds.width(), bounds.height())
      .text(text).bold().textColor(kWhite).align(align);
}

using platform::Align;

// Print options, the answer grid buttons, Exit, the scratch fields, the
// terminology group and the first flash card buttons.
const D kControls0[] = {
    D::of("GroupBox1", &F::GroupBox1).at(29, 36, 298, 344),
    D::of("optNoAnswers", &F::optNoAnswers).in("GroupBox1").at(45, 52, 216, 24)
        .text("Print Test Without Answers").textColor(kWhite).action(&F::optNoAnswers_Action),
    D::of("optAnswers", &F::optAnswers).in("GroupBox1").at(45, 87, 230, 24)
        .text("Print Test With Answers").textColor(kWhite).action(&F::optAnswers_Action),
    D::of("optNotes", &F::optNotes).in("GroupBox1").at(45, 123, 260, 24)
        .text("Print Test With Notes But No Answers").textColor(kWhite).action(&F::optNotes_Action),
    D::of("optNotesAnswers", &F::optNotesAnswers).in("GroupBox1").at(45, 159, 249, 24)
        .text("Print Test With Notes And Answers").textColor(kWhite).action(&F::optNotesAnswers_Action),
    D::of("cmdAnswers", &F::cmdAnswers).in("GroupBox1").at(93, 248, 165, 20).text("Print Answers")
        .action(&F::cmdAnswers_Action),
    D::of("cmdBuild", &F::cmdBuild).in("GroupBox1").at(109, 195, 127, 21).text("Build Test ")
        .disabled().action(&F::cmdBuild_Action),
    D::of("cmdAnswerSheet", &F::cmdAnswerSheet).in("GroupBox1").at(93, 289, 165, 20)
        .text("Print Answer Sheets").action(&F::cmdAnswerSheet_Action),
    D::of("cmdCorrection", &F::cmdCorrection).in("GroupBox1").at(58, 334, 236, 20)
        .text("Print Answer Sheet Correction Key").action(&F::cmdCorrection_Action),
    // One pixel high, so the line from (42, 245) to (304, 245) shows.
    D::of("Line1", &F::Line1).in("GroupBox1").at(42, 245, 262, 1).borderColor(kBlack),
    D::of("cmdExit", &F::cmdExit).at(1184, 435, 63, 21).text("Exit").action(&F::cmdExit_Action),
    D::of("cmdPrintPictures", &F::cmdPrintPictures).at(44, 435, 261, 20)
        .text("Print Questions With Images").action(&F::cmdPrintPictures_Action),
    D::of("txtTerms", &F::txtTerms).at(461, 427, 172, 22).text("txtTerms").hidden(),
    D::of("txtDef", &F::txtDef).at(879, 420, 161, 29).text("txtDef").hidden(),
    D::of("txtN", &F::txtN).at(370, 419, 110, 20).text("txtN").hidden(),
    D::of("txtP", &F::txtP).at(368, 434, 97, 21).text("txtP").hidden(),
    D::of("GroupBox3", &F::GroupBox3).at(860, 37, 372, 201),
    D::of("cmCustomTest", &F::cmCustomTest).in("GroupBox3").at(888, 56, 196, 20)
        .text("Print Your Custom Test").action(&F::cmCustomTest_Action),
    D::of("cmdCustomJeopardy", &F::cmdCustomJeopardy).in("GroupBox3").at(888, 90, 236, 20)
        .text("Print Your Custom Jeopardy Test").action(&F::cmdCustomJeopardy_Action),
    D::of("cmdGlossary", &F::cmdGlossary).in("GroupBox3").at(888, 128, 229, 20)
        .text("Print Terminology Glossary").action(&F::cmdGlossary_Action),
    D::of("chkNumbered", &F::chkNumbered).in("GroupBox3").at(1129, 132, 78, 19).text("Number?").textColor(kWhite),
    D::of("cmdTermTest", &F::cmdTermTest).in("GroupBox3").at(888, 165, 196, 20)
        .text("Random Terminology Test").action(&F::cmdTermTest_Action),
    D::of("cmdRanJep", &F::cmdRanJep).in("GroupBox3").at(888, 201, 190, 20)
        .text("Random Jeopardy Test").action(&F::cmdRanJep_Action),
    D::of("txtRanTest", &F::txtRanTest).in("GroupBox3").at(1092, 165, 38, 19).right(),
    D::of("txtJep", &F::txtJep).in("GroupBox3").at(1092, 200, 38, 20).right(),
    label("StaticText4", &F::StaticText4, "GroupBox3", "# Questions", {1142, 165, 81, 20}, Align::Left),
    label("StaticText5", &F::StaticText5, "GroupBox3", "# Questions", {1142, 200, 81, 20}, Align::Left),
    D::of("GroupBox4", &F::GroupBox4).at(870, 293, 317, 127),
    D::of("cmdFlash1", &F::cmdFlash1).in("GroupBox4").at(912, 314, 233, 20)
        .text("Print Side 1 Of Flashcards").action(&F::cmdFlash1_Action),
    D::of("cmdFlash2", &F::cmdFlash2).in("GroupBox4").at(912, 352, 230, 20)
        .text("Print Side 2 Of Flashcards").action(&F::cmdFlash2_Action),
};

// The help button, the settings group, the hidden colour buttons, the
// question-and-answer button and the group headings.
const D kControls1[] = {
    D::of("cmdRead", &F::cmdRead).in("GroupBox4").at(1123, 390, 49, 20).text("Help")
        .action(&F::cmdRead_Action),
    D::of("GroupBox5", &F::GroupBox5).at(348, 37, 496, 387),
    D::of("GroupBox2", &F::GroupBox2).in("GroupBox5").at(409, 69, 374, 122),
    D::of("optDefaultTitle", &F::optDefaultTitle).in("GroupBox2").at(421, 87, 144, 25)
        .text("Use Default Title").textColor(kWhite).checked().action(&F::optDefaultTitle_Action),
    D::of("txtTestTitle", &F::txtTestTitle).in("GroupBox2").at(421, 152, 348, 20).centred(),
    label("StaticText1", &F::StaticText1, "GroupBox2", "Test Title", {519, 127, 157, 16}, Align::Center),
    D::of("optCustomTitle", &F::optCustomTitle).in("GroupBox2").at(628, 90, 141, 18)
        .text("Custom Title").textColor(kWhite).action(&F::optCustomTitle_Action),
    D::of("recTitleColor", &F::recTitleColor).in("GroupBox5").at(472, 233, 61, 51)
        .fillColor(kWhite).borderColor(kBlack).borderWidth(1)
        .mouseDown(&F::recTitleColor_MouseDown),
    D::of("recTextColor", &F::recTextColor).in("GroupBox5").at(648, 233, 61, 51)
        .fillColor(kWhite).borderColor(kBlack).borderWidth(1)
        .keyDown(&F::recTextColor_KeyDown).mouseDown(&F::recTextColor_MouseDown),
    D::of("popFont", &F::popFont).in("GroupBox5").at(371, 360, 222, 40).text("Change Font")
        .open(&F::popFont_Open).change(&F::popFont_Change),
    D::of("txtFont", &F::txtFont).in("GroupBox5").at(373, 327, 220, 21),
    D::of("cmdRestore", &F::cmdRestore).in("GroupBox5").at(441, 393, 77, 20).text("Defaults")
        .action(&F::cmdRestore_Action),
    D::of("txtFontSize", &F::txtFontSize).in("GroupBox5").at(739, 326, 51, 22).right()
        .lostFocus(&F::txtFontSize_LostFocus),
    label("StaticText2", &F::StaticText2, "GroupBox5", "Typeface", {373, 302, 210, 24}, Align::Left),
    label("StaticText3", &F::StaticText3, "GroupBox5", "Printer Font", {599, 301, 106, 19}, Align::Center),
    D::of("cmdChange", &F::cmdChange).in("GroupBox5").at(684, 361, 66, 20).text("Change")
        .action(&F::cmdChange_Action),
    label("StaticText6", &F::StaticText6, "GroupBox5", "Title Color", {441, 202, 123, 24}, Align::Center),
    label("StaticText7", &F::StaticText7, "GroupBox5", "Text  Color", {617, 202, 123, 24}, Align::Center),
    label("StaticText8", &F::StaticText8, "GroupBox5", "Screen Font Size", {711, 301, 119, 19}, Align::Left),
    D::of("txtPrintFont", &F::txtPrintFont).in("GroupBox5").at(627, 326, 51, 22).right(),
    label("StaticText10", &F::StaticText10, "GroupBox5", "Test Title", {409, 48, 244, 20}, Align::Left),
    D::of("txtCount", &F::txtCount).at(497, 439, 115, 24).text("txtCount").hidden(),
    D::of("cmdTitleColor", &F::cmdTitleColor).at(654, 420, 99, 21).text("Title Color").hidden()
        .action(&F::cmdTitleColor_Action),
    D::of("cmdTextColor", &F::cmdTextColor).at(759, 436, 99, 20).text("Text Color").hidden()
        .action(&F::cmdTextColor_Action),
    D::of("PushButton1", &F::PushButton1).at(44, 392, 261, 20)
        .text("Print Question And Correct Answer").cancelButton().action(&F::PushButton1_Action),
    label("StaticText9", &F::StaticText9, "", "Titles And Typefaces", {348, 12, 244, 20}, Align::Left),
    label("StaticText11", &F::StaticText11, "", "Choose Print Options", {29, 12, 244, 20}, Align::Left),
    label("StaticText12", &F::StaticText12, "", "Terminology Section", {860, 12, 244, 20}, Align::Left),
    label("StaticText13", &F::StaticText13, "", "Flash Cards", {869, 270, 244, 20}, Align::Left),
};
}  // namespace

// Only window-level properties are set here; the controls are declared in the two arrays and made
// by CreateControls.
void frmBuild::Layout() {
  // The object name is the same "frmBuild" that the constructor passes on.
  setObjectName("frmBuild");
  // 1280 by 479 holds every declared bound. The rightmost edge is Exit's, 1184 + 63 = 1247, and
  // the lowest is the hidden txtCount's, 439 + 24 = 463; both fall short of the content edges.
  setContentSize(1280, 479);
  // The window may be shrunk to 64 by 64 and grown to 32000 by 32000, so its size can leave the
  // laid-out 1280 by 479 either way.
  setMinimumContentSize(64, 64);
  setMaximumSize(32000, 32000);
  // The title repeats the constructor's; to keep the two the same, change both together.
  setWindowTitle("Vantrel Printing Center");
  setFrame(true, true, true, true);
}

// The two batches run in array order, and that order keeps the rule that a group box comes before
// the controls inside it. cmdRead, first of the second batch, is placed in GroupBox4, which the
// first batch makes third from last.
void frmBuild::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

// Makes the 30 declarations of kControls0. Among them are the hidden scratch fields txtN, txtTerms
// and txtDef, which printTerms fills with each row's running number, term and definition, and
// txtP, which its PageFrame is given.
void frmBuild::_CreateControls0() { platform::buildControls(*this, kControls0); }
// Makes the 29 declarations of kControls1, for 59 in all. Within it GroupBox5 precedes GroupBox2,
// which sits inside it and in turn precedes the title options placed inside itself.
// optDefaultTitle starts checked, so while it stays set each term printout first writes its
// member's own title into txtTestTitle.
void frmBuild::_CreateControls1() { platform::buildControls(*this, kControls1); }
