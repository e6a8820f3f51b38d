// The skill sheets viewer as declared: the window's settings and its six
// controls in creation order (bounds in window coordinates).
#include <QGuiApplication>
#include <QScreen>

#include "exam/SkillSheets.h"
#include "exam/frmSkill.h"

using D = platform::Decl<frmSkill>;
using F = frmSkill;

namespace {
// Each entry binds a control's name to its member and gives its bounds in window coordinates. The
// hidden txtImage holds the chosen sheet's picture file name. cmdPrint starts disabled, and
// List1_Change enables it only once a readable sheet is shown. Canvas4, at 401 by 504, holds
// kShown's 400 by 500.
const D kControls[] = {
    D::of("txtImage", &F::txtImage).at(432, 558, 296, 23).hidden(),
    D::of("Canvas4", &F::Canvas4).at(413, 42, 401, 504),
    D::of("txtTitle", &F::txtTitle).at(20, 85, 365, 24),
    D::of("List1", &F::List1).at(20, 121, 365, 274).change(&F::List1_Change),
    D::of("PushButton1", &F::PushButton1).at(1102, 558, 72, 20).text("Exit")
        .action(&F::PushButton1_Action),
    D::of("cmdPrint", &F::cmdPrint).at(164, 413, 76, 21).text("Print").disabled()
        .action(&F::cmdPrint_Action),
};
}  // namespace

const QList<frmSkill::Sheet>& frmSkill::sheets() {
// Each title and file pair that QUORVANE_SKILL_SHEETS expands this macro with becomes Sheet{title,
// file}, comma included. Event_Open adds the rows in this order.
#define QUORVANE_SKILL_SHEET(title, file) Sheet{title, file},
  static const QList<Sheet> kSheets = {QUORVANE_SKILL_SHEETS(QUORVANE_SKILL_SHEET)};
#undef QUORVANE_SKILL_SHEET
  return kSheets;
}

frmSkill::frmSkill() { setObjectName("frmSkill"); }

void frmSkill::Layout() {
  setWindowTitle("National Registry Skill Sheets");
  setContentSize(1194, 601);
  setFrame(true, true, false, false);
  // The window's centre goes to the centre of the primary screen's available area. With no primary
  // screen, the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmSkill::CreateControls() { platform::buildControls(*this, kControls); }
