#pragma once
// The bytes of a file that a job is written into where it stands
// (WriteInPlace.h), kept aside until the job stands there whole, so that a
// job that ends anywhere (a write that finds no room, the program ended
// under it, the machine shut down) leaves the file as it was.
//
// They are kept in a folder of the user's own that lasts (keptFolder(): no
// other user can write into it, and it is not the system's temporary
// folder, which may be emptied at the next start). One file keeps them for
// each file written into, named for its device and inode ("kept-DEVICE-
// INODE"): the file's bytes (its holes left holes), then the job's, and
// after them a record of the file they belong to (its device and inode,
// the inode's generation and the file's birth where the file system tells
// them, its size and the job's). It is written
// under a job file's name (JobFileNames.h) and takes its own name only once
// whole and on the disk: a file of that name always holds both whole. It
// can be read and written by the user alone.
//
// The bytes go back only into the file they were taken from, as the job
// left it: a file that holds at every place the older byte or the job's
// (the job, or the putting back, cut short anywhere). A file written anew
// since, or another file that has come to the same device and inode, keeps
// what it holds, and the kept bytes go.
#include <QString>
#include <sys/stat.h>

#include "platform/FileIdentity.h"

namespace platform::inplace {

// The folder the bytes are kept in.
QString keptFolder();

// Keeps aside the bytes of the file open (to read and write) at fd, which st
// tells, with the job's size bytes open at job that are to be written into
// it. True once they are whole in the kept folder (made, the user's alone,
// where it is missing).
bool keepOlderBytes(int fd, const struct stat& st, int job, qint64 jobSize);

// True when bytes are kept for the file.
bool olderBytesKept(const FileIdentity& file);

// Puts the bytes kept for the file open at fd (which st tells) back into
// it, and drops them: the file then holds again what it held when they
// were kept. Bytes kept for another file, or for a file written since, are
// dropped and the file keeps what it holds. True when nothing is kept for
// the file any more (none was, they are back, or they were not its); false
// leaves what was kept (the file or the kept bytes could not be read, or
// not written). Kept bytes never finished (their job ended while keeping
// them) go too.
bool putBackOlderBytes(int fd, const struct stat& st);

// Drops the bytes kept for the file (the job took its place); true when
// they are gone.
bool dropOlderBytes(const struct stat& st);

}  // namespace platform::inplace
