/*
 * Finds a window's labels whose text cannot be read, among those in its control order that are
 * visible, sized and carry non-blank text. Fit is measured with the label's font in room unbounded
 * in height; contrast compares the text colour with each pixel under the drawn text, in one grab
 * of the content area taken with those labels hidden.
 */
#include "support/Legibility.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/Window.h"

namespace testsupport {

namespace {

// A 0 to 255 channel as linear light from 0 to 1: up to about 10 of 255 it scales straight down,
// above that it follows the 2.4 power curve.
double channel(int c) {
  const double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The labels shown now with a text.
QList<platform::Label*> shownLabels(platform::Window* w) {
  QList<platform::Label*> out;
  for (QObject* o : w->controlsInOrder())
    if (auto* l = qobject_cast<platform::Label*>(o))
      if (l->isVisibleTo(w) && !l->text().trimmed().isEmpty() && !l->size().isEmpty()) out.append(l);
  return out;
}

int flagsOf(const platform::Label* l) {
  return int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// Where the label's text is drawn, in the content area's coordinates.
QRect textArea(platform::Window* w, platform::Label* l) {
  const QRect box = l->contentsRect();
  const QRect text = QFontMetrics(l->font()).boundingRect(box, flagsOf(l), l->QLabel::text());
  return text.intersected(box).translated(l->mapTo(w->content(), QPoint(0, 0)));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The 0.05 keeps a black divisor above zero: white on black gives 1.05 / 0.05 = 21, equal
  // colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList unfitLabels(platform::Window* w) {
  QStringList out;
  for (platform::Label* l : shownLabels(w)) {
    const QRect box = l->contentsRect();
    const QFontMetrics m(l->font());
    // Unbounded in height (and in width for one-line labels): the room the
    // text takes when nothing cuts it.
    const QRect room(box.topLeft(), QSize(l->wordWrap() ? box.width() : 100000, 100000));
    // Only the wrap flag stays, so the box gives the size the text needs rather than a place
    // aligned in the room.
    const QRect need = m.boundingRect(room, flagsOf(l) & ~int(Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask),
                                      l->QLabel::text());
    if (need.width() > box.width() || need.height() > box.height())
      out << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                 .arg(l->objectName(), l->QLabel::text())
                 .arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
  }
  return out;
}

QStringList unreadableLabels(platform::Window* w, double minRatio) {
  const QList<platform::Label*> labels = shownLabels(w);
  for (platform::Label* l : labels) l->hide();
  const QImage picture = w->content()->grab().toImage();
  for (platform::Label* l : labels) l->show();
  QStringList out;
  for (platform::Label* l : labels) {
    const QRect area = textArea(w, l).intersected(picture.rect());
    if (area.isEmpty()) continue;
    const QColor ink = l->textColor();
    QList<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        ratios << contrastRatio(ink, picture.pixelColor(x, y));
    std::sort(ratios.begin(), ratios.end());
    // The 5th percentile: of 200 pixels it takes index 10, so the 10 worst may fall short; a
    // non-empty area keeps the index in range.
    const double ratio = ratios.at(int(ratios.size() * 5 / 100));
    if (ratio < minRatio)
      out << QStringLiteral("%1 \"%2\" %3 on the picture: %4")
                 .arg(l->objectName(), l->QLabel::text().left(30), ink.name())
                 .arg(ratio, 0, 'f', 2);
  }
  return out;
}

}  // namespace testsupport
