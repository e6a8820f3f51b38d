#pragma once
// A whole file written into another one that stays where it is (a file that
// cannot be replaced by a rename: its folder cannot be written, no file can
// be made on its device, another file is mounted on it; or a device).
#include <QString>

#include "platform/FileIdentity.h"

namespace platform {

// Writes the whole of job into the file at place, without replacing it, and
// only into the file checked there before (a link standing at place is never
// followed, and another file there takes nothing). A regular file keeps
// every byte it held unless the whole job takes its place:
// - one job at a time goes into it (the file is locked while it is written;
//   a job that finds it locked by another is refused at once);
// - its bytes are kept aside first, with the job's (KeptBytes.h), then room for the job is
//   taken on its device ahead without changing its size where the file
//   system offers it (a job that cannot have it is refused before a byte is
//   written), then the job is written over it and it is cut to the job's
//   size; a write that fails (no room on a file system that takes none
//   ahead), or a place that names another file by then, puts the kept
//   bytes back;
// - the program ended anywhere on this road leaves the kept bytes, and the
//   next job into the file (or putBackOlderFile) puts them back before
//   anything else: the file then holds the older bytes whole, or the job
//   whole once its kept bytes were dropped; a file written anew since then
//   keeps what it holds.
// The file ends at the job's size and holds every byte of it.
// A device is written straight. A pipe or a socket is never opened where it
// would wait, and takes nothing. False when the job is not there whole.
//
// On a file system that writes every change to new room (copy on write),
// the overwrite itself can still run out of room (the kept bytes go back as
// far as room allows, and the rest at the next job); elsewhere room once
// allocated is room kept.
bool writeInPlace(const QString& job, const QString& place, const FileIdentity& checked);

// Puts back into the file checked at place the bytes kept for it by a job
// that never ended. True when none are left kept for it (none were, they
// are back, or another job is writing into it now); false when they could
// not be put back.
bool putBackOlderFile(const QString& place, const FileIdentity& checked);

}  // namespace platform
