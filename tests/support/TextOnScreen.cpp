/*
 * Looks for a given text in a screenshot. It renders the text in black, collects its dark pixels
 * as a mask, then slides that mask over the band to find a place where nearly all of them match
 * the ink.
 */
#include "TextOnScreen.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>

namespace testsupport {

namespace {
bool dark(const QColor& c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }
bool near(const QColor& c, const QColor& ink) {
  return qAbs(c.red() - ink.red()) < 110 && qAbs(c.green() - ink.green()) < 110 &&
         qAbs(c.blue() - ink.blue()) < 110;
}
}  // namespace

bool showsTextAtStart(const QImage& shot, const QRect& band, const QString& text, const QFont& font,
                      const QColor& ink) {
  QImage drawn(QFontMetrics(font).horizontalAdvance(text) + 4, band.height(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter p(&drawn);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(drawn.rect(), Qt::AlignVCenter | Qt::AlignLeft, text);
  }
  QList<QPoint> glyph;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (dark(drawn.pixelColor(x, y))) glyph << QPoint(x, y);
  if (glyph.isEmpty()) return false;
  // Tries vertical offsets from -2 to 2 and horizontal ones from 0 to 12. A place matches when at
  // most one glyph pixel in twenty misses: of 200 pixels, 10 misses pass (200 ≤ 200) and 11 fail.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = 0; dx <= 12; ++dx) {
      qsizetype missing = 0;
      for (const QPoint& pt : glyph) {
        const QPoint at = band.topLeft() + pt + QPoint(dx, dy);
        // A pixel that falls outside the band counts as missing, so the text must fit inside it.
        missing += !band.contains(at) || !near(shot.pixelColor(at), ink);
      }
      if (missing * 20 <= glyph.size()) return true;
    }
  return false;
}

}  // namespace testsupport
