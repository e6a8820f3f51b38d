#include "data/SqliteFiles.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

#include "platform/RegularFiles.h"

namespace app {

namespace {

using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

// SQLite's open(2). The two devices that SQLite opens by their fixed names
// (the null device, to fill a closed standard descriptor, and the random
// device, for its seed) open as before; any other name only as a regular
// file, or as a folder, which SQLite opens to sync a journal's creation.
// (SQLite follows a link itself before it opens: a bank that is a link to
// one of the two devices reads as that device, empty or endless noise,
// which never waits and is then refused as no bank.)
int openForSqlite(const char* path, int flags, int mode) {
  if (std::strcmp(path, "/dev/null") == 0 || std::strcmp(path, "/dev/urandom") == 0)
    return systemOpen(path, flags, mode);
  return platform::openRegularFile(path, flags, mode_t(mode), /*foldersToo*/ true);
}

}  // namespace

void openSqliteFilesWithoutWaiting() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall) return;
    systemOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
    if (systemOpen)
      vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openForSqlite));
  });
}

}  // namespace app
