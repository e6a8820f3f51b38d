// The narrative review window as declared: the window's settings and its 20
// controls, in creation order. Bounds are window coordinates.
#include <QGuiApplication>
#include <QScreen>

#include "review/frmReview.h"

using E = terms::EntryControls<frmReview>;
using D = platform::Decl<frmReview>;
using F = frmReview;

namespace {
const QString kNotice =
    "New: keep a review of each chapter in your own words. Choose a title to show its review; "
    "Read speaks it. Unlock to add, change or delete reviews.\r\rThe first entry also keeps the "
    "program's window size, so it can be changed but not deleted.";

const D kControls[] = {
    E::list().at(29, 35, 282, 329),
    // The title and text areas take the room beside the picture, so that a
    // review can be read and written in them.
    E::textArea().at(591, 48, 469, 420),
    E::titleArea().at(591, 18, 310, 24),
    E::countCaption().at(917, 18, 42, 13),
    E::chosenTitle(),
    E::decoration().at(329, 47, 241, 430),
    // The large copies lie beyond the right edge, out of view.
    E::titleLabel().at(1134, -20, 368, 60).bold().size(15),
    E::textLabel().at(1145, 97, 298, 364).size(20),
    E::buttonGroup().at(591, 481, 469, 53),
    E::unlockButton().in("GroupBox1").at(603, 497, 61, 20),
    E::newButton().in("GroupBox1").at(676, 497, 63, 20),
    E::updateButton().in("GroupBox1").at(751, 497, 61, 20),
    E::deleteButton().in("GroupBox1").at(824, 497, 59, 20),
    E::pasteButton().in("GroupBox1").at(898, 497, 69, 20),
    E::exitButton().in("GroupBox1").at(979, 497, 71, 20),
    E::modeWord(),
    E::count().at(962, 13, 53, 22),
    E::readButton().at(417, 497, 65, 20),
    D::of("StaticText2", &F::StaticText2).at(362, 18, 174, 20).text("Beta").bold().size(20)
        .textColor(0xFF0000).centred(),
    D::of("StaticText3", &F::StaticText3).at(29, 376, 282, 184).text(kNotice).size(10).multiline()
        .align(platform::Align::Left),
};
}  // namespace

void frmReview::Layout() {
  setWindowTitle("Vantrel Chapter Review");
  setContentSize(1115, 566);
  setFrame(/*closeBox=*/true, /*minimise=*/true, /*maximise=*/false, /*resizable=*/false);
  paintWhite();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmReview::CreateControls() { platform::buildControls(*this, kControls); }
