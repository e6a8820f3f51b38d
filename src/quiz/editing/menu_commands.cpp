// The editing menu commands: lock and unlock, renumbering and spell check.
// Each lets the command go on (returns false).
#include "quiz/layout/frmMain.h"

bool frmMain::_QuestionsUnlockQuestions_Action() { return false; }
bool frmMain::_QuestionsLockQuestions_Action() { return false; }
bool frmMain::_RenumberQuestions_Action() { return false; }
bool frmMain::_RenumberDatabase_Action() { return false; }
bool frmMain::_SpellCheck_Action() { return false; }
