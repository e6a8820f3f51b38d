/*
 * Painting helpers that the looks build their scenes from. Helpers taking a QPainter draw through
 * the caller's painter, and those that change pen, brush or render hints save and restore its
 * state around the drawing. addGrain and fillPlasma rewrite pixels through scanlines read as QRgb,
 * so they need a 32-bit image. addLinen and wash open a painter of their own. Each random helper
 * seeds its own QRandomGenerator from the seed it is given, so a given seed yields the same
 * picture on every run.
 */
#include "Patterns.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace artgen {

// The size is set in pixels rather than points, so text scales with the picture and not with the
// screen's resolution.
QFont artFont(const char* family, int pixels, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setStretch(QFont::Unstretched);
  return f;
}

// Stops are spread evenly from the top edge to the bottom edge: three stops land at 0, 0.5 and 1,
// and a single stop at 0 fills the rectangle with that colour.
void fillVertical(QPainter& p, const QRect& r, std::initializer_list<QColor> stops) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  const int n = int(stops.size());
  int i = 0;
  for (const QColor& c : stops) g.setColorAt(n > 1 ? qreal(i++) / (n - 1) : 0.0, c);
  p.fillRect(r, g);
}

// Adds one offset d, uniform in −strength..strength, to all three channels of each pixel, clamped
// to 0–255; strength 6 gives 13 possible offsets. The generator is created from the seed on each
// call, so the same seed repeats the same grain.
void addGrain(QImage& img, int strength, quint32 seed) {
  QRandomGenerator rng(seed);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int d = rng.bounded(2 * strength + 1) - strength;
      const QRgb c = line[x];
      line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255),
                     qBound(0, qBlue(c) + d, 255));
    }
  }
}

void drawWaves(QPainter& p, const QRect& r, int top, int bottom, const QColor& c, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Lines get further apart with depth: 6 px at the top, 16 px by 120 px below it. Pen width,
  // amplitude and wavelength grow the same way, so nearer waves look larger.
  for (int y = top; y < bottom; y += 6 + (y - top) / 12) {
    QColor line = c;
    // Each line's alpha is 60–139, and each line gets a random phase so the lines do not align.
    line.setAlpha(60 + rng.bounded(80));
    p.setPen(QPen(line, 1.0 + (y - top) / 60.0));
    QPainterPath path;
    const qreal phase = rng.generateDouble() * 6.28;
    const qreal amp = 1.0 + (y - top) / 40.0;
    path.moveTo(r.left(), y);
    // Samples the wave every 8 px along the line.
    for (int x = r.left(); x <= r.right(); x += 8)
      path.lineTo(x, y + amp * std::sin(x / (30.0 + (y - top) / 3.0) + phase));
    p.drawPath(path);
  }
  p.restore();
}

void drawSurf(QPainter& p, const QRect& r, int top, int bottom, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Rows start 18 px apart, and the gap widens by a fifth of the depth below top.
  for (int y = top; y < bottom; y += 18 + (y - top) / 5) {
    QPainterPath crest;
    const qreal phase = rng.generateDouble() * 6.28;
    const qreal h = 4 + (y - top) / 10.0;
    crest.moveTo(r.left(), y);
    for (int x = r.left(); x <= r.right(); x += 6)
      crest.lineTo(x, y - h * std::pow(std::fabs(std::sin(x / 90.0 + phase)), 3));
    crest.lineTo(r.right(), y + h);
    crest.lineTo(r.left(), y + h);
    crest.closeSubpath();
    p.fillPath(crest, QColor(255, 255, 255, 70 + rng.bounded(60)));
  }
  p.restore();
}

void drawStars(QPainter& p, const QRect& r, int bottom, int count, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const qreal x = r.left() + rng.generateDouble() * r.width();
    const qreal y = r.top() + rng.generateDouble() * (bottom - r.top());
    // The fourth power of a uniform number keeps most stars near the 0.4 px minimum, with a few
    // reaching 2.6 px.
    const qreal size = 0.4 + std::pow(rng.generateDouble(), 4) * 2.2;
    // Colours run from white to faintly warm (blue 235–254), with alpha 120–254.
    p.setBrush(QColor(255, 255, 235 + rng.bounded(20), 120 + rng.bounded(135)));
    p.drawEllipse(QPointF(x, y), size, size);
  }
  p.restore();
}

void drawHills(QPainter& p, const QRect& r, std::initializer_list<QColor> layers, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const int n = int(layers.size());
  int i = 0;
  for (const QColor& c : layers) {
    // Layer bases run from 45% to 85% of the height in the order given, so later layers sit nearer
    // and cover earlier ones. qMax keeps the divisor at least 1 when only one colour is given.
    const qreal base = r.top() + r.height() * (0.45 + 0.4 * i / qMax(1, n - 1));
    const qreal phase = rng.generateDouble() * 6.28;
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom() + 1);
    // The outline starts and ends just below the bottom edge and samples past the right edge, so
    // each hill closes below the picture with no gap at either side.
    for (int x = r.left(); x <= r.right() + 10; x += 10)
      hill.lineTo(x, base - r.height() * 0.08 *
                               (std::sin(x / (220.0 - 30 * i) + phase) +
                                0.5 * std::sin(x / 71.0 + 2 * phase)));
    hill.lineTo(r.right() + 1, r.bottom() + 1);
    hill.closeSubpath();
    p.fillPath(hill, c);
    ++i;
  }
  p.restore();
}

void drawDunes(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Five dunes with bases from 35% to 91% of the height, each painted over the one before.
  for (int i = 0; i < 5; ++i) {
    const qreal base = r.top() + r.height() * (0.35 + 0.14 * i);
    const qreal phase = rng.generateDouble() * 6.28;
    QPainterPath dune;
    dune.moveTo(r.left(), r.bottom() + 1);
    for (int x = r.left(); x <= r.right() + 8; x += 8)
      dune.lineTo(x, base - r.height() * 0.06 * std::sin(x / (300.0 - 40 * i) + phase));
    dune.lineTo(r.right() + 1, r.bottom() + 1);
    dune.closeSubpath();
    // The gradient runs from the crest down 20% of the height; nearer dunes are lighter at the top
    // and darker at the bottom.
    QLinearGradient g(0, base - r.height() * 0.06, 0, base + r.height() * 0.2);
    g.setColorAt(0, light.lighter(100 + 4 * i));
    g.setColorAt(1, dark.darker(100 + 6 * i));
    p.fillPath(dune, g);
  }
  p.restore();
}

void drawFlames(QPainter& p, const QRect& r, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colours[] = {QColor(150, 10, 0, 150), QColor(220, 50, 0, 140),
                            QColor(255, 120, 0, 120), QColor(255, 210, 60, 100)};
  // Four layers of 14 tongues each; later layers are narrower, shorter and yellower, and are drawn
  // over the red ones.
  for (int layer = 0; layer < 4; ++layer) {
    for (int k = 0; k < 14; ++k) {
      const qreal cx = r.left() + rng.generateDouble() * r.width();
      const qreal w = r.width() * (0.05 + rng.generateDouble() * 0.08) * (1.0 - layer * 0.15);
      const qreal h = r.height() * (0.45 + rng.generateDouble() * 0.45) * (1.0 - layer * 0.18);
      const qreal lean = (rng.generateDouble() - 0.5) * w * 1.5;
      QPainterPath tongue;
      // Each tongue rises from just below the bottom edge by two cubic curves to a tip that lean
      // shifts sideways by up to 0.75 of its half-width w.
      tongue.moveTo(cx - w, r.bottom() + 1);
      tongue.cubicTo(cx - w, r.bottom() - h * 0.5, cx + lean - w * 0.3, r.bottom() - h * 0.7,
                     cx + lean, r.bottom() - h);
      tongue.cubicTo(cx + lean + w * 0.3, r.bottom() - h * 0.7, cx + w, r.bottom() - h * 0.5,
                     cx + w, r.bottom() + 1);
      tongue.closeSubpath();
      p.fillPath(tongue, colours[layer]);
    }
  }
  p.restore();
}

void addLinen(QImage& img, const QColor& thread) {
  QPainter p(&img);
  // Horizontal threads fall on every second row, and every third of them is stronger (alpha 55
  // against 25). Vertical threads use a darker thread colour, with every fourth one stronger. The
  // painter ends when p goes out of scope.
  for (int y = 0; y < img.height(); y += 2) {
    QColor c = thread;
    c.setAlpha(((y / 2) % 3 == 0) ? 55 : 25);
    p.setPen(c);
    p.drawLine(0, y, img.width(), y);
  }
  for (int x = 0; x < img.width(); x += 2) {
    QColor c = thread.darker(130);
    c.setAlpha(((x / 2) % 4 == 0) ? 45 : 20);
    p.setPen(c);
    p.drawLine(x, 0, x, img.height());
  }
}

void fillPlasma(QImage& img, const QColor& a, const QColor& b, const QColor& c) {
  const int w = img.width(), h = img.height();
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // The sum of four sines lies in −4..4; t maps it to 0..1.
      const double v = std::sin(x / 97.0) + std::sin(y / 61.0) + std::sin((x + y) / 143.0) +
                       std::sin(std::hypot(x - w * 0.6, y - h * 0.4) / 53.0);
      const double t = (v + 4.0) / 8.0;  // 0..1
      // u swings through one and a half cycles as t goes from 0 to 1. The lower half of t blends a
      // toward b by u, and the upper half blends b toward c.
      const double u = 0.5 + 0.5 * std::sin(t * 6.2832 * 1.5);
      const QColor& from = t < 0.5 ? a : b;
      const QColor& to = t < 0.5 ? b : c;
      line[x] = qRgb(int(from.red() + (to.red() - from.red()) * u),
                     int(from.green() + (to.green() - from.green()) * u),
                     int(from.blue() + (to.blue() - from.blue()) * u));
    }
  }
}

void drawBokeh(QPainter& p, const QRect& r, const QColor& c, int count, quint32 seed) {
  QRandomGenerator rng(seed);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(r.left() + rng.generateDouble() * r.width(),
                     r.top() + rng.generateDouble() * r.height());
    // Radii are 3–12% of the height. Each disc keeps a flat inner alpha of 40–89 out to 80% of its
    // radius, then fades to transparent at the edge.
    const qreal radius = r.height() * (0.03 + rng.generateDouble() * 0.09);
    QRadialGradient g(at, radius);
    QColor inner = c, outer = c;
    inner.setAlpha(40 + rng.bounded(50));
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(0.8, inner);
    g.setColorAt(1, outer);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
  }
  p.restore();
}

void drawPinstripes(QPainter& p, const QRect& r, const QColor& c) {
  p.save();
  p.setPen(c);
  // One line every 4 px, starting at the top edge.
  for (int y = r.top(); y <= r.bottom(); y += 4) p.drawLine(r.left(), y, r.right(), y);
  p.restore();
}

void drawSun(QPainter& p, QPointF centre, qreal radius, const QColor& c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The glow reaches four times the disc's radius, fading from alpha 150 to transparent; the disc
  // itself is a lighter copy of the colour.
  QRadialGradient glow(centre, radius * 4);
  QColor g0 = c, g1 = c;
  g0.setAlpha(150);
  g1.setAlpha(0);
  glow.setColorAt(0, g0);
  glow.setColorAt(1, g1);
  p.setBrush(glow);
  p.drawEllipse(centre, radius * 4, radius * 4);
  p.setBrush(c.lighter(130));
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// Lays white at the given alpha over the whole image with the painter's default source-over blend.
// Alpha 0 leaves the image as is, 60 mixes in about 24% white and 110 about 43%.
void wash(QImage& img, int alpha) {
  QPainter p(&img);
  p.fillRect(img.rect(), QColor(255, 255, 255, alpha));
}

}  // namespace artgen
