#pragma once
// The terminology library: the glossary of table Terms, the one place that
// writes it. It lists every term sorted with their count, shows the chosen
// term and its definition (in two spell-checking areas and, in large type, in
// two labels over the lighthouse picture), finds a term typed into the search
// field at every key release, reads the term and definition aloud, and adds,
// changes and deletes terms behind the Lock/Unlock toggle (the shared design
// of EntryBook). "Create Custom Test" opens the vocabulary test builder.
//
// Opened by the "Terminology" buttons of the table of contents and of the
// quiz window (Show on the single instance); nothing is handed over.
#include "platform/WindowBuilder.h"
#include "terms/EntryBook.h"

class frmTerms : public terms::EntryBook<platform::ElasticWindow>,
                 public platform::SingleInstance<frmTerms> {
  Q_OBJECT
 public:
  frmTerms();

  // ===== its own controls ===============================================
  platform::Canvas* Canvas2 = nullptr;
  platform::PushButton* cmdCreate = nullptr;
  platform::TextField* txtSearch = nullptr;
  platform::Label* lblSearch = nullptr;

  // ===== its own handlers ===============================================
  void cmdExit_Action();
  void cmdCreate_Action();
  bool txtSearch_KeyUp(const QString& key);
  bool lblSearch_MouseDown(int x, int y);

 protected:
  void Layout() override;
  void CreateControls() override;
};
