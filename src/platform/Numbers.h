#pragma once
// How the quiz window reads numbers out of texts that people type: a font
// size, a question count. A text is read like a pocket calculator would:
// the number it begins with counts, whatever follows is ignored.
#include <QString>
#include <optional>

namespace quiz {

// The number the text begins with (after leading blanks): an optional sign,
// digits with an optional decimal point, an optional exponent. 0 when the
// text does not begin with a number ("14abc" gives 14, "abc" gives 0).
double numericValue(const QString& text);

// True when the whole text, leading and trailing blanks aside, is a number.
bool isNumeric(const QString& text);

// The text's numeric value as a 32-bit integer: fractions are cut off,
// values beyond the range are held at its ends.
int int32Value(const QString& text);

// A count as typed: like int32Value, but a number too large for any number
// type is held at the range's end (so a test of it takes every question).
int countValue(const QString& text);

// The count a person typed for a test of so many questions or terms: nothing
// when the text is no number (empty, a word), else its countValue. Every
// count field reads its text through this, so that a count refused or taken
// in one window is refused or taken alike in every other.
std::optional<int> typedCount(const QString& text);

// The text sizes a question text is shown in, in points.
constexpr int kSmallestTextSize = 6;
constexpr int kLargestTextSize = 72;
// The screen font size as applied to the question texts: 0 (the standard
// size) when the stored text gives no size above 0, else that size held
// within the readable range. The stored text itself stays as it was typed.
int readableTextSize(const QString& stored);

// The stopwatch reading for a count of whole seconds: minutes and seconds,
// each with at least two digits ("03:07", "100:00").
QString stopwatchText(qint64 seconds);

}  // namespace quiz
