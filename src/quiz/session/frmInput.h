#pragma once
// The count dialog: asks how many questions a random test should hold and
// hands the number to the quiz window, which builds the test of the current
// chapter (mode "1") or of the whole bank (mode "2").
#include <memory>

#include "data/Database.h"
#include "platform/WindowBuilder.h"

class frmInput : public platform::Window, public platform::SingleInstance<frmInput> {
  Q_OBJECT
 public:
  frmInput();

  std::shared_ptr<app::Connection> QV2D;

  platform::TextField* txtTrace = nullptr;  // which test "Ok" builds: "1" or "2"
  platform::PushButton* cmdOK = nullptr;
  platform::PushButton* cmdCancel = nullptr;
  platform::TextField* txtInput = nullptr;  // the count; Tab types a tab into it
  platform::Label* lblTitle = nullptr;

  void cmdOK_Action();
  void cmdCancel_Action();
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
};
