/*
 * Takes write permission off a folder's mode and, where the thread holds them, drops the
 * capabilities that bypass file modes, then probes by creating a file; the destructor restores
 * capabilities, then the mode, each only if changed.
 */
#include "support/FolderNotWritable.h"

#include <QDir>
#include <QFile>
#include <cerrno>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {
// The privileges that pass over file modes and ownership.
constexpr unsigned kOverModes =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The calling thread's privileges in force (the first word of them, where
// these lie): read, and set when given.
bool threadPrivileges(unsigned& effective, const unsigned* set = nullptr) {
  // Version 3 header with pid 0 names the calling thread; only data[0] is touched, which holds
  // these low-numbered bits.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  if (!set) {
    effective = data[0].effective;
    return true;
  }
  data[0].effective = *set;
  return ::syscall(SYS_capset, &header, data) == 0;
}
}  // namespace

FolderNotWritable::FolderNotWritable(const QString& folder) : folder_(folder) {
  const QByteArray path = QFile::encodeName(folder);
  struct stat st {};
  if (::stat(path.constData(), &st) != 0) return;
  mode_ = st.st_mode & 07777;
  if (::chmod(path.constData(), mode_ & ~0222u) != 0) return;
  modeTaken_ = true;
  if (!threadPrivileges(effective_)) return;
  const unsigned without = effective_ & ~kOverModes;
  // capset runs only when some bits were held, so a non-root thread's set stays untouched;
  // effective_ keeps the original for restoring.
  if (without != effective_ && !threadPrivileges(effective_, &without)) return;
  privilegesLaid_ = without != effective_;
  const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".probe")));
  const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.constData());
    return;
  }
  // Only EACCES means permission blocked creation; other errors, or a probe that succeeded (then
  // removed), leave set_ false.
  set_ = errno == EACCES;
}

FolderNotWritable::~FolderNotWritable() {
  if (privilegesLaid_) threadPrivileges(effective_, &effective_);
  if (modeTaken_) ::chmod(QFile::encodeName(folder_).constData(), mode_);
}

}  // namespace testsupport
