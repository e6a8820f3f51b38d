#pragma once
// The 18 skins of the table of contents: each names a backdrop picture, the
// label scheme applied when the window opens with it and when it is picked in
// the popup, and the colours in which both lists paint their rows.
#include <QColor>
#include <QList>
#include <QString>

namespace contents {

enum class Scheme { White, Black, Mix };

struct Skin {
  QString name;
  QString picture;  // named application picture
  Scheme atOpening;
  Scheme whenPicked;
  bool rowBackgrounds;  // false: the lists paint no row background
  QColor selectedRow;
  QColor otherRows;
  QColor text;
};

// In popup order.
const QList<Skin>& skins();
// The skin of that name (case ignored, blanks count), or nothing.
const Skin* findSkin(const QString& name);
// The backdrop picture of the skin the bank at that path keeps for the table
// of contents, read without waiting on a lock; empty when it cannot be told.
// Safe on any thread.
QString openingBackdrop(const QString& bankPath);
// The text colour of the lists' rows for any text (white when it is no skin).
QColor listTextColor(const QString& name);

}  // namespace contents
