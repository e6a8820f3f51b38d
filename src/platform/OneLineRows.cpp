#include "platform/OneLineRows.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

namespace {
// Characters that end a line: CR, LF, vertical tab, form feed, next line,
// the line and paragraph separators, and the marks Qt's text layout ends a
// paragraph at.
bool endsLine(QChar c) {
  switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xfdd0:
    case 0xfdd1:
      return true;
    default:
      return false;
  }
}

// No character is narrower than half a pixel but marks that stand on
// another one, so a line never shows more characters than this.
qsizetype mostShown(int width) { return 2 * qsizetype(std::max(width, 128)) + 16; }

// Where a text cut near `at` ends: before `at`, between two characters as
// the reader sees them (an accent stays with its letter).
qsizetype cutBefore(const QString& text, qsizetype at) {
  const qsizetype around = std::min(text.size(), at + 32);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData(), around);
  graphemes.setPosition(at);
  if (graphemes.isAtBoundary()) return at;
  const qsizetype before = graphemes.toPreviousBoundary();
  return before < 0 ? at : before;
}
}  // namespace

QString oneLine(const QString& text, int width) {
  const qsizetype limit = mostShown(width);
  const bool cut = text.size() > limit;
  const qsizetype end = cut ? cutBefore(text, limit) : text.size();
  if (!cut && std::none_of(text.cbegin(), text.cend(), endsLine)) return text;
  QString out;
  out.reserve(end + 1);
  bool inBreak = false;
  for (qsizetype i = 0; i < end; ++i) {
    const QChar c = text.at(i);
    if (endsLine(c)) {
      if (!inBreak) out += u' ';
      inBreak = true;
    } else {
      out += c;
      inBreak = false;
    }
  }
  if (cut) out += QChar(0x2026);
  return out;
}

void OneLineRows::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // An empty cell is a line high too.
  option->features |= QStyleOptionViewItem::HasDisplay;
  option->text = oneLine(option->text, option->rect.width());
}

}  // namespace platform
