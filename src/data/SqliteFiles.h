#pragma once
// SQLite opens the bank, its journal and their folder through the program's
// own opener of regular files: a FIFO, a device or a socket standing at the
// bank's name is refused at once, as a file that cannot be opened, where
// SQLite would wait on it (a FIFO opened for reading waits for a program to
// write to it; read, it waits for the data).
namespace app {

// Once, before SQLite opens a file; later calls change nothing. Safe on any
// thread.
void openSqliteFilesWithoutWaiting();

}  // namespace app
