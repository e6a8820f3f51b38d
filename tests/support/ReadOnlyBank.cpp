/*
 * Makes the bank read-only to this thread with file modes. Run as root, it first gives the bank
 * and its folder to the user nobody and moves the thread's file system identity there, because the
 * modes bind only then. The constructor checks the result by opening the file both ways. setModes
 * serves the constructor, makeWritable and the destructor, which gives back the saved identity
 * only when switched_ is set.
 */
#include "ReadOnlyBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Whether this thread can open the file so (a file opened is closed at once).
bool opens(const QByteArray& path, int how) {
  const int fd = ::open(path.constData(), how | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

ReadOnlyBank::ReadOnlyBank(const QString& bankPath, const QString& within)
    : bank_(QFileInfo(bankPath).absoluteFilePath()), folder_(QFileInfo(bankPath).absolutePath()) {
  if (::geteuid() == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    // A fixed id stands in when no passwd entry for nobody is found.
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    // The folders from the test's own down to the bank's let the user pass.
    const QString top = QFileInfo(within).absoluteFilePath();
    // Walks upward from the bank's folder while still at or under top, adding the execute bits and
    // keeping the others; for top /t and folder /t/a it visits /t/a, then /t. Any failure leaves
    // ok_ false.
    for (QString dir = folder_; dir == top || dir.startsWith(top + '/');
         dir = QFileInfo(dir).absolutePath()) {
      struct stat st {};
      const QByteArray name = QFile::encodeName(dir);
      if (::stat(name.constData(), &st) != 0 || ::chmod(name.constData(), (st.st_mode & 07777) | 0111) != 0)
        return;
      if (dir == top) break;
    }
    // Ownership is changed while still root, before the switch.
    for (const QString& path : {folder_, bank_})
      if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0) return;
    // Each call returns the identity in force before it, kept for the destructor.
    oldGid_ = gid_t(::setfsgid(gid));
    oldUid_ = uid_t(::setfsuid(uid));
    switched_ = true;
    // setfsuid tells no failure: asking again with an impossible identity
    // gives the one in force.
    if (uid_t(::setfsuid(uid_t(-1))) != uid) return;
  }
  if (!setModes(false)) return;
  const QByteArray name = QFile::encodeName(bank_);
  ok_ = opens(name, O_RDONLY) && !opens(name, O_RDWR);
}

ReadOnlyBank::~ReadOnlyBank() {
  setModes(true);
  if (!switched_) return;
  ::setfsuid(oldUid_);
  ::setfsgid(oldGid_);
}

bool ReadOnlyBank::setModes(bool writable) {
  return ::chmod(QFile::encodeName(bank_).constData(), writable ? 0644 : 0444) == 0 &&
         ::chmod(QFile::encodeName(folder_).constData(), writable ? 0755 : 0555) == 0;
}

bool ReadOnlyBank::takeAway(Gone how) {
  const QByteArray bank = QFile::encodeName(bank_), aside = QFile::encodeName(this->aside());
  if (::chmod(QFile::encodeName(folder_).constData(), 0755) != 0) return false;
  // The link keeps the file reachable at aside() once its name is unlinked.
  if (how == Gone::Deleted) return ::link(bank.constData(), aside.constData()) == 0 && ::unlink(bank.constData()) == 0;
  if (::rename(bank.constData(), aside.constData()) != 0) return false;
  if (how == Gone::RenamedAway) return true;
  QFile read(this->aside()), copy(bank_);
  return read.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && copy.write(read.readAll()) == read.size() &&
         copy.flush() && opens(bank, O_RDWR);
}

bool ReadOnlyBank::makeWritable() {
  return setModes(true) && opens(QFile::encodeName(bank_), O_RDWR);
}

}  // namespace testsupport
