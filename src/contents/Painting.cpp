// Painting: the skin's picture stretched over the whole window, and the rows
// of both lists in the skin's colours.
#include <QPainter>

#include "contents/Skins.h"
#include "contents/frmContents.h"

void frmContents::Event_Paint(QPainter& g) {
  const contents::Skin* skin = contents::findSkin(txtSkin->text());
  if (!skin) return;
  const QPixmap picture = platform::lookupPicture(skin->picture);
  if (picture.isNull()) return;
  // Stretched in both directions to the content area: nothing cropped, no margin.
  g.drawPixmap(QRect(QPoint(0, 0), contentSize()), picture, picture.rect());
}

void frmContents::Event_Resized() { content()->update(); }
void frmContents::Event_Resizing() { content()->update(); }

namespace {
// Fills the whole cell; true in every case, so the list draws no highlight of
// its own and the selected row shows by its colour alone.
bool paintRowBackground(QPainter& g, const QString& skinName, const platform::ListBox* list,
                        int row, const QRect& cell) {
  const contents::Skin* skin = contents::findSkin(skinName);
  if (skin && skin->rowBackgrounds) {
    const QColor c = row == list->listIndex() ? skin->selectedRow : skin->otherRows;
    g.setPen(c);
    g.fillRect(cell, c);
  }
  return true;
}
}  // namespace

bool frmContents::List1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell) {
  return paintRowBackground(g, txtSkin->text(), List1, row, cell);
}
bool frmContents::List2_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell) {
  return paintRowBackground(g, txtSkin->text(), List2, row, cell);
}

bool frmContents::List1_CellTextPaint(QPainter& g, int, int, const QRect&) {
  g.setPen(contents::listTextColor(txtSkin->text()));
  return false;
}
bool frmContents::List2_CellTextPaint(QPainter& g, int, int, const QRect&) {
  g.setPen(contents::listTextColor(txtSkin->text()));
  return false;
}
