#pragma once
// The words of a text that the installed dictionary does not hold, found at
// the text's word boundaries as Qt knows them (Unicode's rules: "don't" is
// one word, "1)" none). A word holding a digit ("O2", "12th") is taken for a
// code and not checked, and so is a run longer than any word (kLongestWord).
// Nothing is found while no dictionary is ready.
#include <QList>
#include <QStringView>
#include <optional>

namespace platform {

// No word is longer (Hunspell takes none longer): a longer run of letters,
// a link or a row of signs, is not a word and is not checked.
constexpr qsizetype kLongestWord = 100;

// A word of a text: where it starts and how long it is.
struct WordSpan {
  qsizetype start = 0;
  qsizetype length = 0;
  bool operator==(const WordSpan&) const = default;
};

QList<WordSpan> misspelledWords(QStringView text);

// The misspelled word at a position of the text (a caret right after its
// last letter counts), or nothing.
std::optional<WordSpan> misspelledWordAt(QStringView text, qsizetype position);

}  // namespace platform
