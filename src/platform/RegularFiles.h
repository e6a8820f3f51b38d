#pragma once
// Files opened by a name that someone gave the program: a picture or a video
// picked for a question or named by the bank, the bank itself, the
// dictionary, the learned words, the application pictures. Only a regular
// file, or a symbolic link to one, is ever opened. Anything else standing at
// the name (a FIFO, a device, a socket, a folder) is refused without being
// opened, since opening or reading a FIFO or a terminal waits until another
// program writes to it, and a FIFO opened even for a moment lets a program
// waiting at its other end go on.
#include <QIODevice>
#include <QImage>
#include <QString>

#include <sys/types.h>

class QFile;

namespace platform {

// What stands at a path, symbolic links followed.
enum class PathKind {
  nothing,  // no file, a broken link, or a path that cannot be followed
  file,     // a regular file
  other,    // a folder, a FIFO, a device or a socket
};
PathKind pathKind(const QString& path);

// open(2) for a regular file only, never waiting: a path that names
// something else gives -1 with errno ENXIO (EISDIR for a folder, ELOOP for
// a link with O_NOFOLLOW), and a FIFO, a device or a socket is never opened,
// not even one put at the name while it is opened. With foldersToo a folder
// is opened as well (to sync it). The flags and mode are open(2)'s; the
// descriptor has them as asked (O_NONBLOCK only if asked).
int openRegularFile(const char* path, int flags, mode_t mode, bool foldersToo = false);

// The same for a QFile not yet open, in the given mode (ReadOnly, WriteOnly,
// ReadWrite, Append, Truncate, NewOnly, ExistingOnly, Text as QFile::open
// takes them; writing creates a missing file). False when the file was not
// opened, with nothing at the path changed.
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);

// The picture in the file at path, its format known from its content (the
// name's extension is not looked at, nor are other names tried). A null
// picture for anything but a regular file that holds a picture. Safe on any
// thread.
QImage readPicture(const QString& path);

}  // namespace platform
