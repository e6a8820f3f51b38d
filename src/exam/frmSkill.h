#pragma once
// The skill-sheet viewer. For now the window is its title and "Close"; the
// sheet list, the picture and printing come later.
#include "platform/StandInWindow.h"

class frmSkill : public platform::StandInWindow<frmSkill> {
  Q_OBJECT
 public:
  frmSkill();
};
