#pragma once
// The printing centre. For now the window is its title and "Close"; its
// settings and printouts come later. PrintAnswersAndNotes prints nothing yet.
#include "platform/StandInWindow.h"

class frmBuild : public platform::StandInWindow<frmBuild, platform::ElasticWindow> {
  Q_OBJECT
 public:
  frmBuild();
  void PrintAnswersAndNotes() {}
};
