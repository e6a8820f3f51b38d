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
    if (start >= 0 && (reasons & QTextBoundaryFinder::EndOfItem)) {
      const QStringView word = text.sliced(start, at - start);
      const bool code = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
      const bool letters = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
      if (word.size() <= kLongestWord && letters && !code && !spelling().check(word.toString()))
        out.append({start, at - start});
      start = -1;
    }
    if (reasons & QTextBoundaryFinder::StartOfItem) start = at;
  }
  return out;
}

std::optional<WordSpan> misspelledWordAt(QStringView text, qsizetype position) {
  for (const WordSpan& w : misspelledWords(text))
    if (position >= w.start && position <= w.start + w.length) return w;
  return std::nullopt;
}

}  // namespace platform
