#pragma once
// The quiz window: one question at a time with its choices, the score and
// memory panels, the status bar, the overlay panels and the hidden work
// fields through which the other windows hand it state. Declared here; its
// controls are built from the tables in frmMain_controls*.cpp, its behaviour
// lives in src/quiz/session, src/quiz/editing and src/quiz/memory.
#include <QPointer>
#include <memory>

#include "app/Database.h"
#include "platform/WindowBuilder.h"

class frmMain : public platform::ElasticWindow, public platform::SingleInstance<frmMain> {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // ===== properties =====================================================

  // ===== controls 1-150 =================================================

  // ===== controls 151-218 ===============================================

  // ===== handlers of controls 1-150 =====================================

  // ===== handlers of controls 151-218 ===================================

  // ===== menu items and menu commands ===================================

  // ===== window events and methods =====================================

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
};
