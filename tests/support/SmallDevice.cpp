#include "support/SmallDevice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

namespace {
constexpr qint64 kSize = 1 << 20;

// The calling thread's own mount namespace, in which no mount is shared
// with the rest of the system; made once.
bool ownMounts() {
  static thread_local const bool own =
      ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

// A system program (found where the search path leaves out the system's
// own folders too) run to its end, told to succeed.
bool run(const QString& name, const QStringList& arguments) {
  QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) program = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
  if (program.isEmpty()) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}  // namespace

SmallDevice::SmallDevice(int files, FileSystem fileSystem) {
  if (!folder_.isValid() || !ownMounts()) return;
  const QByteArray on = QFile::encodeName(folder_.path());
  if (fileSystem == FileSystem::inMemory) {
    const QByteArray options = QStringLiteral("size=%1,nr_inodes=%2,mode=0755").arg(kSize).arg(files).toLatin1();
    mounted_ = ::mount("tmpfs", on.constData(), "tmpfs", 0, options.constData()) == 0;
    return;
  }
  // Blocks of 1 KB, none kept for root. The programs run from this thread,
  // and so mount in its namespace.
  const QString image = image_.filePath("device.img");
  mounted_ = image_.isValid() &&
             run("mke2fs", {"-q", "-F", "-t", "ext2", "-m", "0", "-b", "1024", "-N", QString::number(files), image,
                            QString::number(kSize / 1024)}) &&
             run("mount", {"-t", "ext2", "-o", "loop", image, folder_.path()});
}

SmallDevice::~SmallDevice() {
  if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

bool SmallDevice::useEveryFile() {
  for (int i = 0;; ++i) {
    const int fd = ::open(QFile::encodeName(QDir(path()).filePath(QStringLiteral("filler %1").arg(i))).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno == ENOSPC;
    ::close(fd);
  }
}

bool SmallDevice::leaveFree(qint64 bytes) {
  const int fd = ::open(QFile::encodeName(QDir(path()).filePath("filler")).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const QByteArray block(1024, 'f');
  qint64 written = 0;
  for (ssize_t n; (n = ::write(fd, block.constData(), size_t(block.size()))) > 0;) written += n;
  const bool full = errno == ENOSPC && written >= bytes;
  const bool left = full && ::ftruncate(fd, off_t(written - bytes)) == 0 && ::fsync(fd) == 0;
  return ::close(fd) == 0 && left;
}

MountedOn::MountedOn(const QString& file, const QString& on) : on_(on) {
  mounted_ = ownMounts() && ::mount(QFile::encodeName(file).constData(), QFile::encodeName(on).constData(), nullptr,
                                    MS_BIND, nullptr) == 0;
}

MountedOn::~MountedOn() {
  if (mounted_) ::umount2(QFile::encodeName(on_).constData(), MNT_DETACH);
}

}  // namespace testsupport
