#pragma once
// The attachment editor: gives the shown question of the quiz window a
// picture and a video (their plain file names, the files lying in the
// application's "Pictures" and "Video" folders), previews them and takes
// them away again. It writes through the quiz window's set and closes with
// the quiz window.
#include "platform/WindowBuilder.h"

class frmImage : public platform::Window, public platform::SingleInstance<frmImage> {
  Q_OBJECT
 public:
  frmImage();

  // The file chosen in the last open dialog (empty after a cancelled one).
  QString mFile;

  platform::Canvas* Canvas3 = nullptr;
  platform::TextField* txtImage = nullptr;
  platform::PushButton* cmdLoad = nullptr;
  platform::Canvas* Canvas1 = nullptr;
  platform::PushButton* cmdDelete = nullptr;
  platform::Label* StaticText1 = nullptr;
  platform::PushButton* cmdLoadVideo = nullptr;
  platform::TextField* txtVideo = nullptr;
  platform::Label* StaticText2 = nullptr;
  platform::MoviePlayer* mov1 = nullptr;
  platform::PushButton* cmdDeleteVideo = nullptr;
  platform::PushButton* cmdRead = nullptr;
  platform::PushButton* cmdExit = nullptr;

  void cmdLoad_Action();
  void cmdDelete_Action();
  void cmdLoadVideo_Action();
  void cmdDeleteVideo_Action();
  void cmdRead_Action();
  void cmdExit_Action();
  void Event_Open() override;

  // A picture or a video, as the buttons of one column handle it.
  struct Kind;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void preview(const Kind& kind, const QString& path);
  void load(const Kind& kind);
  void remove(const Kind& kind);
  bool store(const Kind& kind, const QString& name);
};
