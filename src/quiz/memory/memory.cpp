// The answered-position marks.
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"

// Marks the shown position answered. A position beyond the last Mark row is
// marked by the window itself, so that it counts once like any other.
void frmMain::UpDateMark() {
  if (!quiz::marks::markShown(*this) || !QV2D->commit())
    platform::dialogs().message(app::failureMessage(
        "The answered mark of this question could not be saved.", QV2D.get()));
}

// Buttons kept hidden inside cmdElephant; nothing presses them.
void frmMain::cmdPrint_Action() {}
void frmMain::cmdInput_Action() {}
