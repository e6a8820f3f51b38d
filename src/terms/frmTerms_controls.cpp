// The terminology library as declared: the window's settings and its 22
// controls, in creation order. Bounds are window coordinates.
#include <QGuiApplication>
#include <QScreen>

#include "terms/frmTerms.h"

using E = terms::EntryControls<frmTerms>;
using D = platform::Decl<frmTerms>;
using F = frmTerms;

namespace {
// Entries without an at() call keep whatever bounds their EntryControls builder gives them. The
// read button and the four lock buttons name their containers "Canvas1" and "GroupBox1" by string,
// so those strings must follow any renaming of the shared decoration and button group. The paste
// button is declared so that its handler exists, but hidden() keeps it off screen.
const D kControls[] = {
    E::list().at(351, 135, 282, 334),
    E::textArea().at(665, 135, 311, 320),
    E::titleArea().at(665, 94, 311, 24),
    E::exitButton().at(996, 483, 71, 20),
    E::chosenTitle(),
    E::decoration().at(41, 97, 241, 430),
    E::readButton().in("Canvas1").at(129, 478, 65, 20),
    E::titleLabel().at(20, 48, 298, 60).size(25),
    E::textLabel().at(27, 129, 298, 322).size(20),
    E::buttonGroup().at(665, 467, 305, 53),
    E::unlockButton().in("GroupBox1").at(677, 483, 61, 20),
    E::newButton().in("GroupBox1").at(750, 483, 63, 20),
    E::updateButton().in("GroupBox1").at(825, 483, 61, 20),
    E::deleteButton().in("GroupBox1").at(898, 483, 59, 20),
    E::modeWord(),
    D::of("Canvas2", &F::Canvas2).at(551, 7, 271, 83).backdrop("Terminology"),
    D::of("cmdCreate", &F::cmdCreate).at(415, 483, 155, 21).text("Create Custom Test")
        .action(&F::cmdCreate_Action),
    E::count().at(994, 95, 62, 24),
    E::countCaption().at(1004, 71, 42, 22),
    // Pastes into the definition area; nothing ever shows it.
    E::pasteButton().at(994, 526, 69, 20).hidden(),
    D::of("txtSearch", &F::txtSearch).at(351, 94, 282, 24).maxLength(terms::kAnyLength)
        .keyUp(&F::txtSearch_KeyUp),
    D::of("lblSearch", &F::lblSearch).at(351, 68, 122, 22).text("Search")
        .align(platform::Align::Left).mouseDown(&F::lblSearch_MouseDown),
};
}  // namespace

// The window can be resized freely, from 64 by 64 up to 32000 on each side, and can be minimised
// and maximised.
void frmTerms::Layout() {
  setWindowTitle("Terminology Library");
  setContentSize(1115, 566);
  setMinimumContentSize(64, 64);
  setMaximumSize(32000, 32000);
  setFrame(/*closeBox=*/true, /*minimise=*/true, /*maximise=*/true, /*resizable=*/true);
  paintWhite();
  // Centres the window on the primary screen's usable area. If rect() is 1115 by 566 on a 1920 by
  // 1040 area, the top-left lands at (959 - 557, 519 - 282) = (402, 237). With no primary screen
  // the window stays where it was.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// The table's order is the creation order.
void frmTerms::CreateControls() { platform::buildControls(*this, kControls); }
