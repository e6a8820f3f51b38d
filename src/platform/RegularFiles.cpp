#include "platform/RegularFiles.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The errno for what stands at the path, or 0 when it may be opened.
int refusal(mode_t mode, bool foldersToo) {
  if (S_ISREG(mode)) return 0;
  if (S_ISDIR(mode)) return foldersToo ? 0 : EISDIR;
  return ENXIO;
}

// The descriptor opened without waiting, made to wait again where the
// caller asked for that; -1 (with errno) when it cannot be.
int asAsked(int fd, int flags) {
  if (fd < 0 || (flags & O_NONBLOCK) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) return fd;
  const int e = errno;
  ::close(fd);
  errno = e;
  return -1;
}

// The file held at hold (an O_PATH descriptor), which st tells, opened as
// flags ask: through the hold itself, so that it is that very file, whatever
// stands at its name by now. Where the system offers no such road (no
// /proc), the name is opened without waiting and must lead to the same file.
int openHeld(int hold, const struct stat& st, const char* path, int flags, mode_t mode) {
  const int asked = (flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW)) | O_NONBLOCK;
  int fd = ::open(("/proc/self/fd/" + std::to_string(hold)).c_str(), asked);
  if (fd < 0 && errno == ENOENT) fd = ::open(path, (flags & ~(O_CREAT | O_EXCL)) | O_NONBLOCK, mode);
  struct stat opened {};
  if (fd >= 0 && (::fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)) {
    ::close(fd);
    errno = ENXIO;
    return -1;
  }
  return fd;
}

}  // namespace

PathKind pathKind(const QString& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return PathKind::nothing;
  return S_ISREG(st.st_mode) ? PathKind::file : PathKind::other;
}

int openRegularFile(const char* path, int flags, mode_t mode, bool foldersToo) {
  // What stands at the path is held without being opened (its last link
  // followed unless O_NOFOLLOW asks otherwise) and looked at: only a regular
  // file (or a folder, where asked) is then opened, through the hold. A
  // FIFO, a device or a socket is never opened, not even where it was put at
  // the name a moment after the look.
  for (int looks = 0; looks < 8; ++looks) {
    const int hold = ::open(path, O_PATH | O_CLOEXEC | (flags & (O_NOFOLLOW | O_DIRECTORY)));
    if (hold >= 0) {
      struct stat st {};
      int e = ::fstat(hold, &st) != 0            ? errno
              : (flags & O_CREAT) && (flags & O_EXCL) ? EEXIST
              : S_ISLNK(st.st_mode)                   ? ELOOP
                                                      : refusal(st.st_mode, foldersToo);
      const int fd = e == 0 ? openHeld(hold, st, path, flags, mode) : -1;
      if (fd < 0 && e == 0) e = errno;
      ::close(hold);
      if (fd < 0) errno = e;
      return asAsked(fd, flags);
    }
    if (errno != ENOENT || !(flags & O_CREAT)) return -1;
    // Nothing stands there: a file is made only where nothing does, so that
    // nothing put there meanwhile is opened; that is looked at again.
    const int made = ::open(path, flags | O_EXCL | O_NONBLOCK, mode);
    if (made >= 0 || errno != EEXIST || (flags & O_EXCL)) return asAsked(made, flags);
  }
  errno = ENXIO;  // the name changes under every look
  return -1;
}

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  const bool reads = mode & QIODevice::ReadOnly;
  const bool writes = mode & QIODevice::WriteOnly;
  if (path.isEmpty() || (!reads && !writes)) return false;
  // As QFile::open reads the mode.
  int flags = (reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY) | O_CLOEXEC;
  if (writes && !(mode & QIODevice::ExistingOnly)) flags |= O_CREAT;
  if (mode & QIODevice::NewOnly) flags |= O_CREAT | O_EXCL;
  if (mode & QIODevice::Append) flags |= O_APPEND;
  if ((mode & QIODevice::Truncate) ||
      (writes && !reads && !(mode & (QIODevice::Append | QIODevice::NewOnly))))
    flags |= O_TRUNC;
  const int fd = openRegularFile(QFile::encodeName(path).constData(), flags, 0666);
  if (fd < 0) return false;
  if (file.open(fd, mode, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

QImage readPicture(const QString& path) {
  // Read through our own file: given a name, QImageReader would open it
  // itself, and would also try the name with picture extensions appended
  // ("FireC" would find "FireC.jpg").
  QFile file;
  if (!openRegularFile(file, path, QIODevice::ReadOnly)) return QImage();
  QImageReader reader(&file);
  // Some files carry no extension: the format always comes from the content.
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace platform
