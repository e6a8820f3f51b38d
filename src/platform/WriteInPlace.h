#pragma once
// A whole file written into another one that stays where it is (a file that
// cannot be replaced by a rename: its folder cannot be written, no file can
// be made on its device, another file is mounted on it; or a device).
#include <QString>

namespace platform {

// Writes the whole of job into the file at place, without replacing it. A
// regular file there keeps every byte it held unless the whole job takes its
// place: room for the job is made on its device first (the part past its
// end written with the job's own bytes and brought to the disk), and only
// then are its bytes overwritten, and it is cut to the job's size. A device
// is written straight. A pipe or a socket is never opened where it would
// wait, and takes nothing. False when the job is not there whole.
//
// On a file system that writes every change to new room (copy on write),
// the overwrite itself can still run out of room; elsewhere room once
// allocated is room kept.
bool writeInPlace(const QString& job, const QString& place);

}  // namespace platform
