#pragma once
// The vocabulary test builder: the one custom vocabulary test, table Vocab,
// which the printing centre prints. The left list holds every term of the
// library, the right list the test. A double-click on a term adds it to the
// test (asking first when the test already holds it), a double-click on an
// entry takes it out again, "Clear List" empties the test, "Help" speaks how
// it works (and "Stop" silences it), "Print" hands over to the printing
// centre. Every change is written to Vocab and committed at once, so nothing
// is saved on leaving. The test keeps the order in which its entries were
// added; the right list shows them sorted when the window opens, new entries
// at its end.
//
// Opened only by the terminology library's "Create Custom Test".
#include <memory>

#include "data/Database.h"
#include "platform/WindowBuilder.h"

class frmVocab : public platform::Window, public platform::SingleInstance<frmVocab> {
  Q_OBJECT
 public:
  frmVocab();

  // ===== properties =====================================================
  app::RecordSet rs;  // Terms at opening, then the last lookup in Vocab
  app::RecordSet cs;  // Vocab at opening, then the last lookup in Terms
  qint32 N = 0;       // the entry count computed by the last addition
  std::shared_ptr<app::Connection> QV2D;

  // ===== controls, in creation order ====================================
  platform::TextField* txtK = nullptr;
  platform::TextArea* txtDef1 = nullptr;
  platform::TextField* txtTerms2 = nullptr;
  platform::TextArea* txtDef2 = nullptr;
  platform::TextField* txtTerms1 = nullptr;
  platform::GroupBox* GroupBox1 = nullptr;
  platform::ListBox* List1 = nullptr;
  platform::PushButton* cmdClear = nullptr;
  platform::TextField* txtCountWords = nullptr;
  platform::Label* StaticText1 = nullptr;
  platform::PushButton* cmdPirint = nullptr;
  platform::ListBox* List2 = nullptr;
  platform::TextField* txtCount = nullptr;
  platform::Label* StaticText2 = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::Canvas* Canvas1 = nullptr;
  platform::PushButton* cmdHelp = nullptr;
  platform::Label* StaticText3 = nullptr;
  platform::Label* StaticText4 = nullptr;
  platform::TextField* txtCheck = nullptr;

  // ===== handlers =======================================================
  void List1_Open();
  void List1_DoubleClick();
  void List1_Change();
  void cmdClear_Action();
  void cmdPirint_Action();
  void List2_Change();
  void List2_DoubleClick();
  void cmdExit_Action();
  void cmdHelp_Action();
  void Event_Open() override;

  // Show: visible and in front.
  void Show();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  // Writes the entry count, starting from the number txtCount begins with.
  void addToCount(int change);
};
