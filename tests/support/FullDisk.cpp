#include "support/FullDisk.h"

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// A write past the limit raises SIGXFSZ, which would end the process: it is
// ignored meanwhile, and the write fails with EFBIG instead.
FullDisk::FullDisk(qint64 bytesFree) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  previous_ = limit.rlim_cur;
  handler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = rlim_t(bytesFree);
  set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FullDisk::~FullDisk() {
  rlimit limit{};
  if (set_ && getrlimit(RLIMIT_FSIZE, &limit) == 0) {
    limit.rlim_cur = rlim_t(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::signal(SIGXFSZ, handler_ == SIG_ERR ? SIG_DFL : handler_);
}

}  // namespace testsupport
