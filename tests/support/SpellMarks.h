#pragma once
// What a user sees of the spelling marks: the words drawn with the red wavy
// underline, and the entries of a contextual menu.
#include <QMenu>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace testsupport {

// The underlined stretches of the area's text, in order.
inline QStringList markedWords(const QTextEdit* area) {
  QStringList out;
  for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
      if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
          r.format.underlineColor() == QColor(Qt::red))
        out << b.text().mid(r.start, r.length);
  return out;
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
