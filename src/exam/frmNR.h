#pragma once
// The exam launcher. For now the window is its title and "Close"; the
// categories, their high scores and the launch come later.
#include "platform/StandInWindow.h"

class frmNR : public platform::StandInWindow<frmNR> {
  Q_OBJECT
 public:
  frmNR();
};
