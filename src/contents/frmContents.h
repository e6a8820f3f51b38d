#pragma once
// Stand-in for the table of contents until its window is merged: only the
// hand-over fields that the quiz window reads and writes.
#include "platform/WindowBuilder.h"

class frmContents : public platform::ElasticWindow, public platform::SingleInstance<frmContents> {
  Q_OBJECT
 public:
  frmContents();
  platform::TextField* txtSkin = nullptr;
  platform::TextField* txtChapter = nullptr;
  platform::Label* txtLastScore = nullptr;
  platform::TextField* txtK = nullptr;
  platform::TextField* txtQuestion = nullptr;
  platform::TextField* txtDetect = nullptr;

 protected:
  void Layout() override;
  void CreateControls() override;
};
