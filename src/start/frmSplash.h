#pragma once
// The first window: the splash picture, the start-up chime, and the hand-over
// to the table of contents by "Launch Program" or, after 15 seconds, by its
// timer. It also readies the spell checker the text areas use later.
#include "platform/WindowBuilder.h"

class frmSplash : public platform::Window, public platform::SingleInstance<frmSplash> {
  Q_OBJECT
 public:
  frmSplash();

  platform::PushButton* cmdLaunch = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::ImageWell* Canvas4 = nullptr;
  platform::Timer* Timer1 = nullptr;
  platform::MoviePlayer* MoviePlayer1 = nullptr;
  platform::Label* StaticText26 = nullptr;
  platform::Label* StaticText21 = nullptr;

  void cmdLaunch_Action();
  void cmdExit_Action();
  void Timer1_Action();
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  // True while the open handler or the launch runs: a message box they show
  // keeps events flowing, and the timer must not launch (or close the
  // window) underneath them.
  bool busy_ = false;
};
