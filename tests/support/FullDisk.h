#pragma once
// A disk that fills up: while one lives, no file the test process writes
// grows past the given size (the process's file size limit), and a write
// beyond it fails as on a full file system, having written what fitted. A
// limit of 0 fails every write at once.
#include <QtGlobal>

namespace testsupport {

class FullDisk {
 public:
  explicit FullDisk(qint64 bytesFree);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  // False when the limit could not be set (the test then fails).
  bool isSet() const { return set_; }

 private:
  bool set_ = false;
  quint64 previous_ = 0;
  void (*handler_)(int) = nullptr;
};

}  // namespace testsupport
