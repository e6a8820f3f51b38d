#pragma once
// The system calls of the road that writes a job into a file where it stands
// (WriteInPlace.h), of keeping its older bytes aside and putting them back
// (KeptBytes.h), and of the job files made and removed on the way
// (JobFileNames.h), counted one by one, so that a test can end the program,
// or change the files, after any one of them; and the writes of runs of
// bytes that the road makes, each call one step. A read of bytes from a file
// held open is no step: the program ended, or a file changed, after it
// leaves what doing so before the next step leaves.
#include <QtGlobal>
#include <cerrno>
#include <functional>

namespace platform {

// From now on, watch is called after each system call of the road with its
// number (from 1); an empty watch ends the watching.
void watchInPlaceSteps(std::function<void(int step)> watch);

namespace inplace {

void stepTaken();

// A system call's result, passed on once its step is told (errno kept).
template <class Result>
Result step(Result result) {
  const int error = errno;
  stepTaken();
  errno = error;
  return result;
}

// Up to size bytes read at the place given (fewer only where the file
// ends); -1 when a read fails. No step.
qint64 readAt(int fd, char* bytes, qint64 size, qint64 at);

// All the bytes written at the place given; false when a write fails.
bool writeAt(int fd, const char* bytes, qint64 size, qint64 at);

// Writes size bytes of the file at from, read from fromAt on, into the file
// at to from toAt on, but for the blocks (of block bytes) that to holds
// already: a block that reads the same is left as it is, and a hole in to
// where from holds zeros takes no room. Where to ends its bytes read as
// zeros; fresh: to holds nothing there yet, and is not read. In the order
// of the bytes. False when a read or a write fails.
bool copyChanged(int from, qint64 fromAt, int to, qint64 toAt, qint64 size, qint64 block, bool fresh);

}  // namespace inplace
}  // namespace platform
