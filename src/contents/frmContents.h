#pragma once
// The table of contents: the hub window. It lists the chapters, shows the
// statistics of the chosen chapter or of the whole bank with the wrongly
// answered questions, the last session and the chapter's high score, launches
// the quiz window in every mode, manages chapters (new, rename, merge, copy,
// delete) and skins, and handles the application menu bar's commands.
//
// Other windows work with it only through its single instance: they read and
// write its hand-over fields (txtK, txtSkin, txtDetect, txtLastScore, ...),
// push cmdGet and call GetScore and SaveLastScore.
//
// Its controls are declared in frmContents_controls.cpp; the handlers live in
// one file per concern beside it.
#include <memory>

#include "data/Database.h"
#include "platform/WindowBuilder.h"

class QAction;

class frmContents : public platform::ElasticWindow, public platform::SingleInstance<frmContents> {
  Q_OBJECT
 public:
  frmContents();
  ~frmContents() override;

  // ===== properties =====================================================
  app::RecordSet rs;   // working query of most operations
  app::RecordSet cs;   // the source chapter's questions (rename, merge, delete)
  app::RecordSet GR;   // the selection's questions while counting
  app::RecordSet rs2;  // the settings row while a skin is stored
  std::shared_ptr<app::Connection> QV2D;
  QString Screen;  // the window-size mode as read from Recall
  qint32 Wz = 0;

  // ===== controls, in creation order ====================================
  platform::GroupBox* GroupBox1 = nullptr;
  platform::Label* staCount = nullptr;
  platform::Label* lbl2 = nullptr;
  platform::PushButton* cmdReset = nullptr;
  platform::PushButton* cmdReport2 = nullptr;
  platform::TextField* txtN = nullptr;
  platform::GroupBox* grp1 = nullptr;
  platform::Label* staScores = nullptr;
  platform::Label* staScores2 = nullptr;
  platform::CheckBox* chkQuestions = nullptr;
  platform::Label* lbl1 = nullptr;
  platform::PushButton* cmdReLoad = nullptr;
  platform::Label* lbl5 = nullptr;
  platform::PushButton* cmdPrint = nullptr;
  platform::Label* txtChk = nullptr;
  platform::PopupMenu* cmbSkin = nullptr;
  platform::TextField* txtSkin1 = nullptr;
  platform::TextField* txtSkin = nullptr;
  platform::TextField* txtQNUMLook = nullptr;
  platform::TextField* txtTC = nullptr;
  platform::TextField* txtDate = nullptr;
  platform::TextField* txtIncorrect = nullptr;
  platform::GroupBox* GroupBox2 = nullptr;
  platform::PushButton* cmdTerms = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::GroupBox* GroupBox3 = nullptr;
  platform::PushButton* PushButton1 = nullptr;
  platform::PushButton* cmdLoadChapter = nullptr;
  platform::PushButton* cmdLoadAll = nullptr;
  platform::PushButton* PushButton2 = nullptr;
  platform::GroupBox* GroupBox4 = nullptr;
  platform::Label* lbl3 = nullptr;
  platform::ListBox* List2 = nullptr;
  platform::GroupBox* GroupBox5 = nullptr;
  platform::TextField* txtChapter = nullptr;
  platform::Label* lblChapter = nullptr;
  platform::ListBox* List1 = nullptr;
  platform::Label* Reset = nullptr;
  platform::Label* txtLastScore = nullptr;
  platform::Label* lblScore = nullptr;
  platform::Label* lblPercent = nullptr;
  platform::TextField* txtK = nullptr;
  platform::PushButton* cmdGet = nullptr;
  platform::TextField* txtCount = nullptr;
  platform::TextField* txtTime2 = nullptr;
  platform::TextField* txtScore = nullptr;
  platform::TextField* txtQuestion = nullptr;
  platform::TextField* txtUser = nullptr;
  platform::Label* StaticText2 = nullptr;
  platform::TextField* txtTime = nullptr;
  platform::Label* StaticText3 = nullptr;
  platform::TextField* txtChapterLook = nullptr;
  platform::Label* StaticText4 = nullptr;
  platform::TextField* txtCC = nullptr;
  platform::Label* StaticText5 = nullptr;
  platform::TextField* txtXX = nullptr;
  platform::TextField* txtCorrect = nullptr;
  platform::TextField* txtCheck = nullptr;
  platform::TextField* txtUn = nullptr;
  platform::PushButton* cmdReview = nullptr;
  platform::PushButton* cmdFindNew = nullptr;
  platform::GroupBox* grpDrillforge = nullptr;
  platform::PushButton* cmdCancel = nullptr;
  platform::PushButton* cmdCopy = nullptr;
  platform::PushButton* cmdMerge = nullptr;
  platform::PushButton* cmdRename = nullptr;
  platform::PushButton* cmdSave = nullptr;
  platform::PushButton* cmdNew = nullptr;
  platform::Label* lbl4 = nullptr;
  platform::Label* lblSelect = nullptr;
  platform::Label* lblSource = nullptr;
  platform::TextField* txtNewChapter = nullptr;
  platform::Label* lblDes = nullptr;
  platform::TextField* txtRename = nullptr;
  platform::PushButton* cmdDelete = nullptr;
  platform::PushButton* cmdInput = nullptr;
  platform::TextField* txtDetect = nullptr;
  platform::TextField* txtWz = nullptr;
  platform::Timer* Timer2 = nullptr;
  platform::PushButton* cmdMistakes = nullptr;
  platform::PushButton* cmdChange = nullptr;
  platform::PushButton* cmdScene = nullptr;
  platform::PushButton* cmdSkill = nullptr;
  platform::PushButton* cmdNR = nullptr;

  // ===== control event handlers =========================================
  // launching (Launching.cpp)
  void cmdReset_Action();
  void cmdReport2_Action();
  void cmdReLoad_Action();
  void cmdPrint_Action();
  void cmdTerms_Action();
  void cmdExit_Action();
  void PushButton1_Action();
  void cmdLoadChapter_Action();
  void cmdLoadAll_Action();
  void PushButton2_Action();
  void List2_DoubleClick();
  void List1_DoubleClick();
  void cmdReview_Action();
  void cmdFindNew_Action();
  void cmdMistakes_Action();
  void cmdChange_Action();
  void cmdScene_Action();
  void cmdSkill_Action();
  void cmdNR_Action();
  // skins (Skins.cpp)
  void cmbSkin_Change();
  // statistics and selection (Statistics.cpp)
  void List2_Open();
  void List1_Change();
  void List1_MouseEnter();
  bool Reset_KeyDown(const QString& key);
  bool Reset_MouseDown(int x, int y);
  void cmdGet_Action();
  // list painting (Painting.cpp)
  bool List2_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
  bool List2_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
  bool List1_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
  bool List1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
  // chapter management (ChapterManagement.cpp)
  void cmdCancel_Action();
  void cmdCopy_Action();
  void cmdMerge_Action();
  void cmdRename_Action();
  void cmdSave_Action();
  void cmdNew_Action();
  void cmdDelete_Action();
  void cmdInput_Action();
  // opening (Opening.cpp)
  void Timer2_Action();

  // ===== menu items of the window's menu bar ============================
  QAction* mnuHelp() const;
  QAction* HelpAboutMorrowline() const;
  QAction* UntitledSeparator() const;
  QAction* HelpAccessInstructionVideos() const;
  QAction* Help_User_Guide() const;
  QAction* AccessC() const;
  QAction* OptionsMenu() const;
  QAction* UntitledSeparator1() const;
  QAction* Options_Upgrade() const;
  QAction* mnuNormal() const;
  QAction* mnuMax() const;
  QAction* FileMenu() const;
  QAction* FileEnd() const;
  QAction* FileQuit() const;

  // ===== window events ==================================================
  void Event_Open() override;
  void Event_Paint(QPainter& g) override;
  void Event_Resized() override;
  void Event_Resizing() override;

  // ===== menu commands (MenuCommands.cpp) ===============================
  bool _Quit_Action();
  bool _AboutC_Action();
  bool _AccessC_Action();
  bool _ClearClearChpterScoreMemory_Action();
  bool _HelpAccessInstructionVideos_Action();
  bool _Help_User_Guide_Action();
  bool _mnuMax_Action();
  bool _mnuNormal_Action();
  bool _FileQuit_Action();
  bool _FileEnd_Action();
  bool _HelpAboutMorrowline_Action();
  bool _Options_Upgrade_Action();

  // ===== methods ========================================================
  // Ends the program (the quit commands and Exit).
  void endProgram();
  void GetScore();
  void CallWhite();
  void CallBlack();
  void CallGray();
  void CallMessage();
  void LoadList();
  // Looks the destination up into txtCheck; false (said once) when the
  // chapters could not be read, so no missing chapter is invented.
  bool CheckList();
  void CallCopy();
  void CallMixColors();
  // Stores txtLastScore as the best score of the chapter in txtK; false
  // (said) when it could not be stored.
  bool SaveLastScore();
  void GetLastScore();
  // The chapter's row of Chapters, whose Line is its best score (no row for
  // the whole bank); a failed read is said once.
  static app::RecordSet chapterRow(app::Connection& db, const QString& chapter);
  void CallSettings2();

  // The whole bank's question count as the last statistics counted it; -1
  // when they could not be read.
  int bankTotal() const { return bankTotal_; }

  // The addresses the Help menu opens.
  static const QString kWebSite;
  static const QString kUserGuide;
  static const QString kInstructionVideos;

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;

 private:
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  // Shows the chapter key in txtK as the chosen chapter: its row of List1
  // highlighted (no row for the whole bank or a chapter not listed), the
  // chapter-management source and the buttons that act on the choice set to
  // match. Runs no change handler.
  void showSelection();
  // Fills the last-session fields and panel from the settings row; false,
  // said once, with the fields emptied, when it cannot be read.
  bool readLastTest();
  // Applies the named skin as the window does when it opens.
  void applyOpeningSkin(const QString& skin);
  // Enters Rename, Merge or Copy mode.
  void enterMode(const QString& mode);
  // Asks whether to create the destination that no chapter is named.
  bool askToCreateDestination();
  // Creates the missing destination and reruns the mode's Commit.
  void createDestination(platform::PushButton* modeButton);
  void commitRename();
  void commitMerge();
  // Stores the window-size mode and applies it.
  void setWindowMode(const QString& mode);
  // Runs fn in one transaction on QV2D; on failure shows what was not done.
  bool runChange(const std::function<bool()>& fn, const QString& failure);

  int bankTotal_ = 0;
  bool lastTestRead_ = false;  // the last-session fields hold the stored last test
  bool saved_ = false;     // the last Save stored its chapter
  bool moved_ = false;     // the last Commit moved or copied the questions
  bool creating_ = false;  // a missing destination is being created
};
