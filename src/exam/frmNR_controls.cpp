// The exam launcher as declared: the window's settings, its 27 controls in
// creation order (bounds in window coordinates) and its about text.
#include <QGuiApplication>
#include <QScreen>

#include "exam/frmNR.h"

using D = platform::Decl<frmNR>;
using F = frmNR;

namespace {
// White as 0xRRGGBB, for the captions' text and the two rules.
constexpr quint32 kWhite = 0xFFFFFF;

// A bold white caption on the backdrop.
D caption(const char* name, platform::Label* F::*member, int left, int top, int width,
          const char* text) {
  // Every caption is 20 pixels high; only position, width and text vary.
  return D::of(name, member).at(left, top, width, 20).text(text).bold().textColor(kWhite);
}
// A read-only, right-aligned field showing a score.
D scoreField(const char* name, platform::TextField* F::*member, int top) {
  // All score fields stand in one column at x 333, left of the captions at x 386, so only the top
  // differs and each is given its caption's row.
  return D::of(name, member).at(333, top, 40, 20).readOnly().right();
}

// Entries follow the member order of frmNR.h, each naming its control and the member it fills. The
// captions txtAir, txtHeart, txtTra, txtMed, txtEMS and txtAll carry the exact chapter names that
// readScores looks up in Chapters and launch matches against the chosen chapter, so changing one
// of these texts changes which chapter it scores; "NR - All Categories" also has to equal the
// pooled chapter the starter bank fills.
const D kControls[] = {
    D::of("List1", &F::List1).at(32, 100, 263, 100)
        .change(&F::List1_Change).doubleClick(&F::List1_DoubleClick),
    D::of("txtChapter", &F::txtChapter).at(32, 66, 263, 22).readOnly(),
    D::of("cmdExit", &F::cmdExit).at(887, 327, 61, 20).text("Exit").action(&F::cmdExit_Action),
    caption("StaticText1", &F::StaticText1, 32, 40, 267, "Chapter Name"),
    caption("StaticText2", &F::StaticText2, 681, 25, 267, "About This Test").centred(),
    caption("txtAir", &F::txtAir, 386, 65, 285, "NR - Airway, Respiration, And Ventilation"),
    caption("txtHeart", &F::txtHeart, 386, 93, 285, "NR - Cardiology And Resuscitation"),
    caption("txtMed", &F::txtMed, 386, 154, 285, "NR - Medical And OB-Gyn"),
    caption("txtEMS", &F::txtEMS, 386, 183, 285, "NR - EMS Operations"),
    scoreField("txt1", &F::txt1, 65),
    scoreField("txt2", &F::txt2, 93),
    scoreField("txt4", &F::txt4, 154),
    scoreField("txt5", &F::txt5, 183),
    caption("StaticText8", &F::StaticText8, 370, 25, 164, "High Scores").centred(),
    scoreField("txt3", &F::txt3, 124),
    caption("txtTra", &F::txtTra, 386, 124, 176, "NR - Trauma"),
    caption("txtAverage", &F::txtAverage, 386, 224, 171, "Average Score"),
    D::of("Line1", &F::Line1).at(331, 213, 224, 3).borderColor(kWhite).borderWidth(3),
    scoreField("txtScore", &F::txtScore, 225),
    D::of("cmdLaunch", &F::cmdLaunch).at(106, 214, 115, 20).text("Launch Chapter")
        .action(&F::cmdLaunch_Action),
    D::of("txtRead", &F::txtRead).at(696, 50, 254, 261).readOnly().multiline().styled().size(12),
    D::of("cmdRead", &F::cmdRead).at(793, 326, 60, 20).text("Read").action(&F::cmdRead_Action),
    caption("txtAll", &F::txtAll, 386, 258, 285, "NR - All Categories"),
    scoreField("txtScore1", &F::txtScore1, 259),
    caption("txtAll1", &F::txtAll1, 386, 300, 285, "NR - Total Average"),
    scoreField("txtTotal", &F::txtTotal, 301),
    D::of("Line2", &F::Line2).at(331, 289, 224, 3).borderColor(kWhite).borderWidth(3),
};
}  // namespace

// Paragraphs are split by "\r\r"; the text is put into txtRead once the controls exist.
const QString frmNR::kAboutText = QStringLiteral(
    "Many EMT candidates who set out to earn National Registry certification worry about the "
    "written exam. It is known to be far harder than the exams of their class, and it leans "
    "heavily on scenario questions. Many students believe, wrongly, that studying with "
    "scenario-based questions is what will make them do better.\r\r"
    "We write our software to make you a great EMT, not a clever taker of the National Registry "
    "exam, and becoming a great EMT should come first. To that end we covered the textbook from "
    "cover to cover in 2106 questions. If you have mastered the text and tested that knowledge "
    "with this program, you can handle any scenario-based exam the National Registry gives you."
    "\r\r"
    "All the same, to ease some of that worry, this edition includes almost 150 scenario-based "
    "questions and, as a bonus, a 100-question test in the style of the National Registry exam, "
    "weighted per category with the same percentages as the National Registry test. You can "
    "take it category by category, with the high score of each category recorded, or as the "
    "one test that includes all categories.\r\r"
    "A word of caution: this is not the National Registry test, and the real test will be "
    "completely different. Use it only as an exercise in handling scenario-based questions, and "
    "do not study these questions while ignoring the other 2000.\r\r"
    "This program is made to help you study and prepare for the written exam effectively. It "
    "keeps track of the questions you answered incorrectly, so you can concentrate on your weak "
    "points without spending time on what you have already mastered. Please read the User Guide "
    "and watch the instructional videos on our website.");

// The window's object name matches the class name.
frmNR::frmNR() { setObjectName("frmNR"); }

void frmNR::Layout() {
  setWindowTitle("National Registry Simulated Exam");
  setBackdrop(platform::lookupPicture("back1"));
  // 996 by 365 holds the farthest controls: txtRead reaches x 950 and cmdExit ends at y 347.
  setContentSize(996, 365);
  setFrame(true, true, false, false);
  // rect() is in window coordinates, so subtracting its centre from the screen's centre gives the
  // top-left that centres the window; with no primary screen the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmNR::CreateControls() {
  // The about text is set only after the build, since txtRead is null until then.
  platform::buildControls(*this, kControls);
  txtRead->setText(kAboutText);
}
