#pragma once
// The stored rows of a record set: every field's UTF-8 bytes back to back in
// one buffer and one end offset per field, so that a bank of many thousand
// questions takes little more memory than its file and reads in one pass.
#include <QByteArray>
#include <QString>
#include <vector>

#include "app/Database.h"

namespace app {

struct RecordSet::Result {
  // A NULL field is marked in its end offset's top bit.
  static constexpr quint32 kNull = 0x80000000u;
  QByteArray bytes;
  std::vector<quint32> ends;  // by row x columns + column
  std::vector<qint64> rowids;  // empty when the rows cannot be edited

  quint32 start(qint64 cell) const { return cell == 0 ? 0 : ends[size_t(cell - 1)] & ~kNull; }
  QString text(qint64 cell) const {
    const quint32 end = ends[size_t(cell)];
    if (end & kNull) return QString();
    const quint32 from = start(cell);
    return QString::fromUtf8(bytes.constData() + from, qsizetype((end & ~kNull) - from));
  }
};

}  // namespace app
