#pragma once
// The skill sheets viewer: the titles of the sixteen skill sheets; choosing
// one shows its picture from the Pictures folder beside the application
// stretched over the canvas, and Print prints that picture on one page. A
// sheet whose picture cannot be read says so and cannot be printed.
// All its state lives in its controls; it touches no database table.
//
// Its controls are declared in frmSkill_controls.cpp, its behaviour in
// frmSkill.cpp.
#include <QImage>

#include "platform/WindowBuilder.h"

class frmSkill : public platform::Window, public platform::SingleInstance<frmSkill> {
  Q_OBJECT
 public:
  frmSkill();

  // ===== controls, in creation order ====================================
  platform::TextField* txtImage = nullptr;
  platform::Canvas* Canvas4 = nullptr;
  platform::TextField* txtTitle = nullptr;
  platform::ListBox* List1 = nullptr;
  platform::PushButton* PushButton1 = nullptr;
  platform::PushButton* cmdPrint = nullptr;

  // ===== control event handlers =========================================
  void List1_Change();
  void PushButton1_Action();
  void cmdPrint_Action();

  // ===== window events ==================================================
  void Event_Open() override;

  // The sheets in list order: title and picture file name.
  struct Sheet {
    const char* title;
    const char* file;
  };
  static const QList<Sheet>& sheets();

  // Where a sheet's picture is shown and where it is printed: the picture
  // stretched into kShown on the canvas; on the page, the whole picture
  // scaled to fit inside margins of kPrintMargin points, aspect kept, centred.
  static constexpr QRect kShown{0, 0, 400, 500};
  static constexpr int kPrintMargin = 36;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  // The picture named by txtImage, read afresh from the Pictures folder;
  // null when the file is missing, is no picture or the name is not plain.
  QImage sheetPicture() const;
  // Why the chosen sheet is not shown or printed.
  QString unreadable() const;
};
