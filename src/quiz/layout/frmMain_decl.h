#pragma once
// Shared by the quiz window's control tables (frmMain_controls*.cpp).
#include "quiz/layout/frmMain.h"

namespace quizlayout {

using D = platform::Decl<frmMain>;

// The spell-checking text areas start borderless and read-only; the editing
// commands make them editable. They mark misspelled words as they are typed,
// and a change made in them without a key is an edit as a key is.
inline D spellArea(const QString& name, platform::SpellTextArea* frmMain::*member) {
  return D::of(name, member).noBorder().readOnly().checkSpelling()
      .edited(&frmMain::fieldEdited);
}

}  // namespace quizlayout
