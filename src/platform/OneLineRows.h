#pragma once
// A row of a list box is one line high, whatever its cells hold. A text of
// several lines shows on that one line, its line breaks as blanks, as much of
// it as the cell is wide; the row itself keeps the whole text.
#include <QStyledItemDelegate>

namespace platform {

// The beginning of a text as one line: each run of line breaks is one blank.
// Only as much of the text is looked at as a line of the given width in
// pixels could ever show; a text cut there ends in an ellipsis.
QString oneLine(const QString& text, int width);

// Lays out and draws the cells of a list box on one line each, so that the
// rows are one line high.
class OneLineRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace platform
