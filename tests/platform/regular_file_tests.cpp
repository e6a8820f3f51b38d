// Files opened by a name someone gave: a regular file, or a link to one, is
// read as before; a FIFO, a device or a folder at the name is refused by
// every opener without being opened (so nothing waits on it), whatever the
// mode; a missing file is created only by an opener that writes.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTemporaryDir>
#include <atomic>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/RegularFiles.h"
#include "platform/Services.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/WatchedFifo.h"

using namespace platform;

namespace {

enum class Standing { picture, linkToPicture, fifo, linkToFifo, folder, device, nothing };

// Whether a QFile opens on the path in the mode.
bool opens(const QString& path, QIODevice::OpenMode mode) {
  QFile file;
  return openRegularFile(file, path, mode);
}

}  // namespace

class RegularFileTests : public QObject {
  Q_OBJECT
 private slots:
  void onlyRegularFilesAreOpened_data() {
    QTest::addColumn<Standing>("standing");
    QTest::addColumn<PathKind>("kind");
    QTest::newRow("a picture") << Standing::picture << PathKind::file;
    QTest::newRow("a link to a picture") << Standing::linkToPicture << PathKind::file;
    QTest::newRow("a FIFO") << Standing::fifo << PathKind::other;
    QTest::newRow("a link to a FIFO") << Standing::linkToFifo << PathKind::other;
    QTest::newRow("a folder") << Standing::folder << PathKind::other;
    QTest::newRow("a device") << Standing::device << PathKind::other;
    QTest::newRow("nothing") << Standing::nothing << PathKind::nothing;
  }
  void onlyRegularFilesAreOpened() {
    QFETCH(Standing, standing);
    QFETCH(PathKind, kind);
    testsupport::TestEnv env;
    const QString folder = env.appFolder() + "/Pictures";
    QVERIFY(QDir().mkpath(folder));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString real = folder + "/real.png";
    QVERIFY(picture.save(real, "PNG"));
    std::optional<testsupport::WatchedFifo> fifo;
    QString path = folder + "/named.jpg";
    switch (standing) {
      case Standing::picture: path = real; break;
      case Standing::linkToPicture: QVERIFY(QFile::link(real, path)); break;
      case Standing::fifo: fifo.emplace(path); break;
      case Standing::linkToFifo:
        fifo.emplace(folder + "/pipe");
        QVERIFY(QFile::link(fifo->path(), path));
        break;
      case Standing::folder: QVERIFY(QDir().mkpath(path)); break;
      case Standing::device: path = "/dev/null"; break;
      case Standing::nothing: break;
    }
    const bool regular = kind == PathKind::file;

    QCOMPARE(pathKind(path), kind);
    QCOMPARE(readPicture(path).size(), regular ? QSize(8, 6) : QSize(0, 0));
    QCOMPARE(bool(realServices().media->openMovie(path)), regular);
    QCOMPARE(opens(path, QIODevice::ReadOnly), regular);
    QCOMPARE(opens(path, QIODevice::WriteOnly | QIODevice::Append), regular || standing == Standing::nothing);
    if (standing == Standing::nothing) QCOMPARE(pathKind(path), PathKind::file);  // created empty
    QCOMPARE(opens(path, QIODevice::ReadWrite), regular || standing == Standing::nothing);
    const int fd = openRegularFile(QFile::encodeName(path).constData(), O_RDONLY, 0);
    QCOMPARE(fd >= 0, regular || standing == Standing::nothing);
    if (fd >= 0) {
      QVERIFY(!(::fcntl(fd, F_GETFL) & O_NONBLOCK));  // as asked
      ::close(fd);
    }
    if (fifo) {
      QVERIFY2(!fifo->opened(), "the FIFO was opened");
      QVERIFY(fifo->stillAFifo());
    }
  }

  // SQLite opens a journal's folder to sync it: the opener takes a folder
  // only when asked to, and never writes to one.
  void foldersOpenOnlyWhenAsked() {
    testsupport::TestEnv env;
    const QByteArray folder = QFile::encodeName(env.home());
    QCOMPARE(openRegularFile(folder.constData(), O_RDONLY, 0), -1);
    QCOMPARE(errno, EISDIR);
    const int fd = openRegularFile(folder.constData(), O_RDONLY, 0, /*foldersToo*/ true);
    QVERIFY(fd >= 0);
    ::close(fd);
    QCOMPARE(openRegularFile(folder.constData(), O_RDWR, 0, true), -1);
  }

  // Another program swaps a FIFO and a regular file at a name, over and over,
  // while the name is opened to write: every opening either refuses the name
  // or opens the regular file, and the FIFO is never opened, not even for a
  // moment (its other end stands ready, so an opening of it would go
  // through, and the watch would see it).
  void aFifoSwappedInAtTheNameIsNeverOpened() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray name = QFile::encodeName(dir.filePath("key.pdf")), file = QFile::encodeName(dir.filePath("file"));
    const QByteArray swapped = QFile::encodeName(dir.filePath("swapped"));
    QFile older(dir.filePath("file"));
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
    older.close();
    testsupport::WatchedFifo fifo(dir.filePath("pipe"), testsupport::WatchedFifo::Program::writes);
    const QByteArray pipe = QFile::encodeName(fifo.path());
    std::atomic<bool> swapping{true};
    std::thread other([&] {
      for (int i = 0; i <= 20000; ++i)  // the file stands there at the end
        if (::link(i % 2 ? pipe.constData() : file.constData(), swapped.constData()) == 0)
          ::rename(swapped.constData(), name.constData());
      swapping = false;
    });
    while (swapping) {
      const int fd = openRegularFile(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC, 0);
      if (fd >= 0) ::close(fd);
    }
    other.join();
    QVERIFY(!fifo.opened());
    // The regular file standing there at the end is opened.
    const int fd = openRegularFile(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    struct stat st {};
    QVERIFY(fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode));
    ::close(fd);
  }
};

QUORVANE_TEST(RegularFileTests)
#include "regular_file_tests.moc"
