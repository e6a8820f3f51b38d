// PENDING MERGE: temporary stand-ins for the quiz window's other half (its
// constructor, layout and first five control batches), so that controls
// 151-218 and the menu bar can be built and tested on this branch alone.
// Delete this whole file when merging with the branch that builds them.
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"

frmMain::frmMain() { setObjectName(QStringLiteral("frmMain")); }
frmMain::~frmMain() = default;

void frmMain::Layout() {
  setMenuBarModel(MenuBar2());
  setContentSize(1277, 765);
}

void frmMain::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
  _CreateControls6();
  _CreateControls7();
}

void frmMain::_CreateControls0() {}
void frmMain::_CreateControls1() {}
void frmMain::_CreateControls2() {}

// Placeholders for the two hidden fields between which the font panel takes
// its Tab turn.
void frmMain::_CreateControls3() {
  for (const char* name : {"txtCloneNum", "txtKey"}) {
    auto* field = new platform::TextField(content());
    field->setObjectName(QString::fromLatin1(name));
    field->hide();
    registerControl(QString::fromLatin1(name), field);
  }
}

void frmMain::_CreateControls4() {}
