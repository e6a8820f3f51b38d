#pragma once
// The quiz window: one question at a time with its choices, the score and
// memory panels, the status bar, the overlay panels and the hidden work
// fields through which the other windows hand it state. Declared here; its
// controls are built from the tables in frmMain_controls*.cpp, its behaviour
// lives in src/quiz/session, src/quiz/editing and src/quiz/memory.
#include <QPointer>
#include <memory>

#include "app/Database.h"
#include "platform/WindowBuilder.h"

class frmMain : public platform::ElasticWindow, public platform::SingleInstance<frmMain> {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // ===== properties =====================================================

  // ===== controls 1-150 =================================================

  // ===== controls 151-218 ===============================================
  // answer and speech row
  platform::PushButton* cmdAnswer2 = nullptr;
  platform::GroupBox* GroupBox12 = nullptr;
  platform::PushButton* cmdRead = nullptr;
  platform::PushButton* cmdStop = nullptr;
  platform::CheckBox* chkSpeak = nullptr;
  platform::Label* lblSpeak = nullptr;
  platform::TextField* txtAnswer = nullptr;
  platform::TextField* txtSA = nullptr;
  // attachment and authoring buttons
  platform::PushButton* cmdPicture = nullptr;
  platform::PushButton* cmdVideo = nullptr;
  platform::PushButton* cmdTeach2 = nullptr;
  platform::PushButton* cmdImage = nullptr;
  platform::PushButton* cmdSpell = nullptr;
  platform::PushButton* cmdTeach = nullptr;
  // font panel
  platform::Canvas* canFont = nullptr;
  platform::Timer* Timer1 = nullptr;
  platform::Timer* Timer2 = nullptr;
  platform::PushButton* cmdUpdate = nullptr;
  platform::GroupBox* GroupBox16 = nullptr;
  platform::Label* StaticText16 = nullptr;
  platform::TextField* txtFont = nullptr;
  platform::Label* StaticText17 = nullptr;
  platform::TextField* txtFontSize = nullptr;
  platform::Label* StaticText18 = nullptr;
  platform::Rectangle* recTextColor = nullptr;
  platform::PushButton* cmdOk = nullptr;
  platform::PushButton* cmdDefaults = nullptr;
  platform::TextField* txtColor = nullptr;
  platform::PushButton* cmdColor = nullptr;
  platform::ComboBox* cmb2 = nullptr;
  platform::TextField* txtP = nullptr;
  platform::TextField* txtE = nullptr;
  // saved-session panel
  platform::Canvas* CanRecall = nullptr;
  platform::PushButton* cmdOldLoad = nullptr;
  platform::PushButton* cmdDelete2 = nullptr;
  platform::PushButton* cmdCancel2 = nullptr;
  platform::PushButton* cmdDeleteAll = nullptr;
  platform::TextField* txtID = nullptr;
  platform::TextField* txtChapter2 = nullptr;
  platform::Label* staID = nullptr;
  platform::Label* sta15 = nullptr;
  platform::Timer* Timer3 = nullptr;
  platform::Timer* Timer4 = nullptr;
  platform::Timer* Timer5 = nullptr;
  platform::TextField* txtLook = nullptr;
  platform::PushButton* cmdLoad = nullptr;
  platform::GroupBox* GroupBox15 = nullptr;
  platform::ListBox* List2 = nullptr;
  platform::Timer* Timer6 = nullptr;
  // picture viewer, movie player, hidden hand-over fields and buttons
  platform::Canvas* Canvas4 = nullptr;
  platform::PushButton* cmdCopy = nullptr;
  platform::TextField* txtLastClone = nullptr;
  platform::MoviePlayer* mov1 = nullptr;
  platform::PushButton* cmdReview = nullptr;
  platform::Timer* Timer7 = nullptr;
  platform::TextField* txtTemp = nullptr;
  platform::Timer* Timer8 = nullptr;
  platform::PushButton* cmdReport2 = nullptr;
  platform::PushButton* cmdResume3 = nullptr;
  platform::TextField* txtSkin = nullptr;
  platform::PushButton* cmdFindFast = nullptr;
  platform::TextField* txtTeach = nullptr;
  platform::TextField* txtChapterLook = nullptr;
  platform::TextField* txtK = nullptr;
  platform::TextField* txtVideo = nullptr;
  platform::TextField* txtQNUMLook = nullptr;
  platform::TextField* txtLastScore = nullptr;
  platform::TextField* txtCloneTell = nullptr;

  // ===== handlers of controls 1-150 =====================================

  // ===== handlers of controls 151-218 ===================================
  void cmdAnswer2_Action();
  void cmdRead_Action();
  void cmdStop_Action();
  bool lblSpeak_MouseDown(int x, int y);
  bool txtAnswer_KeyDown(const QString& key);
  void cmdPicture_Action();
  void cmdVideo_Action();
  void cmdTeach2_Action();
  void cmdImage_Action();
  void cmdSpell_Action();
  void cmdTeach_Action();
  void Timer1_Action();
  void Timer2_Action();
  void cmdUpdate_Action();
  bool txtFontSize_KeyDown(const QString& key);
  bool recTextColor_MouseDown(int x, int y);
  void cmdOk_Action();
  void cmdDefaults_Action();
  void cmdColor_Action();
  void cmb2_Open();
  void cmb2_Change();
  void CanRecall_MouseEnter();
  void cmdOldLoad_Action();
  void cmdDelete2_Action();
  void cmdCancel2_Action();
  void cmdDeleteAll_Action();
  void Timer3_Action();
  void Timer4_Action();
  void Timer5_Action();
  void cmdLoad_Action();
  void List2_Change();
  void List2_MouseEnter();
  void List2_DoubleClick();
  void Timer6_Action();
  bool Canvas4_MouseDown(int x, int y);
  void cmdCopy_Action();
  void cmdReview_Action();
  void Timer7_Action();
  void Timer8_Action();
  void cmdReport2_Action();
  void cmdResume3_Action();
  void cmdFindFast_Action();

  // ===== menu items and menu commands ===================================
  // One getter per menu and item of the shared menu bar, named like the item
  // (FileExit(), bar3(), mnuHelp() ...); the list lives with the bar.
#include "quiz/layout/MenuBar2Items.h"
#define QUIZ_MENU_GETTER(kind, name, text, shortcut) QAction* name();
  QUIZ_MENUBAR2(QUIZ_MENU_GETTER)
#undef QUIZ_MENU_GETTER

  // Menu commands, in the order AddMenuHandlers binds them. Each returns
  // whether it claimed the command.
  bool _mnuBipassAnswerButton_Action();
  bool _OptionsStartStopwatch_Action();
  bool _mnuUserAnswerButton_Action();
  bool _OptionsStopStopwatch_Action();
  bool _OptionsResetStopwatch_Action();
  bool _OptionsTurboAnswer_Action();
  bool _OptionsDontTell_Action();
  bool _QuestionsUnlockQuestions_Action();
  bool _QuestionsLockQuestions_Action();
  bool _QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
  bool _QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
  bool _QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
  bool _QuestionsAllElephant_Action();
  bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
  bool _QuestionsDisplayLevel1QuestionsOnly_Action();
  bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
  bool _ClearElephantChapter_Action();
  bool _ClearAllElephantMemory_Action();
  bool _RandomMultiple_Action();
  bool _RandomFromCurrent_Action();
  bool _RandomAll_Action();
  bool _QuestionsRamdomizeQuestions_Action();
  bool _QuestionsOrderQuestions_Action();
  bool _QuestionsDisplayLevel2QuestionsOnly_Action();
  bool _QuestionsResetToDisplayBothLevels_Action();
  bool _ClearMarkers_Action();
  bool _RenumberQuestions_Action();
  bool _RenumberDatabase_Action();
  bool _SpellCheck_Action();
  bool _ChangeType_Action();
  bool _HelpAboutTollan102_Action();
  bool _HelpVantrelWebsite_Action();
  bool _FileExit_Action();
  bool _OptionShowCorrect_Action();
  bool _OptionsReviewMode_Action();
  bool _Help_Videos_Action();
  bool _HelpDownloadVantrelUserGuide_Action();
  bool _EditSelectAll_Action();

  // PENDING MERGE: the control batches are declared with the window's methods
  // on the other branch; delete these eight lines when merging.
  void _CreateControls0(); void _CreateControls1(); void _CreateControls2(); void _CreateControls3();
  void _CreateControls4(); void _CreateControls5(); void _CreateControls6(); void _CreateControls7();

  // ===== window events and methods =====================================

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
};
