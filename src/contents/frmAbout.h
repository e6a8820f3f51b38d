#pragma once
// Stand-in for the about box until its window is merged.
#include "platform/WindowBuilder.h"

class frmAbout : public platform::Window, public platform::SingleInstance<frmAbout> {
  Q_OBJECT
 public:
  frmAbout() { setObjectName("frmAbout"); }
};
