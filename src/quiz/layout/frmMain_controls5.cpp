// Quiz window controls 151-180: the answer and speech row, the attachment
// and authoring buttons, the stopwatch and authoring timers, and the font
// panel canFont (an overlay over the question canvas, hidden at first).
#include "quiz/layout/frmMain.h"

namespace {
using D = platform::Decl<frmMain>;
using platform::TimerMode;
// Colours are written as 0xRRGGBB. White is the text colour of the font panel's labels and the
// starting fill of the recTextColor swatch.
constexpr quint32 kWhite = 0xFFFFFF;
// Black is used only for recTextColor's border, drawn one pixel wide.
constexpr quint32 kBlack = 0x000000;
}  // namespace

// Builds the fifth batch: the answer and speech row along y 631 to 671, the attachment and
// authoring buttons beside it, two timers, and the font panel with its controls.
void frmMain::_CreateControls5() {
  // Built once, on the first call. canFont spans 558,58 to 941,289. It comes before GroupBox16
  // (572,64 to 931,274), which lies inside it and comes before its own rows, all in window
  // coordinates. The two timers carry no box. Timer1 is declared in Multiple mode with period 1,
  // and Timer2 in Off mode with period 500, so Timer2 does nothing until code changes its mode.
  // txtAnswer is read-only and holds at most one character, so its text is set by code, and that
  // change reaches keyedFieldChanged and fieldEdited.
  static const D kControls[] = {
      D::of("cmdAnswer2", &frmMain::cmdAnswer2).at(15, 640, 66, 20).text("Answer").hidden()
          .action(&frmMain::cmdAnswer2_Action),
      D::of("GroupBox12", &frmMain::GroupBox12).at(93, 631, 128, 40),
      D::of("cmdRead", &frmMain::cmdRead).at(102, 641, 50, 20).in("GroupBox12").text("Read")
          .helpTag("Reads question out loud").action(&frmMain::cmdRead_Action),
      D::of("cmdStop", &frmMain::cmdStop).at(162, 641, 49, 20).in("GroupBox12").text("Stop")
          .helpTag("Stops speech").action(&frmMain::cmdStop_Action),
      D::of("chkSpeak", &frmMain::chkSpeak).at(228, 645, 18, 15),
      D::of("lblSpeak", &frmMain::lblSpeak).at(248, 643, 109, 17).text("Use Voice Assist").bold()
          .mouseDown(&frmMain::lblSpeak_MouseDown),
      D::of("txtAnswer", &frmMain::txtAnswer).at(369, 638, 44, 29).hidden().bold().size(20)
          .centred().readOnly().maxLength(1)
          .textChange(&frmMain::keyedFieldChanged).edited(&frmMain::fieldEdited),
      D::of("txtSA", &frmMain::txtSA).at(422, 638, 107, 29).hidden().bold().size(20).centred(),

      D::of("cmdPicture", &frmMain::cmdPicture).at(542, 640, 26, 20).text("P")
          .helpTag("Shows stored picture").action(&frmMain::cmdPicture_Action),
      D::of("cmdVideo", &frmMain::cmdVideo).at(580, 640, 26, 20).text("V")
          .helpTag("Shows stored video").action(&frmMain::cmdVideo_Action),
      D::of("cmdTeach2", &frmMain::cmdTeach2).at(618, 640, 26, 20).text("T").hidden()
          .helpTag("Speaks information stored in Teach Mode").action(&frmMain::cmdTeach2_Action),
      D::of("cmdImage", &frmMain::cmdImage).at(655, 640, 62, 20).text("Images").hidden()
          .action(&frmMain::cmdImage_Action),
      D::of("cmdSpell", &frmMain::cmdSpell).at(725, 640, 57, 20).text("Spell").hidden()
          .action(&frmMain::cmdSpell_Action),
      D::of("cmdTeach", &frmMain::cmdTeach).at(788, 640, 54, 20).text("Teach").hidden()
          .defaultButton().action(&frmMain::cmdTeach_Action),

      D::of("canFont", &frmMain::canFont).at(558, 58, 383, 231).hidden().backdrop("Beach3"),
      D::of("Timer1", &frmMain::Timer1).timer(TimerMode::Multiple, 1).action(&frmMain::Timer1_Action),
      D::of("Timer2", &frmMain::Timer2).timer(TimerMode::Off, 500).action(&frmMain::Timer2_Action),
      D::of("cmdUpdate", &frmMain::cmdUpdate).at(806, 269, 69, 20).in("canFont").text("Update")
          .hidden().action(&frmMain::cmdUpdate_Action),
      D::of("GroupBox16", &frmMain::GroupBox16).at(572, 64, 359, 210).in("canFont"),
      D::of("StaticText16", &frmMain::StaticText16).at(585, 75, 96, 16).in("GroupBox16")
          .text("Type Face").textColor(kWhite),
      D::of("txtFont", &frmMain::txtFont).at(587, 98, 240, 20).in("GroupBox16"),
      D::of("StaticText17", &frmMain::StaticText17).at(860, 80, 51, 15).in("GroupBox16")
          .text("Size").textColor(kWhite).centred(),
      D::of("txtFontSize", &frmMain::txtFontSize).at(861, 97, 50, 20).in("GroupBox16").right()
          .keyDown(&frmMain::txtFontSize_KeyDown),
      D::of("StaticText18", &frmMain::StaticText18).at(840, 125, 80, 14).in("GroupBox16")
          .text("Font Color").textColor(kWhite).right(),
      D::of("recTextColor", &frmMain::recTextColor).at(868, 148, 37, 37).in("GroupBox16")
          .fillColor(kWhite).borderColor(kBlack).borderWidth(1)
          .mouseDown(&frmMain::recTextColor_MouseDown),
      D::of("cmdOk", &frmMain::cmdOk).at(852, 245, 68, 20).in("GroupBox16").text("Ok")
          .action(&frmMain::cmdOk_Action),
      D::of("cmdDefaults", &frmMain::cmdDefaults).at(582, 245, 78, 20).in("GroupBox16")
          .text("Defaults").action(&frmMain::cmdDefaults_Action),
      D::of("txtColor", &frmMain::txtColor).at(783, 64, 79, 15).in("GroupBox16").hidden(),
      D::of("cmdColor", &frmMain::cmdColor).at(779, 202, 117, 15).in("GroupBox16").text("Untitled")
          .hidden().action(&frmMain::cmdColor_Action),
      D::of("cmb2", &frmMain::cmb2).at(587, 129, 240, 21).in("GroupBox16")
          .open(&frmMain::cmb2_Open).change(&frmMain::cmb2_Change),
  };
  // Creates the table's controls and binds each one to its member. The font panel and the hidden
  // buttons exist from here on but stay unseen until code shows them. chkSpeak is 18 wide at x 228
  // and lblSpeak starts at 248 as a row of its own, so the label's clicks reach lblSpeak_MouseDown
  // rather than the checkbox.
  platform::buildControls(*this, kControls);
}
