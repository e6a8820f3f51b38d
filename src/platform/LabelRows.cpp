// A label shown line by line: each row on a line of its own, cut with an
// ellipsis where it is wider than its room.
#include <QFontMetrics>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/OneLineRows.h"

namespace platform {

namespace {
// Room kept free between a cut row and the control beside it.
constexpr int kGap = 4;
}  // namespace

void Label::setRows(const QStringList& rows) {
  text_.clear();
  for (const QString& row : rows) text_ += row + QLatin1Char('\r');
  rows_ = rows;
  rows_ << QString();  // the line the last carriage return starts
  showRows();
}

void Label::showRows() {
  const QString shown = rowsShown();
  if (shown != QLabel::text()) QLabel::setText(shown);
}

// A row ends where the box ends or where another control of the same
// container that stands on the row's line begins, whichever comes first.
QString Label::rowsShown() const {
  const QRect box = contentsRect();
  const QFontMetrics metrics(font());
  const int line = std::max(1, metrics.lineSpacing());
  QStringList shown;
  for (qsizetype i = 0; i < rows_.size(); ++i) {
    const QRect band(mapToParent(QPoint(box.left(), box.top() + int(i) * line)), QSize(box.width(), line));
    int room = box.width();
    if (QWidget* container = parentWidget())
      for (QObject* child : container->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (!other || other == this || other->isWindow() || other->isHidden()) continue;
        const QRect at = other->geometry();
        if (at.intersects(band) && at.left() > band.left())
          room = std::min(room, at.left() - band.left() - kGap);
      }
    room = std::max(room, 0);
    shown << metrics.elidedText(oneLine(rows_[i], room), Qt::ElideRight, room);
  }
  return shown.join(QLatin1Char('\n'));
}

}  // namespace platform
