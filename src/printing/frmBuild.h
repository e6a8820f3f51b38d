#pragma once
// The printing centre, "Vantrel Printing Center": prints the quiz window's
// current question set as tests (with or without answers and notes), as
// question-and-correct-answer sheets, with the questions' pictures, as answer
// keys, answer sheets and correction keys and as flash cards; prints the term
// tables as vocabulary and jeopardy tests, a glossary and random terminology
// tests; and keeps the print settings (typeface, printer and screen font
// sizes, title and text colours) in the settings row.
//
// Other windows reach it through its single instance: the quiz window's and
// the vocabulary-test builder's Print buttons show it, the chapter review
// reader prints with printStyle() and has it print PrintAnswersAndNotes.
//
// Controls are declared in frmBuild_controls.cpp; the handlers live in one
// file per concern beside it; the printed page frame and the question-set walk
// that every printout shares are in PageFrame.h and QuestionSetWalk.h.
#include <functional>
#include <memory>

#include "data/Database.h"
#include "platform/WindowBuilder.h"
#include "printing/PageFrame.h"

class QCloseEvent;

namespace printing {
struct TermPrintout;
}

class frmBuild : public platform::ElasticWindow, public platform::SingleInstance<frmBuild> {
  Q_OBJECT
 public:
  frmBuild();
  ~frmBuild() override;

  // ===== properties =====================================================
  // The settings row after opening and after every store; the term rows
  // after a term printout.
  app::RecordSet rs;
  // The window's own connection to the question database.
  std::shared_ptr<app::Connection> QV2D;

  // ===== controls, in creation order ====================================
  // _CreateControls0: controls 1-30
  platform::GroupBox* GroupBox1 = nullptr;
  platform::OptionButton* optNoAnswers = nullptr;
  platform::OptionButton* optAnswers = nullptr;
  platform::OptionButton* optNotes = nullptr;
  platform::OptionButton* optNotesAnswers = nullptr;
  platform::PushButton* cmdAnswers = nullptr;
  platform::PushButton* cmdBuild = nullptr;
  platform::PushButton* cmdAnswerSheet = nullptr;
  platform::PushButton* cmdCorrection = nullptr;
  platform::Line* Line1 = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::PushButton* cmdPrintPictures = nullptr;
  platform::TextField* txtTerms = nullptr;
  platform::TextField* txtDef = nullptr;
  platform::TextField* txtN = nullptr;
  platform::TextField* txtP = nullptr;
  platform::GroupBox* GroupBox3 = nullptr;
  platform::PushButton* cmCustomTest = nullptr;
  platform::PushButton* cmdCustomJeopardy = nullptr;
  platform::PushButton* cmdGlossary = nullptr;
  platform::CheckBox* chkNumbered = nullptr;
  platform::PushButton* cmdTermTest = nullptr;
  platform::PushButton* cmdRanJep = nullptr;
  platform::TextField* txtRanTest = nullptr;
  platform::TextField* txtJep = nullptr;
  platform::Label* StaticText4 = nullptr;
  platform::Label* StaticText5 = nullptr;
  platform::GroupBox* GroupBox4 = nullptr;
  platform::PushButton* cmdFlash1 = nullptr;
  platform::PushButton* cmdFlash2 = nullptr;
  // _CreateControls1: controls 31-59
  platform::PushButton* cmdRead = nullptr;
  platform::GroupBox* GroupBox5 = nullptr;
  platform::GroupBox* GroupBox2 = nullptr;
  platform::OptionButton* optDefaultTitle = nullptr;
  platform::TextField* txtTestTitle = nullptr;
  platform::Label* StaticText1 = nullptr;
  platform::OptionButton* optCustomTitle = nullptr;
  platform::Rectangle* recTitleColor = nullptr;
  platform::Rectangle* recTextColor = nullptr;
  platform::PopupMenu* popFont = nullptr;
  platform::TextField* txtFont = nullptr;
  platform::PushButton* cmdRestore = nullptr;
  platform::TextField* txtFontSize = nullptr;
  platform::Label* StaticText2 = nullptr;
  platform::Label* StaticText3 = nullptr;
  platform::PushButton* cmdChange = nullptr;
  platform::Label* StaticText6 = nullptr;
  platform::Label* StaticText7 = nullptr;
  platform::Label* StaticText8 = nullptr;
  platform::TextField* txtPrintFont = nullptr;
  platform::Label* StaticText10 = nullptr;
  platform::TextField* txtCount = nullptr;
  platform::PushButton* cmdTitleColor = nullptr;
  platform::PushButton* cmdTextColor = nullptr;
  platform::PushButton* PushButton1 = nullptr;
  platform::Label* StaticText9 = nullptr;
  platform::Label* StaticText11 = nullptr;
  platform::Label* StaticText12 = nullptr;
  platform::Label* StaticText13 = nullptr;

  // ===== control event handlers =========================================
  // print options, Build Test and Exit (Opening.cpp)
  void optNoAnswers_Action();
  void optAnswers_Action();
  void optNotes_Action();
  void optNotesAnswers_Action();
  void cmdBuild_Action();
  void cmdExit_Action();
  // answer key and sheets (AnswerGrid.cpp)
  void cmdAnswers_Action();
  void cmdAnswerSheet_Action();
  void cmdCorrection_Action();
  // questions with images (QuestionPrintouts.cpp)
  void cmdPrintPictures_Action();
  // term printouts (TermPrintouts.cpp)
  void cmCustomTest_Action();
  void cmdCustomJeopardy_Action();
  void cmdGlossary_Action();
  void cmdTermTest_Action();
  void cmdRanJep_Action();
  // flash cards (FlashCards.cpp)
  void cmdFlash1_Action();
  void cmdFlash2_Action();
  void cmdRead_Action();
  // print settings (PrintSettings.cpp)
  void optDefaultTitle_Action();
  void optCustomTitle_Action();
  bool recTitleColor_MouseDown(int x, int y);
  bool recTextColor_KeyDown(const QString& key);
  bool recTextColor_MouseDown(int x, int y);
  void popFont_Open();
  void popFont_Change();
  void cmdRestore_Action();
  void txtFontSize_LostFocus();
  void cmdChange_Action();
  void cmdTitleColor_Action();
  void cmdTextColor_Action();
  // question and correct answer (QuestionPrintouts.cpp)
  void PushButton1_Action();

  // ===== window events ==================================================
  void Event_Open() override;
  void Event_Paint(QPainter& g) override;
  void Event_Resized() override;
  void Event_Resizing() override;

  // ===== methods ========================================================
  // The four test printouts (QuestionPrintouts.cpp).
  void PrintAnswersAndNotes();
  void PrintNotesNoAnswers();
  void PrintAnswers();
  void PrintQuestions();
  // A one-column answer sheet through the question-set walk (AnswerGrid.cpp).
  void AnswerSheet();

  // The print settings as the controls hold them now: test title (a
  // chapter's name by default, so in its own directional isolate), typeface,
  // body size (the printer font size; the default size when it is not above
  // 0), title and text colours. The chapter review reader prints with these.
  printing::PrintStyle printStyle() const;
  // True while a printout runs (further printouts, Exit and closing wait).
  bool isPrinting() const { return printing_; }

 protected:
  void Layout() override;
  void CreateControls() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void _CreateControls0();
  void _CreateControls1();

  // Runs one printout unless one is already running: while it runs, further
  // printouts, Exit and the close box are ignored.
  void runPrintout(const std::function<void()>& printout);
  // The four test printouts are one printout with two switches.
  void printTest(bool answers, bool notes, int titleY);
  // The answer grid: key, sheet or correction key.
  enum class Grid { Key, Sheet, Correction };
  void printGrid(Grid kind);
  void printFlashCards(bool backs);
  // The term printouts (a custom test, the glossary, the random tests).
  void printTerms(const printing::TermPrintout& member, const app::Params& params);
  void printRandomTerms(const printing::TermPrintout& member, platform::TextField* countField);
  // The stored print settings into the settings controls (PrintSettings.cpp).
  void loadSettings();
  // Enables the fields and commands that store the fields' texts, which may
  // only happen while the fields show stored settings.
  void showSettingsRead(bool read);
  // Writes the given columns of the settings row; false, and one message
  // naming what (e.g. "The typeface") was not saved, when not saved.
  bool storeSettings(const QString& what, const QList<QPair<QString, QString>>& values);
  // The settings row selected afresh into rs with its edit begun, and the
  // edit written and committed; each says what was not saved when it fails.
  bool beginSettingsEdit(const QString& what);
  bool endSettingsEdit(const QString& what);
  // False, after saying so, when the settings fields do not show stored
  // settings (they could not be read): storing them would write blanks.
  bool fieldsHoldStoredSettings(const QString& what);
  void chooseColor(platform::Rectangle* swatch, const QString& column, const QString& what);

  bool printing_ = false;
  // Whether the settings fields show the settings row as stored.
  bool settingsRead_ = false;
};
