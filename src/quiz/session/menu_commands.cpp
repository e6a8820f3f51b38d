// The session's menu commands: answer modes, review, type face, stopwatch,
// level and order filters, random tests and the Help menu. Each lets the
// command go on (returns false).
#include "quiz/layout/frmMain.h"

bool frmMain::_mnuBipassAnswerButton_Action() { return false; }
bool frmMain::_mnuUserAnswerButton_Action() { return false; }
bool frmMain::_OptionsTurboAnswer_Action() { return false; }
bool frmMain::_OptionsDontTell_Action() { return false; }
bool frmMain::_OptionShowCorrect_Action() { return false; }
bool frmMain::_OptionsReviewMode_Action() { return false; }
bool frmMain::_ChangeType_Action() { return false; }

bool frmMain::_OptionsStartStopwatch_Action() { return false; }
bool frmMain::_OptionsStopStopwatch_Action() { return false; }
bool frmMain::_OptionsResetStopwatch_Action() { return false; }

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action() { return false; }
bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action() { return false; }
bool frmMain::_QuestionsResetToDisplayBothLevels_Action() { return false; }
bool frmMain::_QuestionsOrderQuestions_Action() { return false; }
bool frmMain::_QuestionsRamdomizeQuestions_Action() { return false; }

bool frmMain::_RandomFromCurrent_Action() { return false; }
bool frmMain::_RandomAll_Action() { return false; }

bool frmMain::_HelpVantrelWebsite_Action() { return false; }
bool frmMain::_HelpDownloadVantrelUserGuide_Action() { return false; }
bool frmMain::_Help_Videos_Action() { return false; }
bool frmMain::_HelpAboutTollan102_Action() { return false; }
