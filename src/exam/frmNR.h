#pragma once
// The exam launcher: the six categories of the practice exam (chapters with
// fixed names), the best score stored for each, the average of the five
// single categories and the total average with the whole test, the spoken
// about text, and the launch of the quiz window on the chosen category.
// It writes nothing into the database: the quiz window stores a better run
// through the table of contents when it is left.
//
// Its controls are declared in frmNR_controls.cpp, its behaviour in frmNR.cpp.
#include <memory>

#include "data/Database.h"
#include "platform/WindowBuilder.h"

class frmNR : public platform::Window, public platform::SingleInstance<frmNR> {
  Q_OBJECT
 public:
  frmNR();

  // ===== properties =====================================================
  std::shared_ptr<app::Connection> QV2D;  // opened by the first recount, kept
  app::RecordSet rs;                      // the latest lookup of the categories' chapters

  // ===== controls, in creation order ====================================
  platform::ListBox* List1 = nullptr;
  platform::TextField* txtChapter = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::Label* StaticText1 = nullptr;
  platform::Label* StaticText2 = nullptr;
  platform::Label* txtAir = nullptr;
  platform::Label* txtHeart = nullptr;
  platform::Label* txtMed = nullptr;
  platform::Label* txtEMS = nullptr;
  platform::TextField* txt1 = nullptr;
  platform::TextField* txt2 = nullptr;
  platform::TextField* txt4 = nullptr;
  platform::TextField* txt5 = nullptr;
  platform::Label* StaticText8 = nullptr;
  platform::TextField* txt3 = nullptr;
  platform::Label* txtTra = nullptr;
  platform::Label* txtAverage = nullptr;
  platform::Line* Line1 = nullptr;
  platform::TextField* txtScore = nullptr;
  platform::PushButton* cmdLaunch = nullptr;
  platform::TextArea* txtRead = nullptr;
  platform::PushButton* cmdRead = nullptr;
  platform::Label* txtAll = nullptr;
  platform::TextField* txtScore1 = nullptr;
  platform::Label* txtAll1 = nullptr;
  platform::TextField* txtTotal = nullptr;
  platform::Line* Line2 = nullptr;

  // ===== control event handlers =========================================
  void List1_DoubleClick();
  void List1_Change();
  void cmdExit_Action();
  void cmdLaunch_Action();
  void cmdRead_Action();

  // ===== window events ==================================================
  void Event_Open() override;

  // ===== methods ========================================================
  // The recount: each category's stored best score and the two averages.
  void GetScore();

  // The about text, paragraphs separated by an empty line (carriage returns).
  static const QString kAboutText;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  // The category's label and score field, in the order of the list.
  struct Category {
    platform::Label* label;
    platform::TextField* score;
  };
  QList<Category> categories() const;
  // Looks the six categories up in Chapters (into rs) and shows each one's
  // stored best score, empty when it has none or no chapter bears its name.
  // A failed select says so once, empties the score fields and averages and
  // returns false.
  bool readScores();
  // GetScore, telling whether the scores could be read.
  bool recount();
  // Launches the quiz window on the chosen category.
  void launch();
};
