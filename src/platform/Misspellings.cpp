/*
 * Reports misspelled words as spans of the text, found by walking Qt's word boundaries and asking
 * the shared spelling service about each word. misspelledWordAt checks only the run between blanks
 * around a position, through misspelledWords, then moves the spans back to offsets in the whole
 * text.
 */
#include "platform/Misspellings.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/Services.h"

namespace platform {

QList<WordSpan> misspelledWords(QStringView text) {
  QList<WordSpan> out;
  if (text.isEmpty() || !spelling().isReady()) return out;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  qsizetype start = -1;
  for (qsizetype at = words.position(); at >= 0; at = words.toNextBoundary()) {
    const auto reasons = words.boundaryReasons();
    // A word ends at an EndOfItem boundary only after a StartOfItem was seen; resetting start to
    // -1 keeps the gaps between words from being read as words.
    if (start >= 0 && (reasons & QTextBoundaryFinder::EndOfItem)) {
      const QStringView word = text.sliced(start, at - start);
      const bool code = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
      const bool letters = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
      if (word.size() <= kLongestWord && letters && !code && !spelling().check(word.toString()))
        out.append({start, at - start});
      start = -1;
    }
    // This is tested after the end test, so a boundary that ends one word and starts the next
    // records both.
    if (reasons & QTextBoundaryFinder::StartOfItem) start = at;
  }
  return out;
}

// Only the text between the blanks around the position is checked (no word
// crosses a blank), however long the whole text.
std::optional<WordSpan> misspelledWordAt(QStringView text, qsizetype position) {
  const qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
  qsizetype from = at, to = at;
  while (from > 0 && !text.at(from - 1).isSpace()) --from;
  while (to < text.size() && !text.at(to).isSpace()) ++to;
  for (WordSpan w : misspelledWords(text.sliced(from, to - from))) {
    w.start += from;
    // The spans are already moved to whole-text offsets; the <= lets the caret after the last
    // letter count: a word at 4 of length 3 matches positions 4 to 7.
    if (position >= w.start && position <= w.start + w.length) return w;
  }
  return std::nullopt;
}

}  // namespace platform
