// Spell checking of the question's texts: highlighting when an area gets the
// focus, and the full check of all six areas from "Spell" or the Edit menu.
#include "platform/Services.h"
#include "quiz/editing/SpellCheck.h"
#include "quiz/layout/frmMain.h"

namespace {
void highlight(platform::SpellTextArea* area) {
  spellkit::fieldsToCheck().append(area);
  spellkit::hiliteErrors();
}
}  // namespace

void frmMain::txtQuestion_GotFocus() { highlight(txtQuestion); }
void frmMain::txtA_GotFocus() { highlight(txtA); }
void frmMain::txtB_GotFocus() { highlight(txtB); }
void frmMain::txtD_GotFocus() { highlight(txtD); }

// A locked question's texts are not corrected: a correction could not be
// stored, and moving on would drop it.
void frmMain::cmdSpell_Action() {
  if (inState("Locked")) {
    platform::dialogs().message("Please unlock the questions to check their spelling.");
    return;
  }
  for (auto* area : {txtQuestion, txtA, txtB, txtC, txtD, txtNotes})
    spellkit::fieldsToCheck().append(area);
  spellkit::checkSpelling();
}

bool frmMain::_SpellCheck_Action() {
  cmdSpell_Action();
  return false;
}
