// The chapter review reader as declared: the window's settings and its 11
// controls, in creation order (bounds in window coordinates).
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"

using D = platform::Decl<frmRead>;
using R = frmRead;

namespace {
const D kControls[] = {
    D::of("cmdRead", &R::cmdRead).at(48, 627, 80, 23).tab(1).text("Read").cancelButton()
        .action(&R::cmdRead_Action),
    D::of("cmdPrint", &R::cmdPrint).at(800, 627, 80, 23).tab(2).text("Print")
        .action(&R::cmdPrint_Action),
    D::of("cmdStop", &R::cmdStop).at(140, 627, 80, 23).tab(3).text("Stop")
        .action(&R::cmdStop_Action),
    D::of("cmdExit", &R::cmdExit).at(906, 627, 80, 23).tab(0).text("Exit")
        .action(&R::cmdExit_Action),
    D::of("cmdNo", &R::cmdNo).at(232, 627, 124, 23).tab(5).text("Don't Number")
        .action(&R::cmdNo_Action),
    D::of("frm1", &R::frm1).at(26, 25, 966, 561).tab(7),
    D::of("txtRead", &R::txtRead).in("frm1").at(48, 47, 931, 517).tab(0).readOnly().multiline()
        .styled().noBorder().textColor(0x000000),
    D::of("txtV", &R::txtV).at(1081, 340, 80, 22).tab(8),
    D::of("cmdYes", &R::cmdYes).at(368, 627, 124, 23).tab(11).text("Number").hidden()
        .action(&R::cmdYes_Action),
    D::of("PushButton1", &R::PushButton1).at(625, 627, 151, 23).tab(12).text("Show Me All Answers")
        .action(&R::PushButton1_Action),
    D::of("txtGuide", &R::txtGuide).at(235, 1, 187, 22).tab(13).hidden(),
};
}  // namespace

frmRead::frmRead() { setObjectName("frmRead"); }

void frmRead::Layout() {
  setWindowTitle("Review Chapter");
  setContentSize(1019, 667);
  setMinimumContentSize(64, 64);
  setMaximumSize(32000, 32000);
  setFrame(true, true, true, true);
  content()->setAutoFillBackground(true);
  QPalette white = content()->palette();
  white.setColor(QPalette::Window, Qt::white);
  content()->setPalette(white);
  // Over its parent, the quiz window, when that is open.
  if (frmMain* quiz = frmMain::existing()) move(quiz->geometry().center() - rect().center());
}

void frmRead::CreateControls() {
  platform::buildControls(*this, kControls);
  // The platform's automatic spell checking, on the words on screen.
  txtRead->setSpellChecking(true);
}
