#pragma once
// The teach-text editor: edits the shown question's teach text and has the
// quiz window store it. It closes with the quiz window.
#include "platform/WindowBuilder.h"

class frmTeach : public platform::Window, public platform::SingleInstance<frmTeach> {
  Q_OBJECT
 public:
  frmTeach();

  platform::GroupBox* GroupBox1 = nullptr;
  platform::PushButton* cmdRead = nullptr;
  platform::PushButton* cmdSave = nullptr;
  platform::PushButton* cmdCancel = nullptr;
  platform::PushButton* cmdPaste = nullptr;
  platform::GroupBox* GroupBox2 = nullptr;
  platform::TextArea* txtTeach = nullptr;

  void cmdRead_Action();
  void cmdSave_Action();
  void cmdCancel_Action();
  void cmdPaste_Action();
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
};

namespace editors {
// Closes the window when the quiz window that is open now goes away.
void closeWithQuizWindow(platform::Window& editor);
}  // namespace editors
