#pragma once
// Stand-in for the table of contents until the real window lands: it opens
// its database connection like the real one and holds the hand-over fields
// the other windows read.
#include <memory>

#include "app/Database.h"
#include "platform/WindowBuilder.h"

class frmContents : public platform::ElasticWindow, public platform::SingleInstance<frmContents> {
  Q_OBJECT
 public:
  frmContents();

  std::shared_ptr<app::Connection> QV2D;

  platform::Label* lblTitle = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::TextField* txtK = nullptr;
  platform::TextField* txtSkin = nullptr;
  platform::TextField* txtDetect = nullptr;
  platform::TextField* txtChapter = nullptr;
  platform::Label* txtLastScore = nullptr;
  platform::PushButton* cmdGet = nullptr;

  // Recomputes the statistics of the selection (the stand-in shows none).
  void cmdGet_Action();
  // Reloads the last session from the settings row; its chapter key becomes
  // the selection.
  void GetScore();
  // Stores txtLastScore as the best score of the chapter named by txtK.
  void SaveLastScore();

  void cmdExit_Action();
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
};
