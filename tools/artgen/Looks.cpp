// The looks of the application pictures: one scene per skin, drawn at the
// size of a window background, or of the quiz window's question canvas
// (washed lighter so that text stays readable on it).
//
// The windows lay their labels straight onto a skin's picture, in the colours
// the skin gives them: white, black, or (the table of contents' "Bluff" and
// "Beach 2", which turn black when picked, and the mixed "Breakers") both.
// So each skin picture keeps its brightness where those colours read with a
// contrast of at least 4.5:1: dark under white labels, light under black
// ones, and a middle tone under both. The scene keeps its colours and shapes;
// only its brightness is brought into that range.
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "Art.h"
#include "Patterns.h"

namespace artgen {

namespace {

// Size of a window background picture; every background look uses it.
const QSize background(1280, 780);
// Size of the quiz window's question canvas; every look drawn at this size keeps Tone::Light.
const QSize canvas(900, 420);

// The brightness a picture keeps, by the label colours laid on it.
enum class Tone {
  Free,    // no labels on it
  Dark,    // white labels
  Light,   // black labels (also the question canvases, whose text is black)
  Middle,  // white and black labels
};

// Relative luminance ranges (0 black, 1 white). White reads on up to 0.183
// and black from 0.175 on at 4.5:1; the ranges leave room for the rounding
// of the picture file.
struct ToneRange {
  double low, high;
};
ToneRange rangeOf(Tone tone) {
  switch (tone) {
    case Tone::Dark: return {0.0, 0.14};
    case Tone::Light: return {0.24, 1.0};
    case Tone::Middle: return {0.1794, 0.1802};
    case Tone::Free: break;
  }
  return {0.0, 1.0};
}

// Decodes an 8-bit sRGB channel (0–255, as qRed and the like return) to linear light. It uses a
// 256-entry table filled once on the first call. Luminance is weighed on linear channels, so
// keepTone decodes before weighing.
double toLinear(int v) {
  static const auto table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[v];
}
// Inverse of toLinear. It clamps linear light to 0–1, applies the sRGB curve and rounds to the
// nearest 8-bit value, so a channel pushed past 1 still lands on 255.
int toEncoded(double c) {
  c = std::clamp(c, 0.0, 1.0);
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return int(std::lround(v * 255));
}

// Brings every pixel's luminance into the tone's range, spread in the order
// of the pixels' own luminance, keeping each pixel's hue: darker by scaling
// its light, lighter by scaling it and then mixing in white.
void keepTone(QImage& img, Tone tone) {
  // Free pictures are left untouched; rangeOf's Free band is never used.
  if (tone == Tone::Free) return;
  const ToneRange range = rangeOf(tone);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      double c[3] = {toLinear(qRed(line[x])), toLinear(qGreen(line[x])), toLinear(qBlue(line[x]))};
      // The luminance weights sum to 1, so two moves shift luminance by exactly their own amount:
      // mixing in a share of white, and pulling every channel toward one value. The steps below
      // rely on this.
      const double lum = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
      // Maps luminance linearly into the band, so pixels keep their brightness order. Example: the
      // Dark band 0–0.14 takes a pixel of luminance 0.5 to 0.07; the Light band 0.24–1 takes it to
      // 0.62.
      const double target = range.low + (range.high - range.low) * lum;
      // brightest caps the scale so that no channel passes 1; the 1e-6 floor keeps the division
      // finite for a black pixel.
      const double brightest = std::max({c[0], c[1], c[2], 1e-6});
      // A pixel with near-zero luminance gets scale 0: it turns black, and the white mix below
      // then raises it to the target.
      const double scale = lum > 1e-6 ? std::min(target / lum, 1.0 / brightest) : 0.0;
      double reached = lum * scale;
      for (double& v : c) v *= scale;
      // Scaling alone falls short when lightening a saturated pixel, because its brightest channel
      // reaches 1 first. Example in the Light band: pure blue (0,0,1) has luminance 0.0722 and
      // target 0.295. The scale is capped at 1, so white = (0.295 − 0.0722)/(1 − 0.0722) ≈ 0.24.
      // The pixel becomes (0.24, 0.24, 1), whose luminance is 0.295.
      if (reached < target) {
        // reached is below target, which is at most 1, so the divisor stays positive.
        const double white = (target - reached) / (1.0 - reached);
        for (double& v : c) v += white * (1.0 - v);
      }
      // A middle tone has little room: paler colours keep the picture file's
      // rounding of strong colour edges from moving the brightness.
      if (tone == Tone::Middle)
        for (double& v : c) v = target + 0.2 * (v - target);
      // Writes the result back opaque; the image must be a 32-bit format for its scanline to be
      // read as QRgb.
      line[x] = qRgb(toEncoded(c[0]), toEncoded(c[1]), toEncoded(c[2]));
    }
  }
  // And soft edges, which the picture file keeps without overshoot.
  if (tone == Tone::Middle)
    img = img.scaled(img.size() / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
}

// Every scene starts from an opaque RGB32 image filled with one colour (white unless given). The
// pixel helpers that read scanlines as QRgb need this 32-bit format.
QImage blank(QSize size, const QColor& c = Qt::white) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// The variant is ignored. The horizon sits at 68% of the height (530 px on a background), with a
// purple-to-gold sky above it, the sun just over it, and warm wave lines on the sea below.
QImage sunsetScene(QSize size, int) {
  QImage img = blank(size);
  QPainter p(&img);
  const QRect r = img.rect();
  const int horizon = int(r.height() * 0.68);
  fillVertical(p, QRect(0, 0, r.width(), horizon),
               {QColor(58, 28, 92), QColor(150, 48, 120), QColor(240, 110, 60), QColor(255, 190, 90)});
  drawSun(p, QPointF(r.width() * 0.62, horizon - r.height() * 0.05), r.height() * 0.07,
          QColor(255, 200, 90));
  fillVertical(p, QRect(0, horizon, r.width(), r.height() - horizon),
               {QColor(200, 90, 70), QColor(90, 30, 80)});
  drawWaves(p, r, horizon + 4, r.height(), QColor(255, 180, 110), 11);
  p.end();
  return img;
}

// Four colours per beach variant: the top and low stops of the sky gradient, the sea base
// (darkened and lightened for its own gradient) and the sand.
struct BeachColours {
  QColor skyTop, skyLow, sea, sand;
};

QImage beachScene(QSize size, int variant) {
  static const BeachColours colours[] = {
      {QColor(70, 140, 210), QColor(180, 220, 245), QColor(30, 120, 170), QColor(225, 205, 160)},
      {QColor(40, 110, 190), QColor(160, 210, 240), QColor(20, 140, 160), QColor(235, 215, 170)},
      {QColor(100, 160, 220), QColor(210, 230, 245), QColor(50, 150, 190), QColor(240, 225, 185)},
      {QColor(60, 120, 180), QColor(230, 200, 170), QColor(40, 100, 150), QColor(215, 190, 150)},
      {QColor(90, 170, 230), QColor(200, 235, 250), QColor(10, 150, 180), QColor(245, 230, 195)},
  };
  // The palette wraps with variant % 5, but the horizon uses the raw variant and moves down 3% of
  // the height per step. Variant 0 sits at 40% and variant 4 at 52%, both above the shore at 72%.
  const BeachColours& c = colours[variant % 5];
  QImage img = blank(size);
  QPainter p(&img);
  const QRect r = img.rect();
  const int horizon = int(r.height() * (0.40 + 0.03 * variant));
  const int shore = int(r.height() * 0.72);
  fillVertical(p, QRect(0, 0, r.width(), horizon), {c.skyTop, c.skyLow});
  fillVertical(p, QRect(0, horizon, r.width(), shore - horizon), {c.sea.darker(120), c.sea.lighter(130)});
  drawWaves(p, r, horizon + 2, shore, QColor(255, 255, 255), 20 + variant);
  // The beach is a gentle S-curve from the shore line at the left edge to slightly above it at the
  // right, closed along the picture's bottom.
  QPainterPath beach;
  beach.moveTo(0, shore);
  beach.cubicTo(r.width() * 0.3, shore - r.height() * 0.04, r.width() * 0.7, shore + r.height() * 0.03,
                r.width(), shore - r.height() * 0.02);
  beach.lineTo(r.width(), r.height());
  beach.lineTo(0, r.height());
  beach.closeSubpath();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(beach, c.sand);
  // The painter is ended before addGrain edits pixels directly, so the grain goes over everything
  // painted.
  p.end();
  addGrain(img, 6, 30 + variant);
  return img;
}

// Variant ignored: a pale grey-green sky behind four hill layers, from far and light to near and
// dark, then light grain.
QImage bluffScene(QSize size, int) {
  QImage img = blank(size);
  QPainter p(&img);
  fillVertical(p, img.rect(), {QColor(170, 185, 190), QColor(215, 222, 218)});
  drawHills(p, img.rect(),
            {QColor(140, 160, 150), QColor(110, 135, 115), QColor(85, 110, 90), QColor(60, 80, 65)}, 41);
  p.end();
  addGrain(img, 4, 42);
  return img;
}

// Variant ignored: a dark red gradient with 40 soft pink discs and no grain.
QImage cherryScene(QSize size, int) {
  QImage img = blank(size);
  QPainter p(&img);
  fillVertical(p, img.rect(), {QColor(90, 5, 20), QColor(140, 15, 35), QColor(60, 0, 12)});
  drawBokeh(p, img.rect(), QColor(230, 80, 100), 40, 51);
  return img;
}

// The variant shifts both seeds, so each dune variant gets its own dune shapes and its own grain.
QImage duneScene(QSize size, int variant) {
  QImage img = blank(size);
  QPainter p(&img);
  fillVertical(p, img.rect(), {QColor(150, 190, 225), QColor(240, 225, 200)});
  drawDunes(p, img.rect(), QColor(235, 200, 140), QColor(190, 140, 80), 60 + variant);
  p.end();
  addGrain(img, 5, 61 + variant);
  return img;
}

// Variant 0 is a mid-grey gradient with stronger grain; any other variant is near-white with
// barely visible grain.
QImage greyScene(QSize size, int variant) {
  const bool white = variant != 0;
  QImage img = blank(size);
  QPainter p(&img);
  if (white)
    fillVertical(p, img.rect(), {QColor(252, 252, 250), QColor(238, 238, 236)});
  else
    fillVertical(p, img.rect(), {QColor(175, 178, 182), QColor(120, 123, 128)});
  p.end();
  addGrain(img, white ? 2 : 5, 70 + variant);
  return img;
}

// A pale blue-grey gradient crossed by fine horizontal lines every 4 px.
QImage appleScene(QSize size, int) {
  QImage img = blank(size);
  QPainter p(&img);
  fillVertical(p, img.rect(), {QColor(236, 240, 244), QColor(210, 218, 228)});
  drawPinstripes(p, img.rect(), QColor(200, 208, 218));
  return img;
}

// A deep blue sky with stars over its top 80% and two dark hill layers along the bottom; only
// variant 2 adds a pale moon drawn with drawSun. The star count scales with area: a 1280 by 780
// background gets 1280·780/2500 = 399 stars.
QImage nightScene(QSize size, int variant) {
  QImage img = blank(size);
  QPainter p(&img);
  const QRect r = img.rect();
  fillVertical(p, r, {QColor(5, 10, 35), QColor(15, 30, 80), QColor(35, 55, 110)});
  drawStars(p, r, int(r.height() * 0.8), r.width() * r.height() / 2500, 80 + variant);
  if (variant == 2) drawSun(p, QPointF(r.width() * 0.8, r.height() * 0.2), r.height() * 0.05,
                            QColor(230, 230, 200));
  drawHills(p, r, {QColor(10, 18, 45), QColor(5, 10, 28)}, 85 + variant);
  return img;
}

// Variant ignored: a dark-to-bright red gradient under four layers of translucent flame tongues.
QImage fireScene(QSize size, int) {
  QImage img = blank(size);
  QPainter p(&img);
  fillVertical(p, img.rect(), {QColor(40, 0, 0), QColor(120, 10, 0), QColor(200, 40, 0)});
  drawFlames(p, img.rect(), 91);
  return img;
}

// Sky fills the top 30%, then a deep-to-light teal sea with white surf crests starting 10 px below
// the horizon.
QImage breakersScene(QSize size, int) {
  QImage img = blank(size);
  QPainter p(&img);
  const QRect r = img.rect();
  const int horizon = int(r.height() * 0.3);
  fillVertical(p, QRect(0, 0, r.width(), horizon), {QColor(120, 150, 175), QColor(200, 215, 225)});
  fillVertical(p, QRect(0, horizon, r.width(), r.height() - horizon),
               {QColor(20, 70, 100), QColor(30, 110, 130), QColor(60, 150, 160)});
  drawSurf(p, r, horizon + 10, r.height(), 101);
  return img;
}

// The braces end this painter before addLinen opens its own on the same image, since a paint
// device takes only one active painter at a time.
QImage linenScene(QSize size, int) {
  QImage img = blank(size);
  {
    QPainter p(&img);
    fillVertical(p, img.rect(), {QColor(70, 100, 160), QColor(50, 80, 140)});
  }
  addLinen(img, QColor(150, 175, 220));
  addGrain(img, 4, 111);
  return img;
}

// Per-pixel plasma bands; no painter is involved.
QImage plasmaScene(QSize size, int) {
  QImage img = blank(size);
  fillPlasma(img, QColor(40, 0, 120), QColor(220, 40, 160), QColor(20, 180, 220));
  return img;
}

// Builds on beach variant 2 and adds a tapered tower from 22% to 78% of the height, centred at 30%
// of the width. For the 300 by 400 picture, the base is at y 312, the top at y 88 and the centre
// at x 90.
QImage lighthouseScene(QSize size, int) {
  QImage img = beachScene(size, 2);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  const qreal base = h * 0.78, top = h * 0.22, cx = w * 0.3;
  QPainterPath tower;
  tower.moveTo(cx - w * 0.06, base);
  tower.lineTo(cx - w * 0.035, top);
  tower.lineTo(cx + w * 0.035, top);
  tower.lineTo(cx + w * 0.06, base);
  tower.closeSubpath();
  p.fillPath(tower, QColor(245, 245, 240));
  // The clip confines the red bands to the tower outline; save and restore drop the clip before
  // the lantern and cap are drawn above the top.
  p.save();
  p.setClipPath(tower);
  // The three bands start at 20%, 50% and 80% of the tower's height, and each is 12% of it tall.
  for (int i = 0; i < 3; ++i)
    p.fillRect(QRectF(0, top + (base - top) * (0.2 + 0.3 * i), w, (base - top) * 0.12),
               QColor(200, 40, 40));
  p.restore();
  p.fillRect(QRectF(cx - w * 0.03, top - h * 0.07, w * 0.06, h * 0.07), QColor(250, 230, 120));
  p.fillRect(QRectF(cx - w * 0.045, top - h * 0.09, w * 0.09, h * 0.02), QColor(60, 60, 60));
  return img;
}

// A linen backdrop with soft pale discs, then the text centred in bold at 45% of the picture's
// height. A translucent dark copy offset 3 px down and right sits under it as a shadow.
QImage bannerScene(QSize size, const QString& text, quint32 seed) {
  QImage img = linenScene(size, 0);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  drawBokeh(p, img.rect(), QColor(200, 220, 255), 12, seed);
  p.setFont(artFont("DejaVu Serif", size.height() * 45 / 100, true));
  p.setPen(QColor(20, 30, 60, 120));
  p.drawText(img.rect().translated(3, 3), Qt::AlignCenter, text);
  p.setPen(QColor(250, 250, 255));
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}

// A near-white backdrop (greyScene variant 1) with six rounded tiles, one per character of the
// string.
QImage vocabularyScene(QSize size, int) {
  QImage img = greyScene(size, 1);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QString letters = QStringLiteral("AaBbCc");
  // Six letter tiles, in one row on a wide picture, else in two rows of three.
  const int cols = size.width() > 2 * size.height() ? 6 : 3;
  const int rows = 6 / cols;
  const qreal step = 1.15;
  // Tiles are spaced 1.15 tiles apart, leaving a 0.15-tile gap, with 0.2 tile of margin budgeted;
  // the smaller of the width fit and height fit wins. For 173 by 54 (six columns, one row):
  // min(173/7.1, 54/1.35) ≈ min(24.4, 40) = 24.4.
  const qreal tile = std::min(size.width() / (cols * step + 0.2), size.height() / (rows * step + 0.2));
  // Centres the block, whose span is cols·step − 0.15 tiles because the last tile has no gap after
  // it. For 173 wide: (173 − 6.75·24.4)/2 ≈ 4.2.
  const qreal x0 = (size.width() - (cols * step - 0.15) * tile) / 2;
  const qreal y0 = (size.height() - (rows * step - 0.15) * tile) / 2;
  // The letter size is 60% of a tile, never below 6 px.
  p.setFont(artFont("DejaVu Serif", std::max(6, int(tile * 0.6)), true));
  for (int i = 0; i < letters.size(); ++i) {
    const QRectF at(x0 + (i % cols) * tile * step, y0 + (i / cols) * tile * step, tile, tile);
    p.setPen(QPen(QColor(90, 110, 150), 2));
    p.setBrush(QColor(225, 232, 245));
    p.drawRoundedRect(at, tile / 8, tile / 8);
    p.setPen(QColor(40, 60, 110));
    p.drawText(at, Qt::AlignCenter, letters.mid(i, 1));
  }
  return img;
}

// A round marker: an outlined white circle, plus a blue inner dot when selected is nonzero.
QImage markerScene(QSize size, int selected) {
  QImage img = blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The 2.5 px inset keeps the 1.5 px outline inside the image.
  const QRectF ring = QRectF(img.rect()).adjusted(2.5, 2.5, -2.5, -2.5);
  p.setPen(QPen(QColor(60, 70, 90), 1.5));
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(ring);
  if (selected) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(ring.adjusted(4, 4, -4, -4));
  }
  return img;
}

// Draws the fixed title over a copy of backdrop. The title box starts at 30% of the height and is
// 1.5 title sizes tall, with a dark translucent shadow offset 3 px. An empty subtitle is skipped;
// otherwise it is set at 30% of the title size, 8 px below the box.
QImage titleScene(QSize size, const QImage& backdrop, int titlePixels, const QString& subtitle) {
  QImage img = backdrop;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(artFont("DejaVu Serif", titlePixels, true));
  const QRect titleBox(0, size.height() * 30 / 100, size.width(), titlePixels * 3 / 2);
  p.setPen(QColor(0, 0, 0, 110));
  p.drawText(titleBox.translated(3, 3), Qt::AlignCenter, QStringLiteral("Quorvane"));
  p.setPen(QColor(245, 240, 215));
  p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Quorvane"));
  if (!subtitle.isEmpty()) {
    p.setFont(artFont("DejaVu Sans", titlePixels * 30 / 100, false));
    p.setPen(QColor(200, 210, 235));
    p.drawText(QRect(0, titleBox.bottom() + 8, size.width(), titlePixels / 2), Qt::AlignCenter,
               subtitle);
  }
  return img;
}

// Night variant 2 (the one with the moon) behind a 120 px title and a subtitle.
QImage splashScene(QSize size, int) {
  return titleScene(size, nightScene(size, 2), 120, QStringLiteral("Vantrel Software"));
}

// Beach variant 4 is washed with white at alpha 60 before the title goes on; there is no subtitle.
QImage aboutScene(QSize size, int) {
  QImage back = beachScene(size, 4);
  wash(back, 60);
  return titleScene(size, back, 52, QString());
}

using Scene = std::function<QImage(QSize, int)>;

// One table entry: the picture size, the scene and variant it is drawn from, an optional white
// wash and the tone kept afterwards. Entries that omit trailing fields get no wash and Tone::Free.
struct Look {
  QSize size;
  Scene scene;
  int variant = 0;
  int washAlpha = 0;  // white laid over a question canvas picture
  Tone tone = Tone::Free;
};

// Maps picture names to looks, built once on the first call; names match exactly, case included.
// light and banner only feed that first build.
const std::map<QString, Look>& looks() {
  const int light = 110;  // question canvases carry text: keep them pale
  auto banner = [](const QString& text, quint32 seed) {
    // Each banner scene captures its text and seed by value and ignores the variant.
    return [text, seed](QSize s, int) { return bannerScene(s, text, seed); };
  };
  static const std::map<QString, Look> table = {
      {"sunset", {background, sunsetScene, 0, 0, Tone::Dark}},
      {"sunsetc", {canvas, sunsetScene, 0, light, Tone::Light}},
      {"beach1", {background, beachScene, 0, 0, Tone::Dark}},
      {"beach1C", {canvas, beachScene, 0, light, Tone::Light}},
      {"Beach22", {background, beachScene, 1, 0, Tone::Middle}},
      {"Beach22c", {canvas, beachScene, 1, light, Tone::Light}},
      {"Beach3", {background, beachScene, 2, 0, Tone::Dark}},
      {"Beach3c", {canvas, beachScene, 2, light, Tone::Light}},
      {"Beach4", {background, beachScene, 3, 0, Tone::Light}},
      {"Beach4c", {canvas, beachScene, 3, light, Tone::Light}},
      {"Beach5", {background, beachScene, 4, 0, Tone::Dark}},
      {"Beach5c", {canvas, beachScene, 4, light, Tone::Light}},
      {"Bluff", {background, bluffScene, 0, 0, Tone::Middle}},
      {"Bluffc", {canvas, bluffScene, 0, light, Tone::Light}},
      {"Bluff_med", {background, bluffScene, 0, 60}},
      {"Cherry", {background, cherryScene, 0, 0, Tone::Dark}},
      {"Cherryc", {canvas, cherryScene, 0, light, Tone::Light}},
      {"Dune2", {background, duneScene, 0, 0, Tone::Light}},
      {"Dune3", {background, duneScene, 1, 0, Tone::Light}},
      {"Dune3c", {canvas, duneScene, 1, light, Tone::Light}},
      {"Gray", {background, greyScene, 0, 0, Tone::Dark}},
      {"Grayc", {canvas, greyScene, 0, light, Tone::Light}},
      {"White", {background, greyScene, 1, 0, Tone::Light}},
      {"Whitec", {canvas, greyScene, 1, 0, Tone::Light}},
      {"Apple2", {background, appleScene, 0, 0, Tone::Light}},
      {"Apple2c", {canvas, appleScene, 0, 60, Tone::Light}},
      {"Vantrel11", {background, nightScene, 0, 0, Tone::Light}},
      {"Vantrel13", {background, nightScene, 1, 0, Tone::Light}},
      {"VantrelNite", {background, nightScene, 2, 0, Tone::Dark}},
      {"VantrelNitec", {canvas, nightScene, 2, light, Tone::Light}},
      {"Fire", {background, fireScene, 0, 0, Tone::Dark}},
      {"FireC", {canvas, fireScene, 0, light, Tone::Light}},
      {"breakers", {background, breakersScene, 0, 0, Tone::Middle}},
      {"BreakersC", {canvas, breakersScene, 0, light, Tone::Light}},
      {"back1", {background, linenScene, 0, 0, Tone::Dark}},
      {"bluec", {canvas, linenScene, 0, light, Tone::Light}},
      {"Plasma", {background, plasmaScene, 0, 0, Tone::Dark}},
      {"Plasmac", {canvas, plasmaScene, 0, light, Tone::Light}},
      {"radOn", {QSize(24, 24), markerScene, 1}},
      {"radOff", {QSize(24, 24), markerScene, 0}},
      {"lighthouseTerms2", {QSize(300, 400), lighthouseScene}},
      {"Terminology", {QSize(271, 83), banner(QStringLiteral("Terminology"), 121)}},
      {"vocabulary", {QSize(173, 54), vocabularyScene}},
      {"QV2Zarvex", {QSize(848, 574), splashScene}},
      {"AboutQV2", {QSize(300, 200), aboutScene}},
  };
  return table;
}

}  // namespace

// Draws the scene at its size and variant, then the wash, then keepTone, so the tone band holds
// for the washed result. An unknown name gives a null QImage.
QImage applicationPicture(const QString& name) {
  const auto it = looks().find(name);
  if (it == looks().end()) return QImage();
  const Look& look = it->second;
  QImage img = look.scene(look.size, look.variant);
  if (look.washAlpha > 0) wash(img, look.washAlpha);
  keepTone(img, look.tone);
  return img;
}

}  // namespace artgen
