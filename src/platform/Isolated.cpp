#include "platform/Isolated.h"

#include <algorithm>

namespace platform {

namespace {
constexpr char16_t kLeftToRightIsolate = 0x2066, kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;
constexpr char16_t kLeftToRightEmbedding = 0x202A, kRightToLeftEmbedding = 0x202B;
constexpr char16_t kPopFormatting = 0x202C;
constexpr char16_t kLeftToRightOverride = 0x202D, kRightToLeftOverride = 0x202E;
}  // namespace

QString isolated(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QChar(kFirstStrongIsolate);
  qsizetype open = 0;
  for (const QChar c : text) {
    switch (c.unicode()) {
      case kLeftToRightIsolate:
      case kRightToLeftIsolate:
      case kFirstStrongIsolate:
        ++open;
        break;
      case kPopIsolate:
        if (open == 0) continue;
        --open;
        break;
    }
    out += c;
  }
  return out + QString(open + 1, QChar(kPopIsolate));
}

namespace {
bool isIsolate(QChar c) {
  return c == QChar(kLeftToRightIsolate) || c == QChar(kRightToLeftIsolate) || c == QChar(kFirstStrongIsolate);
}
}  // namespace

// The controls still open, as a stack of their opening marks: a pop of an
// isolate ends the innermost open isolate and all opened within it (none
// when no isolate is open); a pop of formatting ends the innermost embedding
// or override unless an isolate was opened after it; the end of a paragraph
// ends them all.
QString openingMarks(const QString& text) {
  QString open;
  for (const QChar c : text) {
    if (c.direction() == QChar::DirB) {
      open.clear();
      continue;
    }
    switch (c.unicode()) {
      case kLeftToRightIsolate:
      case kRightToLeftIsolate:
      case kFirstStrongIsolate:
      case kLeftToRightEmbedding:
      case kRightToLeftEmbedding:
      case kLeftToRightOverride:
      case kRightToLeftOverride:
        open += c;
        break;
      case kPopIsolate:
        if (const auto at = std::find_if(open.rbegin(), open.rend(), isIsolate); at != open.rend())
          open.truncate(open.rend() - at - 1);
        break;
      case kPopFormatting:
        if (!open.isEmpty() && !isIsolate(open.back())) open.chop(1);
        break;
    }
  }
  return open;
}

QString closingMarks(const QString& text) {
  QString closing;
  const QString open = openingMarks(text);
  for (auto c = open.rbegin(); c != open.rend(); ++c) closing += QChar(isIsolate(*c) ? kPopIsolate : kPopFormatting);
  return closing;
}

}  // namespace platform
