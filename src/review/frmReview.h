#pragma once
// The narrative review window. The table of contents hides itself when it
// opens this window, so closing it, by "Close" or by the close box, shows the
// table of contents again. For now the window is its title and "Close"; the
// review entries come later.
#include "platform/StandInWindow.h"

class frmReview : public platform::StandInWindow<frmReview> {
  Q_OBJECT
 public:
  frmReview();
  void Event_Close() override;
};
