/*
 * Positioned reads and writes that retry after EINTR and after partial transfers, and copyChanged,
 * which copies a byte range between descriptors while writing only the blocks that differ.
 * stepTaken counts steps and passes each count to the watcher that watchInPlaceSteps installs,
 * which also resets the count to zero.
 */
#include "platform/InPlaceSteps.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace platform {

namespace {
struct Watch {
  std::function<void(int)> watch;
  int steps = 0;
};
Watch& watching() {
  static Watch watch;
  return watch;
}
}  // namespace

void watchInPlaceSteps(std::function<void(int step)> watch) { watching() = Watch{std::move(watch), 0}; }

namespace inplace {

void stepTaken() {
  Watch& w = watching();
  if (w.watch) w.watch(++w.steps);
}

// Returns the bytes read; fewer than size only at end of file, -1 on an error other than EINTR.
qint64 readAt(int fd, char* bytes, qint64 size, qint64 at) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, bytes + done, size_t(size - done), off_t(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += n;
  }
  return done;
}

bool writeAt(int fd, const char* bytes, qint64 size, qint64 at) {
  for (qint64 done = 0; done < size;) {
    const ssize_t n = step(::pwrite(fd, bytes + done, size_t(size - done), off_t(at + done)));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin without progress.
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

bool copyChanged(int from, qint64 fromAt, int to, qint64 toAt, qint64 size, qint64 block, bool fresh) {
  // A file that stands is written 64 KB at a time; a fresh one, which no
  // one reads before it is whole, in larger runs.
  const qint64 chunk = fresh ? 1 << 20 : 1 << 16;
  // The block size must divide the chunk: with a 4096-byte block a 64 KB chunk holds 16 blocks,
  // and a block size that does not divide it falls back to 512.
  if (block <= 0 || chunk % block != 0) block = 512;
  QByteArray wanted(chunk, '\0'), held(chunk, '\0');
  const auto differs = [&](qint64 from, qint64 to) {
    return std::memcmp(wanted.constData() + from, held.constData() + from, size_t(to - from)) != 0;
  };
  for (qint64 at = 0; at < size; at += chunk) {
    const qint64 length = std::min(chunk, size - at);
    // A source shorter than size fails the copy.
    if (readAt(from, wanted.data(), length, fromAt + at) != length) return false;
    const qint64 there = fresh ? 0 : readAt(to, held.data(), length, toAt + at);
    if (there < 0) return false;
    // Bytes the target lacks (all of them when fresh) compare as zeros, so a block of zeros there
    // is not written.
    std::fill(held.data() + there, held.data() + length, '\0');
    // Runs of blocks that differ, each written at once.
    for (qint64 start = 0; start < length;) {
      qint64 end = std::min(start + block, length);
      if (!differs(start, end)) {
        start = end;
        continue;
      }
      while (end < length && differs(end, std::min(end + block, length))) end = std::min(end + block, length);
      if (!writeAt(to, wanted.constData() + start, end - start, toAt + at + start)) return false;
      start = end;
    }
  }
  return true;
}

}  // namespace inplace
}  // namespace platform
