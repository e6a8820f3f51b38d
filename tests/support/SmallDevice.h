#pragma once
// A device of the test's own: a small file system of 1 MB with room for so
// many files, mounted on a new folder, which the test can fill; and a file
// mounted on another one (as a bind mount puts it there), which a rename
// cannot replace.
//
// The file system is one in memory (tmpfs), or an ext2 one on an image
// file: a file system that allocates no room ahead for a file (it offers no
// fallocate), as some network and older file systems do not.
//
// Mounting takes root's privilege. The mounts are made in a mount namespace
// of the calling thread's own (the thread that runs the windows and the
// printouts, and the programs it starts): no other program sees them, and
// none outlives the test process. Each is taken away on destruction.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class SmallDevice {
 public:
  enum class FileSystem { inMemory, ext2 };
  // Room for the files counts its root folder (and on ext2 its own few).
  explicit SmallDevice(int files, FileSystem fileSystem = FileSystem::inMemory);
  ~SmallDevice();
  SmallDevice(const SmallDevice&) = delete;
  SmallDevice& operator=(const SmallDevice&) = delete;
  // False when it could not be mounted (the test then fails).
  bool isSet() const { return mounted_; }
  // The folder it is mounted on.
  QString path() const { return folder_.path(); }
  // Makes empty files in its root folder until no file is free on it; true
  // when none is left.
  bool useEveryFile();
  // Fills it with a file of its own but for the bytes given (in whole
  // blocks); true when it did.
  bool leaveFree(qint64 bytes);

 private:
  QTemporaryDir folder_, image_;
  bool mounted_ = false;
};

class MountedOn {
 public:
  // The file mounted on the file on (both must exist).
  MountedOn(const QString& file, const QString& on);
  ~MountedOn();
  MountedOn(const MountedOn&) = delete;
  MountedOn& operator=(const MountedOn&) = delete;
  bool isSet() const { return mounted_; }

 private:
  QString on_;
  bool mounted_ = false;
};

}  // namespace testsupport
