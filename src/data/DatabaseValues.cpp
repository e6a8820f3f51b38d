// How counts, colours and scores are read from and written to the database,
// and where the database file lives.
#include <limits>

#include "data/Database.h"
#include "platform/Services.h"

namespace app {

// Reads the integer at the start of the text: leading blanks are skipped, then one optional sign,
// then digits up to the first non-digit. For example "  12abc" gives 12, "-3" gives -3, and "abc"
// or "" gives 0.
qint64 limitCount(const QString& typed) {
  qsizetype i = 0;
  while (i < typed.size() && typed[i].isSpace()) ++i;
  bool negative = false;
  if (i < typed.size() && (typed[i] == '-' || typed[i] == '+')) negative = typed[i++] == '-';
  qint64 n = 0;
  // Once n reaches cap, further digits are ignored, so a long digit run stops growing instead of
  // overflowing; the largest step, (cap - 1) * 10 + 9, still stays below the qint64 maximum.
  const qint64 cap = std::numeric_limits<qint64>::max() / 10 - 1;
  for (; i < typed.size() && typed[i] >= '0' && typed[i] <= '9'; ++i)
    if (n < cap) n = n * 10 + (typed[i].unicode() - '0');
  return negative ? -n : n;
}

QString busySentence() {
  return QStringLiteral(" The question database is in use by another program; try again in a moment.");
}

QString failureMessage(const QString& what, const Connection* connection) {
  if (!connection || !connection->lastFailureWasBusy()) return what;
  return what + busySentence();
}

QString colorToText(const QColor& c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.red(), 2, 16, QChar('0'))
      .arg(c.green(), 2, 16, QChar('0'))
      .arg(c.blue(), 2, 16, QChar('0'))
      .toUpper();
}

QColor textToColor(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  qlonglong rgb = -1;
  // "#RRGGBB" must be exactly seven characters; "&h" takes one to six hex digits, read as RRGGBB,
  // so "&hFF" gives 255, which is blue.
  if (t.startsWith('#') && t.size() == 7)
    rgb = t.mid(1).toLongLong(&ok, 16);
  else if (t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive) && t.size() > 2 && t.size() <= 8)
    rgb = t.mid(2).toLongLong(&ok, 16);
  else if (!t.isEmpty())
    rgb = t.toLongLong(&ok, 10);
  // Empty text leaves ok false, so it gives black, as does any value outside 0 to 0xFFFFFF.
  if (!ok || rgb < 0 || rgb > 0xFFFFFF) return QColor(Qt::black);
  return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

int percentScore(long long right, long long wrong) {
  // The 128-bit sum, and right * 100 below, cannot overflow for any long long inputs.
  __int128 den = __int128(right) + wrong;
  if (den == 0) return 0;
  __int128 num = __int128(right) * 100;
  // The signs are moved so that the divisor is positive and num alone carries the sign.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Half away from zero: add half the divisor to the magnitude, then truncate.
  const __int128 magnitude = ((num < 0 ? -num : num) * 2 + den) / (den * 2);
  // Example: right 2, wrong 1 gives (400 + 3) / 6 = 67; right 1, wrong 7 gives (200 + 8) / 16 =
  // 13, so 12.5 rounds up.
  return int(num < 0 ? -magnitude : magnitude);
}

QString questionDatabasePath(const QString& documents) {
  return platform::child(platform::child(documents, "Vantrel Data"), "QV2D.qdb");
}

QString questionDatabasePath() { return questionDatabasePath(platform::files().documents()); }

}  // namespace app
