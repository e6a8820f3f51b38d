#pragma once
// The chapter review reader, as far as the quiz window needs it: a window
// titled with the table of contents' chapter key. Its review text, reading
// aloud and printing come with the chapter review.
#include "platform/WindowBuilder.h"

class frmRead : public platform::Window, public platform::SingleInstance<frmRead> {
  Q_OBJECT
 public:
  frmRead();
  void Event_Open() override;
};
