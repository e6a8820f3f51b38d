#pragma once
// Whether a text is drawn where the screen shows a row of text: the text
// drawn in black in the same font is matched, pixel by pixel of its ink,
// against a band of the screen image.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace testsupport {

// Whether the text shows in the band of the shot, on its one line and near
// the band's left edge (within 12 pixels): each dark pixel of the text drawn
// black is of the ink's colour in the shot (near it in every channel), but
// for a few edge pixels that blend differently on another background.
bool showsTextAtStart(const QImage& shot, const QRect& band, const QString& text, const QFont& font,
                      const QColor& ink = Qt::black);

}  // namespace testsupport
