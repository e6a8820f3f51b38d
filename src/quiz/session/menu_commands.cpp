// The session's menu commands: answer modes, review, type face, stopwatch,
// level and order filters, random tests and the Help menu. Each lets the
// command go on (returns false).
#include "contents/frmAbout.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"
#include "quiz/session/Queries.h"
#include "review/frmRead.h"

// Each answer-mode item passes chooseAnswerMode the text that is stored in the settings row, shown
// in txtOption and looked up by findAnswerMode; Next and Read compare txtOption with these same
// texts, so they must stay spelt alike.
bool frmMain::_mnuBipassAnswerButton_Action() { return chooseAnswerMode("Bypass Answer Button"); }
bool frmMain::_mnuUserAnswerButton_Action() { return chooseAnswerMode("Use Answer Button"); }
bool frmMain::_OptionsTurboAnswer_Action() { return chooseAnswerMode("Turbo-Answer"); }
bool frmMain::_OptionsDontTell_Action() { return chooseAnswerMode("Don't Tell Me How I'm Doing"); }
// The item reads "Answers"; the mode it stores reads "Answer".
bool frmMain::_OptionShowCorrect_Action() { return chooseAnswerMode(quiz::kShowOnlyCorrect); }

// Unlike the Review buttons, this does not refuse the whole bank; opening shows the item only when
// the table of contents names a single chapter.
bool frmMain::_OptionsReviewMode_Action() {
  platform::bringToFront(frmRead::instance());
  return false;
}

bool frmMain::_ChangeType_Action() {
  showFontPanel();
  return false;
}

bool frmMain::_OptionsStartStopwatch_Action() {
  StartStopWatch();
  return false;
}
bool frmMain::_OptionsStopStopwatch_Action() {
  StopStopWatch();
  return false;
}
bool frmMain::_OptionsResetStopwatch_Action() {
  resetStopWatch();
  return false;
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action() {
  showLevel("1");
  return false;
}
bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action() {
  showLevel("2");
  return false;
}
// Showing both levels again and ordering the questions load the same ordered queries.
bool frmMain::_QuestionsResetToDisplayBothLevels_Action() {
  loadKeySet(quiz::sql::kAllQuestions, quiz::sql::kChapter);
  return false;
}
bool frmMain::_QuestionsOrderQuestions_Action() {
  loadKeySet(quiz::sql::kAllQuestions, quiz::sql::kChapter);
  return false;
}
// The shuffled queries replace the ordered ones, for the whole bank or the chapter as loadKeySet
// chooses.
bool frmMain::_QuestionsRamdomizeQuestions_Action() {
  loadKeySet(quiz::sql::kShuffledAll, quiz::sql::kShuffledChapter);
  return false;
}

// The mode goes into frmInput's hidden field, and its Ok builds a test of the current chapter for
// "1" and of the whole bank for "2"; nothing opens while an edit waits to be stored.
bool frmMain::_RandomFromCurrent_Action() {
  openCountDialog("1");
  return false;
}
bool frmMain::_RandomAll_Action() {
  openCountDialog("2");
  return false;
}

namespace {
const QString kHomePage = "https://quorvane.example.com/";
const QString kUserGuide = "https://quorvane.example.com/user-guide.pdf";
const QString kVideos = "https://quorvane.example.com/videos";
}  // namespace

bool frmMain::_HelpVantrelWebsite_Action() {
  platform::browser().open(kHomePage);
  return false;
}
bool frmMain::_HelpDownloadVantrelUserGuide_Action() {
  platform::browser().open(kUserGuide);
  return false;
}
bool frmMain::_Help_Videos_Action() {
  platform::browser().open(kVideos);
  return false;
}
// Raising and activating brings an About window that is already open to the front.
bool frmMain::_HelpAboutTollan102_Action() {
  frmAbout* about = frmAbout::instance();
  about->show();
  about->raise();
  about->activateWindow();
  return false;
}
