#pragma once
// The bytes of a file that a job is written into where it stands
// (WriteInPlace.h), kept aside in the system's temporary folder until the
// job stands there whole, so that a job that ends anywhere (a write that
// finds no room, the program ended under it) leaves the file as it was.
//
// One file keeps them for each file written into, named for its device and
// inode (".quorvane-kept-DEVICE-INODE"): the file's bytes (its holes left
// holes) and after them a record of the file they belong to (its device,
// inode, birth where the file system tells it, and size). It is written
// under a job file's name (JobFileNames.h) and takes its own name only once
// whole and on the disk: a file of that name always holds the older bytes
// whole. It can be read and written by the user alone.
#include <sys/stat.h>

#include "platform/FileIdentity.h"

namespace platform::inplace {

// Keeps aside the bytes of the file open (to read and write) at fd, which st
// tells. True once they are whole in the temporary folder.
bool keepOlderBytes(int fd, const struct stat& st);

// True when bytes are kept for the file.
bool olderBytesKept(const FileIdentity& file);

// Puts the bytes kept for the file open at fd (which st tells) back into
// it, and drops them: the file then holds again what it held when they
// were kept. Bytes of a file that no longer stands, though its device and
// inode are another's now, are dropped. True when nothing is kept for the
// file any more (none was, or it is back); false leaves what was kept.
// Kept bytes never finished (their job ended while keeping them) go too.
bool putBackOlderBytes(int fd, const struct stat& st);

// Drops the bytes kept for the file (the job took its place); true when
// they are gone.
bool dropOlderBytes(const struct stat& st);

}  // namespace platform::inplace
