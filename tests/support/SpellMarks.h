#pragma once
// What a user sees of the spelling marks: the words drawn with the red wavy
// underline, and the entries of a contextual menu.
#include <QImage>
#include <QMenu>
#include <QTextEdit>

#include "platform/SpellMarker.h"

namespace testsupport {

// The words the area's marker underlines, in order (none without a marker).
inline QStringList markedWords(const QTextEdit* area) {
  const auto* marker = area->findChild<platform::SpellMarker*>();
  return marker ? marker->markedWords() : QStringList();
}

// How many red pixels the area shows (its text being black).
inline int redPixels(QTextEdit* area) {
  const QImage shown = area->grab().toImage();
  int red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
  return red;
}

// The menu's entries as shown ("-" for a separator, "(...)" around a
// disabled entry), the mnemonics and shortcuts left out.
inline QStringList menuEntries(const QMenu& menu) {
  QStringList out;
  for (const QAction* a : menu.actions()) {
    if (a->isSeparator()) {
      out << "-";
      continue;
    }
    const QString name = a->text().section('\t', 0, 0).remove('&');
    out << (a->isEnabled() ? name : "(" + name + ")");
  }
  return out;
}

}  // namespace testsupport
