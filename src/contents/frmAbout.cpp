/*
 * Builds the about box from one static table of control declarations. Layout names the window,
 * gives it the White backdrop, its title, a 777 by 597 content area and its frame, then centres it
 * on the primary screen. CreateControls passes the table to platform::buildControls, which creates
 * each declared control with its bounds, text and text style. The OK button's action closes the
 * window.
 */
#include "contents/frmAbout.h"

#include <QGuiApplication>
#include <QScreen>

using D = platform::Decl<frmAbout>;
using A = frmAbout;

namespace {
// The one text colour shared by every static text in the table below.
constexpr quint32 kGrey = 0x666666;

const D kControls[] = {
    D::of("Canvas1", &A::Canvas1).at(231, 2, 326, 238).backdrop("AboutQV2"),
    D::of("cmdExit", &A::cmdExit).at(686, 536, 71, 20).text("OK").action(&A::cmdExit_Action),
    D::of("StaticText1", &A::StaticText1).at(34, 282, 743, 32).text("Quorvane Version 1.0")
        .size(16).bold().multiline().textColor(kGrey),
    D::of("StaticText2", &A::StaticText2).at(34, 311, 495, 24)
        .text("Apple Mac OS X  Version - Updated For Mountain Lion").size(15).bold().multiline()
        .textColor(kGrey),
    D::of("StaticText3", &A::StaticText3).at(34, 553, 426, 24)
        .text("Build 3.03 Last Updated August 21, 2012").size(15).textColor(kGrey),
    D::of("StaticText4", &A::StaticText4).at(34, 338, 564, 22)
        .text("Copyright 2012 Vantrel Software. All rights reserved.").size(15).bold().multiline()
        .textColor(kGrey),
    D::of("StaticText5", &A::StaticText5).at(34, 365, 647, 24)
        .text("Written by the Vantrel Software development team.").size(15).multiline()
        .textColor(kGrey),
    D::of("StaticText6", &A::StaticText6).at(34, 483, 708, 52)
        .text("With thanks to our friends at the Quorvane user community, quorvane.example.com,\n"
              "whose questions and suggestions helped shape this program.")
        .size(13).multiline().textColor(kGrey),
    D::of("StaticText7", &A::StaticText7).at(34, 394, 708, 87)
        .text("Vantrel Software - quorvane.example.com\n\nSales: see the web site\n"
              "Technical support: see the web site\nBuild of August 21, 2012\n")
        .size(13).multiline().textColor(kGrey),
};
}  // namespace

void frmAbout::Layout() {
  setObjectName("frmAbout");
  setBackdrop(platform::lookupPicture("White"));
  setWindowTitle("Quorvane Version 1.0");
  setContentSize(777, 597);
  setFrame(true, true, false, false);
  // rect() is in the window's own coordinates, so its centre is half its size: on an available
  // area centred at (960, 540), a 777 by 597 window, whose rect centre is (388, 298), moves to
  // (572, 242). With no primary screen the window stays where it was placed.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmAbout::CreateControls() { _CreateControls0(); }
void frmAbout::_CreateControls0() { platform::buildControls(*this, kControls); }

void frmAbout::cmdExit_Action() { closeWindow(); }
