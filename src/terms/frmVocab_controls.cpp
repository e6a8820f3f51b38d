// The vocabulary test builder as declared: the window's settings and its 20
// controls, in creation order. The visible ones lie in the frame GroupBox1;
// bounds are window coordinates.
#include <QGuiApplication>
#include <QScreen>

#include "terms/EntryBook.h"
#include "terms/frmVocab.h"

using D = platform::Decl<frmVocab>;
using F = frmVocab;
using terms::kAnyLength;

namespace {
// The six hidden fields (txtK, txtDef1, txtTerms2, txtDef2, txtTerms1 and txtCheck) hold the
// handlers' working values: txtK the chosen term, txtCheck the term a Vocab lookup found,
// txtTerms2 and txtDef2 the library entry being copied. txtCount starts at "0", and addToCount
// counts on from the number it begins with, so this initial text matters. Only List1 gets an open
// hook, which makes it accept drops. List2's internal-move drag mode is set later, in Event_Open.
const D kControls[] = {
    D::of("txtK", &F::txtK).at(0, -3, 239, 19).text("txtK").hidden().maxLength(kAnyLength),
    D::of("txtDef1", &F::txtDef1).at(380, 442, 146, 41).multiline().hidden(),
    D::of("txtTerms2", &F::txtTerms2).at(393, 457, 173, 26).hidden().maxLength(kAnyLength),
    D::of("txtDef2", &F::txtDef2).at(393, 445, 194, 35).multiline().hidden(),
    D::of("txtTerms1", &F::txtTerms1).at(393, 446, 146, 30).hidden().maxLength(kAnyLength),
    D::of("GroupBox1", &F::GroupBox1).at(40, 40, 623, 434),
    D::of("List1", &F::List1).in("GroupBox1").at(67, 107, 269, 306).dragRows()
        .open(&F::List1_Open).doubleClick(&F::List1_DoubleClick).change(&F::List1_Change),
    D::of("cmdClear", &F::cmdClear).in("GroupBox1").at(366, 432, 101, 20).text("Clear List")
        .action(&F::cmdClear_Action),
    D::of("txtCountWords", &F::txtCountWords).in("GroupBox1").at(67, 78, 57, 24),
    D::of("StaticText1", &F::StaticText1).in("GroupBox1").at(54, 59, 83, 18).text("Word Count")
        .centred(),
    D::of("cmdPirint", &F::cmdPirint).in("GroupBox1").at(67, 432, 98, 20).text("Print")
        .action(&F::cmdPirint_Action),
    D::of("List2", &F::List2).in("GroupBox1").at(366, 108, 269, 305).dragRows()
        .change(&F::List2_Change).doubleClick(&F::List2_DoubleClick),
    D::of("txtCount", &F::txtCount).in("GroupBox1").at(574, 78, 57, 24).text("0").right(),
    D::of("StaticText2", &F::StaticText2).in("GroupBox1").at(561, 59, 83, 18).text("Count").centred(),
    D::of("cmdExit", &F::cmdExit).in("GroupBox1").at(574, 432, 57, 21).text("Exit")
        .action(&F::cmdExit_Action),
    D::of("Canvas1", &F::Canvas1).in("GroupBox1").at(271, 48, 173, 54).backdrop("vocabulary"),
    D::of("cmdHelp", &F::cmdHelp).in("GroupBox1").at(508, 433, 58, 20).text("Help")
        .action(&F::cmdHelp_Action),
    D::of("StaticText3", &F::StaticText3).in("GroupBox1").at(162, 78, 75, 22).text("Database")
        .centred(),
    D::of("StaticText4", &F::StaticText4).in("GroupBox1").at(447, 80, 106, 17).text("Custom Test")
        .centred(),
    D::of("txtCheck", &F::txtCheck).at(251, 7, 155, 21).hidden().maxLength(kAnyLength),
};
}  // namespace

// Unlike the terminology library, this window has a fixed size: it cannot be resized or maximised.
void frmVocab::Layout() {
  setObjectName("frmVocab");
  setWindowTitle("Create Vocabulary Test");
  setContentSize(703, 511);
  setFrame(/*closeBox=*/true, /*minimise=*/true, /*maximise=*/false, /*resizable=*/false);
  // The white background is a picture found by name through the platform's picture lookup, not a
  // plain fill.
  setBackdrop(platform::lookupPicture("White"));
  // Centres the window on the primary screen's usable area, as the library window does. With no
  // primary screen the move is skipped.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// Builds the controls in table order, so each container comes before the controls placed in it.
void frmVocab::CreateControls() { platform::buildControls(*this, kControls); }
