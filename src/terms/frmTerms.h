#pragma once
// The terminology library. For now the window is its title and "Close";
// the term list, search, reading aloud and editing come later.
#include "platform/StandInWindow.h"

class frmTerms : public platform::StandInWindow<frmTerms, platform::ElasticWindow> {
  Q_OBJECT
 public:
  frmTerms();
};
