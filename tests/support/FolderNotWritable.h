#pragma once
// A folder in which the calling thread (the one that runs the windows and
// the printouts) can make and remove no file, while the files in it stay
// writable, as a shared folder holding a file of the user's leaves it; until
// destruction.
//
// File modes do not bind root: run as root, the thread lays down meanwhile
// the privileges that pass over them (its own, which no other thread
// shares), and keeps its identity, so that the files it makes are still its
// user's.
#include <QString>

namespace testsupport {

class FolderNotWritable {
 public:
  explicit FolderNotWritable(const QString& folder);
  ~FolderNotWritable();
  FolderNotWritable(const FolderNotWritable&) = delete;
  FolderNotWritable& operator=(const FolderNotWritable&) = delete;
  // True when no file can be made in the folder now.
  bool isSet() const { return set_; }

 private:
  QString folder_;
  unsigned mode_ = 0;
  bool modeTaken_ = false;
  unsigned effective_ = 0;  // the thread's privileges in force before
  bool privilegesLaid_ = false;
  bool set_ = false;
};

}  // namespace testsupport
