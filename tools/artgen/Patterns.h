#pragma once
// Painting helpers shared by the looks: gradients, textures and scenery.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace artgen {

// A DejaVu face (Sans or Serif) at the given pixel size, never condensed.
QFont artFont(const char* family, int pixels, bool bold);
// A vertical gradient through the given stops (evenly spaced).
void fillVertical(QPainter& p, const QRect& r, std::initializer_list<QColor> stops);
// Fine random grain, for sand, paper and stone.
void addGrain(QImage& img, int strength, quint32 seed);
// Horizontal wave lines between the given heights, for the sea.
void drawWaves(QPainter& p, const QRect& r, int top, int bottom, const QColor& c, quint32 seed);
// White surf crests rolling in, for breakers.
void drawSurf(QPainter& p, const QRect& r, int top, int bottom, quint32 seed);
// A field of stars above the given height.
void drawStars(QPainter& p, const QRect& r, int bottom, int count, quint32 seed);
// Rolling hills in layers from the given colours, far to near.
void drawHills(QPainter& p, const QRect& r, std::initializer_list<QColor> layers, quint32 seed);
// Soft sand dunes in layers.
void drawDunes(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, quint32 seed);
// Rising flame tongues.
void drawFlames(QPainter& p, const QRect& r, quint32 seed);
// A woven linen texture over the image's current colour.
void addLinen(QImage& img, const QColor& thread);
// Colourful interference bands computed per pixel.
void fillPlasma(QImage& img, const QColor& a, const QColor& b, const QColor& c);
// Soft out-of-focus discs.
void drawBokeh(QPainter& p, const QRect& r, const QColor& c, int count, quint32 seed);
// Fine horizontal pinstripes.
void drawPinstripes(QPainter& p, const QRect& r, const QColor& c);
// A sun disk with a glow.
void drawSun(QPainter& p, QPointF centre, qreal radius, const QColor& c);
// A washed-out copy for text to sit on (alpha 0..255 of white over it).
void wash(QImage& img, int alpha);

}  // namespace artgen
