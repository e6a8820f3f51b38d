/*
 * Tells a file by its stat() device and inode, so two paths naming one file give equal identities.
 */
#include "platform/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

std::optional<FileIdentity> fileIdentity(const QString& path) {
  struct stat st {};
  // An empty path gives nothing without calling stat(); encodeName gives the path in the file
  // system's own encoding.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return fileIdentity(st);
}

FileIdentity fileIdentity(const struct stat& st) {
  return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

}  // namespace platform
