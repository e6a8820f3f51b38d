#include "platform/Isolated.h"

namespace platform {

namespace {
constexpr char16_t kLeftToRightIsolate = 0x2066, kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;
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

}  // namespace platform
