#pragma once
// The narrative review window, "Vantrel Chapter Review": a review text per
// chapter, one row of table Recall each (Chapter the title, Time the text).
// It lists the titles in table order and shows, reads aloud, adds, changes and
// deletes entries on the shared design of the terminology library
// (terms::EntryBook).
//
// Recall's first row is also the table of contents' window-size store: it is
// listed and may be edited (its Count stays), but Delete refuses it, so the
// stored window mode is never lost. The table of contents hides itself when
// it opens this window; Exit and the close box both show it again.
#include "platform/WindowBuilder.h"
#include "terms/EntryBook.h"

class frmReview : public terms::EntryBook<platform::Window>,
                  public platform::SingleInstance<frmReview> {
  Q_OBJECT
 public:
  frmReview();

  // ===== its own controls ===============================================
  platform::Label* StaticText2 = nullptr;
  platform::Label* StaticText3 = nullptr;

  // ===== its own handlers ===============================================
  void cmdExit_Action();
  void Event_Close() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  // Delete refuses Recall's first row (the first row Delete would find for a
  // title that names it), and says so.
  bool mayDelete(const QString& title) override;
};
