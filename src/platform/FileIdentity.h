#pragma once
// Which file a path names: the device and the inode of the file standing
// there, which tell it from every other file for as long as someone holds it
// open, whatever it is called by then.
#include <QString>
#include <optional>

struct stat;

namespace platform {

struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The file the path names now; nothing when no file stands there (or the
// path cannot be followed).
std::optional<FileIdentity> fileIdentity(const QString& path);

// The file a stat() told.
FileIdentity fileIdentity(const struct stat& st);

}  // namespace platform
