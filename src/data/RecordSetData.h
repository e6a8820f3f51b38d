#pragma once
// The stored rows of a record set: every field's UTF-8 bytes back to back in
// blocks of memory and one end offset per field, so that a bank of many
// thousand questions takes little more memory than its file, reads in one
// pass and never copies what it has read to grow.
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "data/Database.h"

namespace app {

struct RecordSet::Result {
  // A NULL field is marked in its end offset's top bit.
  static constexpr quint32 kNull = 0x80000000u;
  // Offsets run through consecutive blocks of this size; a field never
  // crosses from one block into the next (a field larger than a block has
  // blocks of its own, the first holding it all, the others empty).
  static constexpr quint32 kBlock = 1u << 18;
  std::vector<std::unique_ptr<char[]>> blocks;
  quint32 used = 0;
  std::vector<quint32> ends;  // by row x columns + column
  std::vector<qint64> rowids;  // empty when the rows cannot be edited

  Result() = default;
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  // The blocks are kept for the next result (up to a few MB), so that
  // loading a set again reuses memory the program already has instead of
  // taking fresh pages from the system every time.
  ~Result() {
    auto& spare = spareBlocks();
    for (auto& b : blocks)
      if (b && spare.size() < kSpareBlocks && isPlainBlock(b)) spare.push_back(std::move(b));
  }

  static constexpr size_t kSpareBlocks = 32;
  static std::vector<std::unique_ptr<char[]>>& spareBlocks() {
    // Never destroyed, so that a result freed late at exit still finds it.
    static auto* spare = new std::vector<std::unique_ptr<char[]>>;
    return *spare;
  }
  // Blocks that hold a large field (more than one block's size).
  std::vector<const char*> largeBlocks;
  bool isPlainBlock(const std::unique_ptr<char[]>& b) const {
    return std::find(largeBlocks.begin(), largeBlocks.end(), b.get()) == largeBlocks.end();
  }

  // Appends a field; false when the result has grown beyond what offsets hold.
  bool append(const char* text, quint32 size) {
    if (size == 0) {
      ends.push_back(ends.empty() ? 0 : ends.back() & ~kNull);
      return true;
    }
    quint32 at = used;
    if (blocks.empty() || at % kBlock == 0 || at % kBlock + size > kBlock) {
      // The field starts a new block (whole blocks of its own when large).
      at = quint32(blocks.size()) * kBlock;
      const quint32 blockCount = (size + kBlock - 1) / kBlock;
      if (qint64(at) + qint64(blockCount) * kBlock >= qint64(kNull)) return false;
      auto& spare = spareBlocks();
      if (blockCount == 1 && !spare.empty()) {
        blocks.push_back(std::move(spare.back()));
        spare.pop_back();
      } else {
        // Left unfilled: only the pages a field is written to are ever touched.
        blocks.push_back(std::make_unique_for_overwrite<char[]>(size_t(blockCount) * kBlock));
      }
      if (blockCount > 1) largeBlocks.push_back(blocks.back().get());
      for (quint32 s = 1; s < blockCount; ++s) blocks.emplace_back();
    }
    std::memcpy(blocks[at / kBlock].get() + at % kBlock, text, size);
    used = at + size;
    ends.push_back(used);
    // After a field of several blocks the next one starts a block of its own.
    if (size > kBlock) used = quint32(blocks.size()) * kBlock;
    return true;
  }
  void appendNull() { ends.push_back(used | kNull); }

  QString text(qint64 cell) const {
    const quint32 end = ends[size_t(cell)];
    if (end & kNull) return QString();
    const quint32 previous = cell == 0 ? 0 : ends[size_t(cell - 1)] & ~kNull;
    if (end == previous) return QString(QLatin1String(""));
    // The field lies in the block of its last byte (or, for a large field,
    // in the first block of its run), from the previous end or that block's start.
    size_t slot = (end - 1) / kBlock;
    while (!blocks[slot]) --slot;
    const quint32 blockStart = quint32(slot) * kBlock;
    const quint32 start = previous > blockStart ? previous : blockStart;
    return QString::fromUtf8(blocks[slot].get() + (start - blockStart), qsizetype(end - start));
  }
};

}  // namespace app
