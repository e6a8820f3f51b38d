// A label shown line by line: each row on a line of its own, cut with an
// ellipsis where it is wider than its room; and a label whose text begins
// with a name, cut so that the rest of its first line stays beside it.
// Either is laid out left to right, whatever script a row or the name is
// written in: each stands in its own directional isolate, so it reads in its
// own direction inside its box and turns no other text around.
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Isolated.h"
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

// Row i on the i-th line of the box, on the line's own baseline whatever
// fonts its letters need (a taller script moves no row): the line's
// direction is left to right and the row is an isolate of its own.
void Label::paintRows() {
  QPainter p(this);
  drawFrame(&p);
  p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
  const QRect box = contentsRect();
  const QFontMetrics metrics(font());
  const int line = std::max(1, metrics.lineSpacing());
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  const QStringList rows = QLabel::text().split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < rows.size(); ++i) {
    QTextLayout layout(isolated(rows[i]), font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    row.setLineWidth(box.width());
    layout.endLayout();
    layout.draw(&p, QPointF(box.left(), box.top() + int(i) * line + metrics.ascent() - row.ascent()));
  }
}

void Label::setNamedText(const QString& name, const QString& rest) {
  if (lineByLine_) return setText(name + rest);
  text_ = name + rest;
  named_ = true;
  name_ = name;
  rest_ = shownLines(rest);
  showNamed();
  fitText();
}

QString Label::quotedText() const {
  return named_ ? isolated(name_) + text_.mid(name_.size()) : text_;
}

// The name takes what the first line leaves beside the rest of that line. A
// left-to-right mark first makes the whole text left to right.
void Label::showNamed() {
  const QFontMetrics metrics(font());
  const int besides = metrics.horizontalAdvance(rest_.section(QLatin1Char('\n'), 0, 0));
  const int room = std::max(0, contentsRect().width() - 2 * margin() - besides - kGap);
  const QString name = metrics.elidedText(oneLine(name_, room), Qt::ElideRight, room);
  const QString shown = QChar(0x200E) + isolated(name) + rest_;
  if (shown != QLabel::text()) QLabel::setText(shown);
}

}  // namespace platform
