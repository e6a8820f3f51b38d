#pragma once
#include <QString>

namespace app {
// The chapter key "All" (in any letter case) stands for the whole bank
// wherever a chapter name is expected.
inline bool isWholeBank(const QString& key) { return key.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0; }
}  // namespace app
