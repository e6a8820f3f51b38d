#include "platform/Heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void prepareStartupHeap() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kMegabyte = std::size_t(1) << 20;
  constexpr std::uintptr_t kLargePage = 2 * kMegabyte;
  // Blocks up to 32 MB (a window's back buffer, a decoded picture, a record
  // set's storage) come from the heap rather than from mappings of their own,
  // and the heap grows and shrinks in steps of 16 MB.
  mallopt(M_MMAP_THRESHOLD, int(32 * kMegabyte));
  mallopt(M_TOP_PAD, int(16 * kMegabyte));
  // Grow the heap by one step now, then ask for large pages on it.
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* volatile probe = std::malloc(kMegabyte);
  std::free(probe);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t start = (before + kLargePage - 1) & ~(kLargePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace platform
