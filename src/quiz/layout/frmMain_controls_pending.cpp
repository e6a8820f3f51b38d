// Temporary stand-ins for the parts of the quiz window that are built on
// another branch (controls 151-218, the menu bar and its commands). Deleted
// when both branches are merged.
#include "platform/MenuBar.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"

void frmMain::_CreateControls5() {}
void frmMain::_CreateControls6() {}
void frmMain::_CreateControls7() {}
void frmMain::AddMenuHandlers() {}

platform::MenuBar* MenuBar2() {
  static auto* bar = new platform::MenuBar(QStringLiteral("MenuBar2"));
  return bar;
}
