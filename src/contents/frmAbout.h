#pragma once
// The about box: the about picture, the product name and version, the
// maker's notices and the build date, and "OK", which closes it. A modeless
// dialog of fixed size; Return and Escape do not close it.
#include "platform/WindowBuilder.h"

class frmAbout : public platform::Window, public platform::SingleInstance<frmAbout> {
  Q_OBJECT
 public:
  platform::Canvas* Canvas1 = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::Label* StaticText1 = nullptr;
  platform::Label* StaticText2 = nullptr;
  platform::Label* StaticText3 = nullptr;
  platform::Label* StaticText4 = nullptr;
  platform::Label* StaticText5 = nullptr;
  platform::Label* StaticText6 = nullptr;
  platform::Label* StaticText7 = nullptr;

  void cmdExit_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void _CreateControls0();
};
