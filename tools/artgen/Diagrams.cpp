// The sample question pictures shipped in Pictures/: simple clear diagrams
// that the starter question bank refers to.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "Art.h"
#include "Patterns.h"

namespace artgen {

namespace {

// Pixels that are never painted stay opaque white.
QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::white);
  return img;
}

// Draws a leader line from the text anchor to a dot on the target. The text goes on the side of
// the anchor away from the target: for "Nasal cavity" at x 120 with its target at x 240, the box
// spans x -186 to 114 and the text is right-aligned against it. save and restore leave the
// caller's pen, brush and font as they were.
void label(QPainter& p, const QString& text, QPointF at, QPointF target) {
  p.save();
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.drawLine(at, target);
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(target, 2.5, 2.5);
  p.setFont(artFont("DejaVu Sans", 16, false));
  p.setPen(Qt::black);
  const bool right = at.x() >= target.x();
  const QRectF box = right ? QRectF(at.x() + 6, at.y() - 11, 300, 22)
                           : QRectF(at.x() - 306, at.y() - 11, 300, 22);
  p.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
  p.restore();
}

// Centres the text in the band from y 8 to 36 and leaves the bold font and black pen set on the
// painter.
void title(QPainter& p, const QString& text, int width) {
  p.setFont(artFont("DejaVu Sans", 20, true));
  p.setPen(Qt::black);
  p.drawText(QRect(0, 8, width, 28), Qt::AlignCenter, text);
}

// A side view of the upper airway: nose and mouth lead to the pharynx, which
// divides into the trachea in front and the oesophagus behind.
QImage airway() {
  // Later shapes paint over earlier ones: the head, then the cavities, the tubes, the epiglottis
  // and the larynx, with the labels last so their leader lines lie on top.
  QImage img = canvas(640, 600);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  title(p, QStringLiteral("Upper airway"), img.width());

  // The outline is left open; filling it closes it implicitly, while the stroke leaves the neck's
  // base unlined.
  QPainterPath head;  // profile facing left
  head.moveTo(400, 560);
  head.lineTo(400, 420);
  head.cubicTo(470, 380, 480, 200, 420, 130);
  head.cubicTo(360, 60, 230, 60, 200, 140);
  head.lineTo(170, 200);
  head.lineTo(195, 215);
  head.lineTo(190, 250);
  head.cubicTo(185, 270, 200, 280, 205, 290);
  head.cubicTo(200, 320, 230, 340, 260, 340);
  head.lineTo(280, 400);
  head.lineTo(280, 560);
  p.setPen(QPen(QColor(120, 80, 60), 3));
  p.setBrush(QColor(250, 225, 205));
  p.drawPath(head);

  p.setPen(QPen(QColor(150, 60, 60), 2));
  p.setBrush(QColor(235, 150, 150));
  QPainterPath nasal;
  nasal.addRoundedRect(QRectF(200, 190, 150, 30), 14, 14);
  p.drawPath(nasal);
  QPainterPath oral;
  oral.addRoundedRect(QRectF(215, 255, 120, 28), 12, 12);
  p.drawPath(oral);
  QPainterPath pharynx;  // behind nose and mouth, down to the split
  pharynx.addRoundedRect(QRectF(335, 190, 34, 190), 14, 14);
  p.drawPath(pharynx);
  p.setBrush(QColor(180, 210, 240));
  p.setPen(QPen(QColor(60, 90, 150), 2));
  // The profile faces left, so the trachea (x 300 to 340) lies in front of the oesophagus (x 348
  // to 378).
  p.drawRoundedRect(QRectF(300, 380, 40, 180), 10, 10);  // trachea, in front
  p.setPen(QPen(QColor(60, 90, 150), 1.5));
  // Eleven cartilage rings, at y 395, 411 and so on up to 555.
  for (int y = 395; y < 560; y += 16) p.drawLine(QPointF(302, y), QPointF(338, y));
  p.setBrush(QColor(235, 190, 140));
  p.setPen(QPen(QColor(150, 100, 50), 2));
  p.drawRoundedRect(QRectF(348, 380, 30, 180), 10, 10);  // oesophagus, behind
  p.setBrush(QColor(200, 120, 200));
  p.setPen(QPen(QColor(110, 50, 110), 2));
  QPainterPath epiglottis;
  epiglottis.moveTo(330, 380);
  epiglottis.quadTo(318, 350, 336, 336);
  epiglottis.quadTo(334, 360, 342, 380);
  epiglottis.closeSubpath();
  p.drawPath(epiglottis);
  p.setBrush(QColor(150, 190, 230));
  // Drawn after the epiglottis, this covers the top 22 px of the trachea.
  p.drawRect(QRectF(298, 380, 44, 22));  // larynx at the top of the trachea

  label(p, QStringLiteral("Nasal cavity"), QPointF(120, 150), QPointF(240, 205));
  label(p, QStringLiteral("Oral cavity"), QPointF(120, 300), QPointF(250, 270));
  label(p, QStringLiteral("Pharynx"), QPointF(500, 250), QPointF(360, 260));
  label(p, QStringLiteral("Epiglottis"), QPointF(150, 370), QPointF(330, 360));
  label(p, QStringLiteral("Larynx"), QPointF(150, 420), QPointF(305, 392));
  label(p, QStringLiteral("Trachea"), QPointF(150, 500), QPointF(315, 500));
  label(p, QStringLiteral("Esophagus"), QPointF(500, 480), QPointF(365, 480));
  return img;
}

// Ten seconds of normal sinus rhythm at 75 per minute on standard ECG paper
// (25 mm/s, 10 mm/mV) with 5 pixels to the millimetre.
QImage ecg() {
  // 250 mm at 25 mm/s is exactly ten seconds, which is 1250 px wide and 250 px tall.
  const int mm = 5, w = 250 * mm, h = 50 * mm;
  QImage img = canvas(w, h);
  img.fill(QColor(255, 244, 244));
  QPainter p(&img);
  p.setPen(QPen(QColor(250, 200, 200), 1));
  // The 1 mm lines go down first so that the heavier 5 mm lines cover them where they meet.
  for (int x = 0; x < w; x += mm) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += mm) p.drawLine(0, y, w, y);
  p.setPen(QPen(QColor(235, 130, 130), 1.5));
  for (int x = 0; x < w; x += 5 * mm) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += 5 * mm) p.drawLine(0, y, w, y);

  // One beat as the sum of Gaussian bumps: (centre s, width s, height mV).
  struct Wave { double at, width, mv; };
  const Wave beat[] = {{0.16, 0.025, 0.15},  {0.30, 0.010, -0.10}, {0.33, 0.012, 1.2},
                       {0.36, 0.010, -0.25}, {0.58, 0.045, 0.30}};
  // A 0.8 s period is 60 / 0.8 = 75 beats a minute. fmod makes every beat identical.
  const double period = 0.8;
  // The baseline sits at y 155, so a 1.2 mV bump at 50 px per mV peaks at y 95.
  const double baseline = h * 0.62;
  QPainterPath trace;
  for (int x = 0; x < w; ++x) {
    const double t = x / (25.0 * mm);
    const double phase = std::fmod(t, period);
    double mv = 0;
    for (const Wave& wave : beat)
      mv += wave.mv * std::exp(-std::pow((phase - wave.at) / wave.width, 2) / 2);
    const double y = baseline - mv * 10 * mm;
    if (x == 0) trace.moveTo(x, y); else trace.lineTo(x, y);
  }
  // Antialiasing is switched on only now, so the grid lines stay unsmoothed.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.drawPath(trace);
  p.setFont(artFont("DejaVu Sans", 18, true));
  p.drawText(12, 26, QStringLiteral("II"));
  p.setFont(artFont("DejaVu Sans", 14, false));
  p.drawText(QRect(0, h - 24, w - 12, 20), Qt::AlignRight, QStringLiteral("25 mm/s   10 mm/mV"));
  return img;
}

// A forearm resting on a padded rigid splint, held by three cravats.
QImage splint() {
  // The padding (y 192 to 208) overlaps the board's top edge and is drawn after it. The cravats
  // are drawn last so they wrap over both arm and board.
  QImage img = canvas(720, 360);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  title(p, QStringLiteral("Splinted forearm"), img.width());
  p.setPen(QPen(QColor(110, 80, 40), 2));
  p.setBrush(QColor(200, 160, 100));
  p.drawRoundedRect(QRectF(90, 205, 500, 26), 6, 6);  // the board
  p.setPen(QPen(QColor(170, 170, 170), 1.5));
  p.setBrush(QColor(240, 240, 235));
  p.drawRoundedRect(QRectF(95, 192, 490, 16), 8, 8);  // padding
  p.setPen(QPen(QColor(150, 100, 80), 2));
  p.setBrush(QColor(240, 200, 170));
  QPainterPath arm;
  arm.moveTo(60, 150);
  arm.cubicTo(250, 140, 420, 150, 520, 158);
  arm.lineTo(560, 150);
  arm.cubicTo(610, 145, 650, 160, 655, 175);  // hand and fingers
  arm.cubicTo(650, 190, 600, 196, 560, 192);
  arm.lineTo(520, 192);
  arm.cubicTo(420, 194, 250, 196, 60, 195);
  arm.closeSubpath();
  p.drawPath(arm);
  p.setPen(QPen(QColor(60, 90, 140), 1.5));
  p.setBrush(QColor(120, 160, 210));
  for (int x : {150, 320, 470}) p.drawRoundedRect(QRectF(x, 140, 36, 96), 6, 6);

  label(p, QStringLiteral("Cravat"), QPointF(300, 90), QPointF(338, 145));
  label(p, QStringLiteral("Padding"), QPointF(220, 290), QPointF(260, 200));
  label(p, QStringLiteral("Rigid splint"), QPointF(420, 300), QPointF(420, 225));
  label(p, QStringLiteral("Hand in position of function"), QPointF(560, 90), QPointF(610, 165));
  return img;
}

// The six-barred blue star of life with the staff and serpent in white.
QImage starOfLife() {
  const int size = 420;
  QImage img = canvas(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The origin moves to the centre. The 100 by 370 bar, rotated by 0, 60 and 120 degrees, gives
  // the six arms.
  p.translate(size / 2.0, size / 2.0);
  const QColor blue(0, 85, 170);
  const QRectF bar(-50, -185, 100, 370);
  // The first pass strokes all three bars with a 16 px white pen, which reaches 8 px past their
  // edges. The second pass fills them blue with no pen, leaving a white outline only around the
  // whole star. Doing both per bar would let a later outline cut across an earlier blue bar.
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < 3; ++k) {
      p.save();
      p.rotate(60.0 * k);
      if (pass == 0) {
        p.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::white);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
      }
      p.drawRect(bar);
      p.restore();
    }
  }
  p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -150), QPointF(0, 150));  // the staff
  QPainterPath serpent;
  // 101 points climb from y 120 to y -130 through one and a half sine periods, with the sway
  // growing from 15.6 to 26 px.
  for (int i = 0; i <= 100; ++i) {
    const double y = 120 - i * 2.5;
    const double x = 26 * std::sin(i / 100.0 * 3 * M_PI) * (0.6 + 0.4 * i / 100.0);
    if (i == 0) serpent.moveTo(x, y); else serpent.lineTo(x, y);
  }
  p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(serpent);
  p.setBrush(Qt::white);
  // The head is an ellipse centred 6 px above the path's last point.
  p.drawEllipse(QPointF(serpent.currentPosition().x(), serpent.currentPosition().y() - 6), 10, 7);
  return img;
}

}  // namespace

// These names must match the ones questionPicture tests for, one drawing each.
QStringList questionPictureNames() {
  return {QStringLiteral("airway-anatomy.png"), QStringLiteral("ecg-strip.png"),
          QStringLiteral("splint.png"), QStringLiteral("star-of-life.png")};
}

QImage questionPicture(const QString& fileName) {
  if (fileName == QLatin1String("airway-anatomy.png")) return airway();
  if (fileName == QLatin1String("ecg-strip.png")) return ecg();
  if (fileName == QLatin1String("splint.png")) return splint();
  if (fileName == QLatin1String("star-of-life.png")) return starOfLife();
  // Any other name gives a null image.
  return QImage();
}

}  // namespace artgen
