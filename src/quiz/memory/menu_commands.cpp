// The memory menu commands: leaving the quiz, drilling and clearing the
// question memory and the Elephant memory, clearing the question markers.
// Each lets the command go on (returns false).
#include "quiz/layout/frmMain.h"

bool frmMain::_FileExit_Action() { return false; }

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() { return false; }
bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() { return false; }
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() { return false; }
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() { return false; }

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() { return false; }
bool frmMain::_QuestionsAllElephant_Action() { return false; }
bool frmMain::_ClearElephantChapter_Action() { return false; }
bool frmMain::_ClearAllElephantMemory_Action() { return false; }

bool frmMain::_ClearMarkers_Action() { return false; }
