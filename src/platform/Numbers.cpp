/*
 * Reads typed numbers by one scanner: scanNumber finds the number at the start of a text, and each
 * reader builds on it and turns the text into a double, a clamped int, a yes/no or a font size.
 * stopwatchText formats seconds.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quiz {

namespace {
// Scans a number at the start of text from index i; returns the index just
// past it, or i when no digit was found.
int scanNumber(const QString& text, int i) {
  const int n = int(text.size());
  const int start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  }
  // Digits are counted over the whole and fractional parts together, so ".5" and "5." are numbers
  // but "-" or "." alone are not; only ASCII digits count.
  if (digits == 0) return start;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    int j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    int expDigits = 0;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j, ++expDigits;
    // An exponent is taken only with digits: "2e" and "2e+" scan as 2.
    if (expDigits > 0) i = j;
  }
  return i;
}

int skipBlanks(const QString& text, int i) {
  while (i < text.size() && text[i].isSpace()) ++i;
  return i;
}
}  // namespace

double numericValue(const QString& text) {
  const int from = skipBlanks(text, 0);
  const int to = scanNumber(text, from);
  if (to == from) return 0.0;
  bool ok = false;
  const double v = text.mid(from, to - from).toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

int countValue(const QString& text) {
  const int from = skipBlanks(text, 0);
  const int to = scanNumber(text, from);
  if (to == from) return 0;
  // strtod gives an infinity for a number too large for a double.
  const double v = std::trunc(std::strtod(text.mid(from, to - from).toLatin1().constData(), nullptr));
  // Values beyond the int range are clamped to its ends: "1e20" gives INT_MAX.
  if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(v);
}

std::optional<int> typedCount(const QString& text) {
  if (!isNumeric(text)) return std::nullopt;
  return countValue(text);
}

int readableTextSize(const QString& stored) {
  const double size = numericValue(stored);
  // Zero and negative sizes give 0; otherwise the size is held within the range and rounded: "100"
  // gives 72, "3" gives 6, "12.5" gives 13.
  if (!(size > 0)) return 0;
  return int(std::lround(std::clamp(size, double(kSmallestTextSize), double(kLargestTextSize))));
}

bool isNumeric(const QString& text) {
  const int from = skipBlanks(text, 0);
  const int to = scanNumber(text, from);
  // Trailing blanks are allowed: "12 " is numeric, "12a" is not.
  return to > from && skipBlanks(text, to) == text.size();
}

int int32Value(const QString& text) {
  // numericValue gives 0 for a value too large for a double, so "1e400" gives 0 here but INT_MAX
  // from countValue.
  const double v = std::trunc(numericValue(text));
  if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(v);
}

QString stopwatchText(qint64 seconds) {
  const qint64 minutes = seconds / 60;
  // Example: 187 seconds gives "03:07".
  const qint64 rest = seconds % 60;
  return QStringLiteral("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(rest, 2, 10, QChar('0'));
}

}  // namespace quiz
