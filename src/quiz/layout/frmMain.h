#pragma once
// The quiz window: one question at a time with its choices, the score and
// memory panels, the status bar, the overlay panels and the hidden work
// fields through which the other windows hand it state. Declared here; its
// controls are built from the tables in frmMain_controls*.cpp, its behaviour
// lives in src/quiz/session, src/quiz/editing and src/quiz/memory.
#include <QPointer>
#include <memory>
#include <optional>

#include <array>

#include "data/Database.h"
#include "platform/WindowBuilder.h"

namespace quiz {
struct AnswerMode;
enum class LabelScheme;
}  // namespace quiz

class frmMain : public platform::ElasticWindow, public platform::SingleInstance<frmMain> {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // ===== properties =====================================================
  // The loaded question set; its current row is the question shown.
  app::RecordSet rs;
  // True while a new question is being entered, from New until it is saved.
  bool AddMode = false;
  // The whole question bank, kept for its record count.
  app::RecordSet cs;
  // The settings row, selected anew by each command that uses it.
  app::RecordSet rs2;
  // Stopwatch: whole seconds elapsed, and the start in whole seconds of the
  // microsecond clock less the seconds already elapsed.
  qint32 elapsedTime = 0;
  qint32 startTime = 0;
  // Status-bar arrows: 1 once they stopped or reset the stopwatch, 0 once they restarted it.
  qint32 SW = 0;
  // The questions of the authoring group's target chapter, kept for their count.
  app::RecordSet xc;
  // The window's own connection to the question database.
  std::shared_ptr<app::Connection> QV2D;
  // Table Clone, read for the last saved-session bookmark.
  app::RecordSet cl;
  // Number of chapters chosen for a random test over several chapters.
  qint32 NZ = 0;
  // The position marks: the rows of table Mark, moved in step with rs.
  app::RecordSet wq;

  // ===== controls 1-150 =================================================
  // batch 0: controls 1-30
  platform::PushButton* cmdPrint2 = nullptr;
  platform::PushButton* cmdReset = nullptr;
  platform::GroupBox* GroupBox1 = nullptr;
  platform::GroupBox* GroupBox3 = nullptr;
  platform::Label* txtTimer2 = nullptr;
  platform::ProgressBar* ProgressBar1 = nullptr;
  platform::GroupBox* GroupBox4 = nullptr;
  platform::Label* txtOption = nullptr;
  platform::GroupBox* GroupBox5 = nullptr;
  platform::Label* txtDate = nullptr;
  platform::Label* lblTime = nullptr;
  platform::Label* lblDate = nullptr;
  platform::Label* lbl2 = nullptr;
  platform::PopupArrow* PopupArrow1 = nullptr;
  platform::PopupArrow* PopupArrow2 = nullptr;
  platform::GroupBox* GroupBox6 = nullptr;
  platform::Label* lblVantrel = nullptr;
  platform::GroupBox* GroupBox8 = nullptr;
  platform::Label* lblX = nullptr;
  platform::GroupBox* GroupBox7 = nullptr;
  platform::Label* lblState = nullptr;
  platform::Label* txtSet = nullptr;
  platform::Label* lblB = nullptr;
  platform::TextField* txtN = nullptr;
  platform::PushButton* PushButton2 = nullptr;
  platform::TextField* txtTimer = nullptr;
  platform::GroupBox* grp1 = nullptr;
  platform::TextField* txtCorrect = nullptr;
  platform::Label* lblScore = nullptr;
  platform::Label* lblCount2 = nullptr;
  // batch 1: controls 31-60
  platform::Label* lblIncorrect = nullptr;
  platform::Label* lblCorrect = nullptr;
  platform::TextField* txtScore = nullptr;
  platform::TextField* txtCount1 = nullptr;
  platform::TextField* txtIncorrect = nullptr;
  platform::GroupBox* grp2 = nullptr;
  platform::TextField* txtX = nullptr;
  platform::TextField* txtElephant = nullptr;
  platform::TextField* txtSnoop = nullptr;
  platform::Label* sta11 = nullptr;
  platform::Label* sta12 = nullptr;
  platform::Label* lblSnoop = nullptr;
  platform::TextField* txtRemember = nullptr;
  platform::Label* StaticText14 = nullptr;
  platform::PushButton* cmdClearSnoop = nullptr;
  platform::PushButton* cmdClearMemory = nullptr;
  platform::PushButton* cmdClearElephant = nullptr;
  platform::PushButton* cmdResume = nullptr;
  platform::PushButton* cmdResume2 = nullptr;
  platform::PushButton* cmdReport = nullptr;
  platform::TextField* txtSnoop2 = nullptr;
  platform::PushButton* cmdUnanswered = nullptr;
  platform::PushButton* cmdCheat = nullptr;
  platform::GroupBox* GroupBox11 = nullptr;
  platform::PushButton* cmdTerms = nullptr;
  platform::PushButton* cmdBuild = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::PushButton* cmdNotes = nullptr;
  platform::PushButton* cmdTransfer = nullptr;
  platform::PushButton* cmdRecall = nullptr;
  // batch 2: controls 61-90
  platform::PushButton* cmdSearch = nullptr;
  platform::PushButton* cmdClone = nullptr;
  platform::PushButton* cmdReview1 = nullptr;
  platform::GroupBox* GroupBox13 = nullptr;
  platform::Label* lblChapter = nullptr;
  platform::TextField* txtChapter = nullptr;
  platform::Label* lblChapter1 = nullptr;
  platform::TextField* txtQNUM = nullptr;
  platform::Label* lblChapter2 = nullptr;
  platform::TextField* txtCall = nullptr;
  platform::Label* lblChapter3 = nullptr;
  platform::TextField* txtLevel = nullptr;
  platform::Label* lblLevel = nullptr;
  platform::TextField* txtCount = nullptr;
  platform::Label* lblCount = nullptr;
  platform::TextField* txtSqlCall = nullptr;
  platform::Label* lblTCount = nullptr;
  platform::Label* lblFont = nullptr;
  platform::TextField* txtIDKey = nullptr;
  platform::PopupMenu* cmb1 = nullptr;
  platform::PushButton* cmdElephant = nullptr;
  platform::PushButton* cmdPrint = nullptr;
  platform::PushButton* cmdInput = nullptr;
  platform::GroupBox* grpNotes = nullptr;
  platform::TextArea* txtPrintBox = nullptr;
  platform::SpellTextArea* txtNotes = nullptr;
  platform::GroupBox* grpDrillforge = nullptr;
  platform::ListBox* List1 = nullptr;
  platform::PushButton* cmdAdd = nullptr;
  platform::TextField* txtSelectChapter = nullptr;
  // batch 3: controls 91-120
  platform::Label* lblChapterName = nullptr;
  platform::Label* lblQuestionCount = nullptr;
  platform::TextField* txtQuestionCount = nullptr;
  platform::Label* lblDatabaseCount = nullptr;
  platform::TextField* txtDatabaseCount = nullptr;
  platform::PushButton* cmdCancel = nullptr;
  platform::TextField* txtAddData = nullptr;
  platform::TextField* txtAddChapter = nullptr;
  platform::TextField* txtMessage = nullptr;
  platform::Label* lblDrillforge = nullptr;
  platform::PushButton* cmdAnswer = nullptr;
  platform::PushButton* cmdUpdateDatabase = nullptr;
  platform::TextField* txtInput = nullptr;
  platform::TextField* txtImage = nullptr;
  platform::TextField* txtCloneNum = nullptr;
  platform::TextField* txtKey = nullptr;
  platform::GroupBox* GroupBox14 = nullptr;
  platform::Canvas* Canvas1 = nullptr;
  platform::Label* lblA = nullptr;
  platform::Label* lblB1 = nullptr;
  platform::Label* lblC = nullptr;
  platform::OptionButton* optC = nullptr;
  platform::Label* lblD = nullptr;
  platform::OptionButton* optD = nullptr;
  platform::OptionButton* optA = nullptr;
  platform::OptionButton* optB = nullptr;
  platform::PictureCanvas* radB = nullptr;
  platform::PictureCanvas* radC = nullptr;
  platform::PictureCanvas* radD = nullptr;
  platform::PictureCanvas* radA = nullptr;
  // batch 4: controls 121-150
  platform::SpellTextArea* txtA = nullptr;
  platform::SpellTextArea* txtB = nullptr;
  platform::SpellTextArea* txtC = nullptr;
  platform::SpellTextArea* txtD = nullptr;
  platform::SpellTextArea* txtQuestion = nullptr;
  platform::Canvas* canChapters = nullptr;
  platform::PushButton* cmdLoadList = nullptr;
  platform::PushButton* cmdCancel1 = nullptr;
  platform::PushButton* cmdClear = nullptr;
  platform::PushButton* cmdCreate = nullptr;
  platform::TextField* txtNum = nullptr;
  platform::Label* staQ = nullptr;
  platform::PushButton* cmdHelp = nullptr;
  platform::ListBox* List12 = nullptr;
  platform::ListBox* List11 = nullptr;
  platform::TextField* txtCount2 = nullptr;
  platform::Label* staC = nullptr;
  platform::Label* staI = nullptr;
  platform::TextField* txtList = nullptr;
  platform::Label* staChap = nullptr;
  platform::GroupBox* GroupBox9 = nullptr;
  platform::PushButton* cmdFirst = nullptr;
  platform::PushButton* cmdPrevious = nullptr;
  platform::PushButton* cmdNext = nullptr;
  platform::PushButton* cmdLast = nullptr;
  platform::GroupBox* GroupBox10 = nullptr;
  platform::PushButton* cmdNew = nullptr;
  platform::PushButton* cmdSave = nullptr;
  platform::PushButton* cmdSave2 = nullptr;
  platform::PushButton* cmdDelete = nullptr;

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
  void cmdPrint2_Action();
  void cmdReset_Action();
  bool GroupBox1_KeyDown(const QString& key);
  bool PopupArrow1_MouseDown(int x, int y);
  bool PopupArrow2_MouseDown(int x, int y);
  bool lblState_MouseDown(int x, int y);
  void PushButton2_Action();
  void cmdClearSnoop_Action();
  void cmdClearMemory_Action();
  void cmdClearElephant_Action();
  void cmdResume_Action();
  void cmdResume2_Action();
  void cmdReport_Action();
  void cmdUnanswered_Action();
  void cmdCheat_Action();
  void cmdTerms_Action();
  void cmdBuild_Action();
  void cmdExit_Action();
  void cmdNotes_Action();
  void cmdTransfer_Action();
  void cmdRecall_Action();
  void cmdSearch_Action();
  void cmdClone_Action();
  void cmdReview1_Action();
  bool txtLevel_KeyUp(const QString& key);
  bool lblFont_MouseDown(int x, int y);
  void cmb1_Change();
  void cmdElephant_Action();
  void cmdPrint_Action();
  void cmdInput_Action();
  void txtNotes_MagicSpeller_ConstructContextualMenu(QMenu& base);
  bool txtNotes_MagicSpellerTA_KeyDown(const QString& key);
  void List1_Change();
  void cmdAdd_Action();
  void cmdCancel_Action();
  void cmdAnswer_Action();
  void cmdUpdateDatabase_Action();
  bool txtInput_KeyDown(const QString& key);
  void txtInput_LostFocus();
  bool lblA_MouseDown(int x, int y);
  bool lblB1_KeyDown(const QString& key);
  bool lblB1_MouseDown(int x, int y);
  bool lblC_KeyDown(const QString& key);
  bool lblC_MouseDown(int x, int y);
  void optC_Action();
  bool lblD_KeyDown(const QString& key);
  bool lblD_MouseDown(int x, int y);
  void optD_Action();
  void optA_Action();
  void optB_Action();
  bool radB_MouseDown(int x, int y);
  bool radC_MouseDown(int x, int y);
  bool radD_MouseDown(int x, int y);
  bool radA_MouseDown(int x, int y);
  void txtA_GotFocus();
  bool txtA_MagicSpellerTA_KeyDown(const QString& key);
  void txtB_GotFocus();
  bool txtB_MagicSpellerTA_KeyDown(const QString& key);
  bool txtC_MagicSpellerTA_KeyDown(const QString& key);
  void txtD_GotFocus();
  bool txtD_MagicSpellerTA_KeyDown(const QString& key);
  void txtQuestion_GotFocus();
  bool txtQuestion_MagicSpellerTA_KeyDown(const QString& key);
  void cmdLoadList_Action();
  void cmdCancel1_Action();
  void cmdClear_Action();
  void cmdCreate_Action();
  bool txtNum_KeyDown(const QString& key);
  void cmdHelp_Action();
  void List12_DropObject(const QMimeData* item, int action);
  void List12_Open();
  void List12_Change();
  void List12_DoubleClick();
  void List12_MouseEnter();
  void List11_DoubleClick();
  void List11_Change();
  void List11_MouseEnter();
  void cmdFirst_Action();
  void cmdPrevious_Action();
  void cmdNext_Action();
  void cmdLast_Action();
  void cmdNew_Action();
  void cmdSave_Action();
  void cmdSave2_Action();
  void cmdDelete_Action();

  // ===== handlers of controls 151-218 ===================================
  void cmdAnswer2_Action();
  void cmdRead_Action();
  void cmdStop_Action();
  bool lblSpeak_MouseDown(int x, int y);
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
  // The Edited event of the eight editable fields (question, choices, notes,
  // answer letter, level): a change made without a key.
  void fieldEdited();
  // The level's Edited event: an edit, and the check a key release gets.
  void txtLevel_Edited();
  // The TextChange event of the answer letter and the level: a key that
  // changed one of them is followed as an edit.
  void keyedFieldChanged();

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


  // ===== window events and methods =====================================
  void Event_Open() override;
  void Event_Paint(QPainter& g) override;
  void Event_Resized() override;
  void Event_Resizing() override;
  // A press on the window's background; true when handled.
  bool Event_MouseDown(int x, int y) override;
  // The editors of its questions close with it (closeWithIt).
  void Event_Close() override;

  // Methods the window's handlers and the other windows call.
  void UpdateDisplay();
  void UpDateCall();
  void StartStopWatch();
  void StopStopWatch();
  void UpdateStopWatch();
  void LockStuff();
  void UnlockStuff();
  void CallWhite();
  void GetColors();
  void CallBlack();
  void ReloadChapter();
  void ReloadDatabase();
  void GetDataBaseNumber();
  void CallSpeak();
  void CallFonts();
  void CallRandomChapter();
  void CallRandomAll();
  void UpDateMark();
  void CallMixColors();
  void CallAnswerShow();
  // The choices of the shown question as the answer mode shows them (all
  // four while a new question is entered).
  void showChoicesByMode();
  void DrawMyCanvas();
  void CallGray();
  QString EscapeSQLData(const QString& text);
  void FindChange();
  void FindNew();
  void FindScene();
  // Shows the set's current row with the position, the mark cursor and the
  // progress bar in step with it (the printouts that walk the set use it).
  void syncPosition();
  // Shows the set's first question as the printouts and the review leave
  // it: in step, and as First shows it (no choice, verdict, picture or movie
  // of the question shown before; its own correct choice alone in "Show
  // Only Correct Answer").
  void backToFirstQuestion();
  // Shows the set's current row, reached by a command other than the moves
  // (a question found, a session resumed), as a move shows it: in step, with
  // no choice, verdict, picture or movie of the question shown before.
  void showReachedRow();

  // ===== study memory (src/quiz/memory) ================================
  // Makes the select's result the loaded set and shows its first row, or the
  // first row that pick accepts, with the position txtSet, the mark cursor
  // wq and the progress bar in step with it. A failed select keeps the
  // loaded set, says so and gives false. The drills, the resume of the last
  // test, a saved session's load and the reports load through it.
  bool loadMemorySet(app::RecordSet result,
                     const std::function<bool(const app::RecordSet&)>& pick = {});

  // ----- question bank editing (src/quiz/editing) ------------------------
  // True when the shown question may be written: not while a new question
  // is being entered, and only with a current row. Otherwise says why.
  bool canWriteShownQuestion();
  // What "Update" does: stores the shown fields into the current row and
  // shows the question again; false (said why) when nothing was stored.
  // `reloaded`, when given, tells whether the question was shown again from
  // the set loaded anew: not when a saved session's question is no longer
  // in the bank (said once), which leaves the session on the copy stored.
  // `notSaved` is what the box says when the bank refuses the write.
  bool writeShownQuestion(bool* reloaded = nullptr,
                          const QString& notSaved = QStringLiteral("The question was not saved."));
  // True while the questions are unlocked or a new question is entered:
  // the answer letter's field then stays shown whatever set is loaded.
  bool editingOn() const;
  // True while the window holds typing not yet stored: a new question being
  // entered (typed into or not), or a pending edit. The printouts and the
  // review then leave the window as it is.
  bool holdsUnstoredTyping() const;
  // True while the window waits for the first question of a chapter that
  // holds none: a new question entered there, not yet typed into.
  bool waitsForFirstQuestion() const;
  // True while an edit waits to be stored: a field of the shown question
  // (question, choices, notes, answer letter, level) differs from what the
  // bank holds for it, or a new question's fields differ from the empty
  // question New showed.
  bool editPending() const;
  // Asked first by every command that would show another question or set,
  // or close the window: while an edit is pending it says once that the
  // change is to be stored first (Update, or Save for a new question) and
  // gives true, and the command does nothing. Nothing offers to throw the
  // change away. A change the bank refused to store is held no longer: it
  // says once that the change was not stored and gives false. An untyped
  // new question is dropped (the stored question shows again, unlocked).
  bool refuseWhileEditPending();
  // Tells the window that Update or Save failed (its box said so): a
  // pending change then no longer holds the student in.
  void storeWasRefused();
  // Asked by the commands of other windows that would end the program or
  // close the quiz window, and by the application's quit: while an open
  // quiz window holds a pending edit, it comes to the front showing the
  // typing, gives the refusal above and true, and nothing is closed or quit.
  static bool heldByPendingEdit();
  // An editor of the shown question (the teach text, the pictures and
  // videos) closes as this window closes, or at the latest as it begins to
  // go unclosed (the program's end): never while it is being destroyed.
  void closeWithIt(platform::Window& editor);

 private:
  // Question bank editing helpers (src/quiz/editing).
  bool inState(const QString& state) const;
  bool refuseWhileNew();
  void applyLockTable(bool unlock);
  void setLockState(bool unlock);
  void leaveNewQuestion();
  // Unlocked on a chapter with no question, the fields take a new question.
  void newQuestionWhereChapterEmpty();
  void showRowAt(int position);
  bool keyTyped();
  void followEdits();
  // Told by the display that the fields show the bank's question again.
  void storedQuestionShown();
  bool forgetStoreRefusal();
  void showUnchangedButtons();
  std::array<std::pair<const char*, const QObject*>, 8> editableFields() const;
  bool shownQuestionChanged() const;
  bool newQuestionTyped() const;
  // Has the application's quit request, and the session manager's end of
  // the desktop session, wait for a pending edit.
  void holdQuitForPendingEdit();
  // The first steps of the window's going: nothing of the program watches
  // it or edits for it any longer. Its destructor takes them first.
  void endQuitWatch();
  void closeEditors();
  QPointer<QObject> quitWatch_;
  QList<QPointer<platform::Window>> editors_;
  // The eight fields as New showed them: a new question is typed into
  // while one differs.
  QStringList newQuestionStart_;
  // The user changed one of the eight fields since a question was shown.
  bool fieldsTouched_ = false;
  // The field of the eight that held the keyboard at the user's latest
  // change: a store the bank refused gives the keyboard back to it.
  QPointer<QWidget> typingIn_;
  // Update or Save failed for the change shown (the fields as they were
  // then): it is held no longer, and leaving it is said once.
  enum class StoreRefusal { None, Refused, Told };
  StoreRefusal storeRefusal_ = StoreRefusal::None;
  QStringList refusedTexts_;
  QStringList editableTexts() const;
  // The chapter popup's row shown before the latest choice.
  int chapterRowShown_ = 0;
  bool countForCopy();
  // The level's check runs (its box may be up): it is not entered again.
  bool checkingLevel_ = false;

 private:
  // Quiz session helpers (src/quiz/session).
  void startEmptyChapter();
  bool isAllKey() const;
  bool loadKeySet(const QString& allSql, const QString& chapterSql, app::Params values = {});
  void showLevel(const QString& level);
  void showNewSet();
  void fitViewToShownQuestion();
  void showsSameQuestionAs(const app::RecordSet& row);
  // The table and rowid of the question UpdateDisplay showed last.
  QString viewedQuestion_;
  bool chooseAnswerMode(const QString& text);
  void applyAnswerMode(const quiz::AnswerMode& mode, bool opening);
  void showAllChoices();
  void showChoices(const std::optional<std::array<bool, 4>>& shown);
  void openCountDialog(const QString& mode);
  void findTagged(const QString& tag);
  void resetStopWatch();
  void applyLabelScheme(quiz::LabelScheme scheme);
  std::array<platform::TextArea*, 6> fontAreas() const;
  void readStoredFonts();
  void applyFonts();
  bool storeSettings(const QList<QPair<QString, QString>>& values);
  void showFontPanel();

 private:
  // The eight creation batches, run in order by CreateControls.
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();
  void _CreateControls5();
  void _CreateControls6();
  void _CreateControls7();


 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
};
