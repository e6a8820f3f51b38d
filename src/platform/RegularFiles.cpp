#include "platform/RegularFiles.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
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

}  // namespace

PathKind pathKind(const QString& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return PathKind::nothing;
  return S_ISREG(st.st_mode) ? PathKind::file : PathKind::other;
}

int openRegularFile(const char* path, int flags, mode_t mode, bool foldersToo) {
  // Looked at first, so that a FIFO standing there is never opened at all.
  struct stat st {};
  if (::stat(path, &st) == 0) {
    if (const int e = refusal(st.st_mode, foldersToo)) {
      errno = e;
      return -1;
    }
  }
  // Opened without waiting, and looked at again: what stands at the path may
  // have changed since. A FIFO opened so gives way at once, and is let go.
  const int fd = ::open(path, flags | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  int e = ::fstat(fd, &st) == 0 ? refusal(st.st_mode, foldersToo) : errno;
  if (e == 0 && !(flags & O_NONBLOCK) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    e = errno;
  if (e != 0) {
    ::close(fd);
    errno = e;
    return -1;
  }
  return fd;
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
