// The real print dialog: opening its printer properties and changing the
// paper there leave the console quiet, and the program's text keeps its size
// in pixels afterwards; the next dialog starts on the printer, paper and
// orientation last chosen; a job printed to a file leaves it only when the
// printout sends it at its end, and only whole: a job the disk cannot hold
// leaves nothing and says so once, a file there keeps every byte it held
// unless the whole job takes its place, by every road the job takes to it,
// and a file that cannot be made, a pipe or a socket is told before
// anything is printed; any name that can be made takes a printout, the job
// is the user's alone until it takes its name, and job files left behind go
// at the next printout to the name.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Controls.h"
#include "platform/Isolated.h"
#include "platform/JobFile.h"
#include "platform/RealServiceParts.h"
#include "support/FolderNotWritable.h"
#include "support/FullDisk.h"
#include "support/PdfOutput.h"
#include "support/SmallDevice.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

namespace {
QStringList consoleLines;
void collect(QtMsgType, const QMessageLogContext&, const QString& text) { consoleLines << text; }

// What a print dialog showed when it opened: the printer, the file it
// prints to, and in its printer properties the paper and whether it lies
// in landscape.
struct Shown {
  QString printer, file, paper;
  bool landscape = false;
};

// A printout that draws one word and sends it.
void oneWord(platform::PageSurface& surface) {
  surface.drawText("Printed", 50, 100);
  surface.finish();
}

// A printout of four pages of lines, some 11 KB as a PDF; finish()'s word.
bool fourPages(platform::PageSurface& surface) {
  for (int page = 1; page <= 4; ++page) {
    if (page > 1) surface.nextPage();
    for (int line = 1; line <= 40; ++line)
      surface.drawText(QString("Page %1, line %2: airway, breathing and circulation checked once more.")
                           .arg(page)
                           .arg(line),
                       50, 40 + 18 * line);
  }
  return surface.finish();
}

// Every entry of the folder, hidden ones too.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The permissions of the file (its mode's last nine bits); -1 when none
// stands there.
int modeOf(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The system's temporary folder is one of the test's own while one lives.
class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(folder_.path())); }
  ~OwnTemporaryFolder() {
    if (previous_.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", previous_);
  }
  bool isValid() const { return folder_.isValid(); }
  QString path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;  // made before TMPDIR leads to it
  QByteArray previous_;
};

// One printout as the user goes through its dialog: the properties are
// opened and read, the paper (and landscape) chosen there when one is
// given, and the job printed to a PDF file. Returns what the dialog showed.
Shown printOnce(platform::Printing& printing, const QString& file, const QString& paper = {},
                bool landscape = false,
                const std::function<void(platform::PageSurface&)>& printout = oneWord) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    auto* properties = dialog->findChild<QPushButton*>("properties");
    if (!printers || !fileName || !properties) return dialog->reject();
    shown.printer = printers->currentText();
    shown.file = fileName->text();
    // Never a real printer: the job goes to the file.
    printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
    QTimer::singleShot(0, [&] {
      QWidget* sheet = QApplication::activeModalWidget();
      auto* size = sheet ? sheet->findChild<QComboBox*>("pageSizeCombo") : nullptr;
      auto* turned = sheet ? sheet->findChild<QAbstractButton*>("landscape") : nullptr;
      if (!size || !turned) {
        if (sheet) QMetaObject::invokeMethod(sheet, "reject");
        return;
      }
      shown.paper = size->currentText();
      shown.landscape = turned->isChecked();
      if (!paper.isEmpty()) {
        size->setCurrentIndex(size->findText(paper));
        if (auto* upright = sheet->findChild<QAbstractButton*>("portrait"))
          (landscape ? turned : upright)->click();
      }
      QMetaObject::invokeMethod(sheet, "accept");
    });
    properties->click();
    fileName->setText(file);
    dialog->accept();
  });
  if (auto surface = printing.openPrinterDialog()) printout(*surface);
  return shown;
}
}  // namespace

class PrintDialogTests : public QObject {
  Q_OBJECT
 private slots:
  void propertiesAndPaperChangesPrintNothing() {
    int paperChanges = 0;
    QTimer::singleShot(0, [&] {
      QPointer<QWidget> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      auto* properties = dialog ? dialog->findChild<QPushButton*>("properties") : nullptr;
      if (!properties || !properties->isEnabled()) {
        if (dialog) QMetaObject::invokeMethod(dialog, "reject");
        return;
      }
      QTimer::singleShot(0, [&, dialog] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* paper = sheet ? sheet->findChild<QComboBox*>("pageSizeCombo") : nullptr;
        if (paper) {
          sheet->grab();
          for (int i = 1; i <= 3 && i < paper->count(); ++i, ++paperChanges) {
            paper->setCurrentIndex(i);
            sheet->grab();
          }
          QMetaObject::invokeMethod(sheet, "reject");
        }
        QTimer::singleShot(0, [dialog] {
          if (dialog) QMetaObject::invokeMethod(dialog, "reject");
        });
      });
      properties->click();
    });
    consoleLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const bool printed = bool(platform::makeQtPrinting()->openPrinterDialog());
    qInstallMessageHandler(previous);
    QVERIFY(!printed);
    QCOMPARE(paperChanges, 3);
    // The test platform's own note about its windows is no message of the program.
    consoleLines.removeAll("This plugin does not support propagateSizeHints()");
    QCOMPARE(consoleLines, QStringList());
    QCOMPARE(QApplication::font().pixelSize(), platform::kSystemTextPixels);
  }

  // The paper and orientation chosen for one printout are where the next
  // printout's dialog starts, with the same printer and file: untouched, it
  // prints on that paper.
  void theNextDialogStartsOnTheLastChoice_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4") << QPageSize::A4 << false;
    QTest::newRow("A5 in landscape") << QPageSize::A5 << true;
    QTest::newRow("Letter in landscape") << QPageSize::Letter << true;
  }
  void theNextDialogStartsOnTheLastChoice() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("first.pdf"), second = dir.filePath("second.pdf");
    const QString name = QPageSize(paper).name();
    auto printing = platform::makeQtPrinting();
    const Shown fresh = printOnce(*printing, first, name, landscape);
    QCOMPARE(fresh.paper, QPageSize(QPageSize::Letter).name());
    QVERIFY(!fresh.landscape);
    const Shown next = printOnce(*printing, second);
    QCOMPARE(next.printer, QString("Print to File (PDF)"));
    QCOMPARE(next.file, first);
    QCOMPARE(next.paper, name);
    QCOMPARE(next.landscape, landscape);
    QSizeF expected = QPageSize(paper).size(QPageSize::Point);
    if (landscape) expected.transpose();
    for (const QString& file : {first, second}) {
      const QList<testsupport::PdfWord> words = testsupport::pdfWords(file);
      QCOMPARE(words.size(), 1);
      const QSizeF page = words.first().pageSize;
      QVERIFY2(qAbs(page.width() - expected.width()) < 1 && qAbs(page.height() - expected.height()) < 1,
               qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
    }
  }

  // Printed to a file, a job reaches it only when the printout sends it at
  // its end: a printout that stops before (its surface goes unfinished, as
  // when the window it walks closes under it) or draws nothing leaves no
  // file, not even a blank page.
  void onlyAPrintoutThatEndsLeavesItsFile_data() {
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("finished");
    QTest::newRow("drawn and sent") << true << true;
    QTest::newRow("drawn, stopped before its end") << true << false;
    QTest::newRow("nothing drawn") << false << true;
  }
  void onlyAPrintoutThatEndsLeavesItsFile() {
    QFETCH(bool, drawn);
    QFETCH(bool, finished);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("job.pdf");
    bool printed = false;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      printed = true;
      if (drawn) surface.drawText("Printed", 50, 100);
      if (finished) surface.finish();
    });
    QVERIFY(printed);
    if (!(drawn && finished)) {
      QVERIFY2(!QFile::exists(file), qPrintable(testsupport::pdfText(file)));
      return;
    }
    const QList<testsupport::PdfWord> words = testsupport::pdfWords(file);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().text, QString("Printed"));
  }

  // Printed to a file that the disk cannot hold (full partway through the
  // job, or from its first byte), or through a link to a device whose
  // writes fail, the job leaves no part of itself anywhere: no file where
  // none was, a file that was there (the one a link names) keeps what it
  // held and the link stays, nothing else in the folder. One box names the
  // file, and the printout is told the job was not written.
  void aJobNotWrittenWholeLeavesNothingAndSaysSo_data() {
    QTest::addColumn<qint64>("bytesFree");  // -1: the disk has room
    QTest::addColumn<QString>("linkedTo");  // "kept.pdf" in the folder, a device, or "": no link
    QTest::newRow("the disk full partway") << qint64(8192) << QString();
    QTest::newRow("the disk full from the start") << qint64(0) << QString();
    QTest::newRow("through a link to a file, the disk full partway") << qint64(8192) << QString("kept.pdf");
    QTest::newRow("through a link to a device whose writes fail") << qint64(-1) << QString("/dev/full");
  }
  void aJobNotWrittenWholeLeavesNothingAndSaysSo() {
    QFETCH(qint64, bytesFree);
    QFETCH(QString, linkedTo);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("job.pdf");
    const QString target = linkedTo.startsWith('/') ? linkedTo : dir.filePath(linkedTo);
    const QByteArray kept = "the job printed last week";
    if (!linkedTo.isEmpty()) {
      if (!linkedTo.startsWith('/')) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kept) == kept.size());
      }
      QVERIFY(QFile::link(target, file));
    }
    const QStringList before = entries(dir.path());
    OwnTemporaryFolder temporary;
    QVERIFY(temporary.isValid());
    const QString box = "The printout could not be written to " + platform::isolated(file) + '.';
    env.dialogs->expectMessage(box);
    std::optional<bool> written;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      std::optional<testsupport::FullDisk> full;
      if (bytesFree >= 0) full.emplace(bytesFree);
      if (full && !full->isSet()) return;
      written = fourPages(surface);
    });
    QVERIFY(written.has_value());
    QVERIFY(!*written);
    QCOMPARE(env.dialogs->messages(), QStringList{box});
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(entries(temporary.path()), QStringList());
    if (linkedTo.isEmpty()) return;
    QVERIFY(QFileInfo(file).isSymLink());
    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    if (!linkedTo.startsWith('/')) QCOMPARE(contentOf(target), kept);
  }

  // A file that cannot be made at all (its folder missing, or a link that
  // leads round in a loop), and a pipe or a socket, chosen or led to by a
  // link, are told at once, naming the name chosen: the printout never
  // begins, nothing is made, and the program neither waits on a pipe nor
  // writes into it (the test reads the pipe, so that a build that opened it
  // would write rather than wait).
  void aFileThatCannotBeMadeIsToldBeforePrinting_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("its folder missing") << "missing";
    QTest::newRow("a link in a loop") << "loop";
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a link to a pipe") << "link to pipe";
    QTest::newRow("a socket") << "socket";
  }
  void aFileThatCannotBeMadeIsToldBeforePrinting() {
    QFETCH(QString, kind);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file = dir.filePath("missing/job.pdf");
    if (kind != "missing") file = dir.filePath("job.pdf");
    if (kind == "loop") {
      QVERIFY(QFile::link(dir.filePath("other.pdf"), file));
      QVERIFY(QFile::link(file, dir.filePath("other.pdf")));
    }
    int reader = -1, socket = -1;
    const auto closeBoth = qScopeGuard([&] {
      for (int fd : {reader, socket})
        if (fd >= 0) ::close(fd);
    });
    if (kind.contains("pipe")) {
      const QString pipe = kind == "pipe" ? file : dir.filePath("pipe");
      QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
      reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      QVERIFY(reader >= 0);
      if (pipe != file) QVERIFY(QFile::link(pipe, file));
    }
    if (kind == "socket") {
      socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const QByteArray name = QFile::encodeName(file);
      QVERIFY(socket >= 0 && name.size() < qsizetype(sizeof(address.sun_path)));
      std::copy(name.begin(), name.end(), address.sun_path);
      QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
      QCOMPARE(::listen(socket, 1), 0);
    }
    const QStringList before = entries(dir.path());
    const QString box = "The printout could not be written to " + platform::isolated(file) + '.';
    env.dialogs->expectMessage(box);
    bool begun = false;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      begun = true;
      oneWord(surface);
    });
    QVERIFY(!begun);
    QCOMPARE(env.dialogs->messages(), QStringList{box});
    QCOMPARE(entries(dir.path()), before);
    char byte = 0;
    if (reader >= 0) QCOMPARE(::read(reader, &byte, 1), ssize_t(0));  // no writer ever came
  }

  // Through a link, a job reaches the file the link names, and the link
  // stays; a job cut short leaves no part of itself there: the file keeps
  // what it held.
  void aJobThroughALinkGoesToTheFileItNames_data() {
    QTest::addColumn<bool>("finished");
    QTest::newRow("sent") << true;
    QTest::newRow("stopped before its end") << false;
  }
  void aJobThroughALinkGoesToTheFileItNames() {
    QFETCH(bool, finished);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("job.pdf"), target = dir.filePath("kept.pdf");
    QFile old(target);
    const QByteArray kept = "the job printed last week";
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kept) == kept.size());
    old.close();
    QVERIFY(QFile::link(target, file));
    bool printed = false;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      surface.drawText("Printed", 50, 100);
      printed = !finished || surface.finish();
    });
    QVERIFY(printed);
    QCOMPARE(env.dialogs->messages(), QStringList());
    QCOMPARE(entries(dir.path()), QStringList({"job.pdf", "kept.pdf"}));
    QVERIFY(QFileInfo(file).isSymLink());
    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    if (!finished) {
      QCOMPARE(contentOf(target), kept);
      return;
    }
    const QList<testsupport::PdfWord> words = testsupport::pdfWords(target);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().text, QString("Printed"));
  }

  // Where no job file can be made beside the file chosen (its folder the
  // user may not write to, no file free on its device) or the rename cannot
  // replace it (another file mounted on it), the job is written into the
  // file itself: whole where its device has room for it (an older file
  // larger than the job makes room of its own; one with holes does not),
  // and otherwise the file keeps every byte it held and one box says that
  // the printout could not be written. So too on a file system that
  // allocates no room ahead. Nothing else is left anywhere.
  void anOlderFileKeepsItsBytesUnlessTheWholeJobTakesItsPlace_data() {
    using FileSystem = testsupport::SmallDevice::FileSystem;
    QTest::addColumn<QString>("road");
    QTest::addColumn<FileSystem>("fileSystem");
    QTest::addColumn<qint64>("olderSize");
    QTest::addColumn<bool>("holes");  // nothing stored past its first 4 KB
    QTest::addColumn<bool>("full");   // 4 KB free on its device; the job takes some 11 KB
    QTest::addColumn<bool>("whole");
    const QString notWritable = "a folder not writable", noFile = "no file free", mounted = "another file mounted on it";
    const FileSystem memory = FileSystem::inMemory, ext2 = FileSystem::ext2;
    QTest::newRow("a folder not writable, room") << notWritable << memory << qint64(4096) << false << false << true;
    QTest::newRow("a folder not writable, 4 KB free") << notWritable << memory << qint64(4096) << false << true << false;
    QTest::newRow("a folder not writable, 4 KB free, the older file larger than the job")
        << notWritable << memory << qint64(65536) << false << true << true;
    QTest::newRow("a folder not writable, 4 KB free, the older file with holes")
        << notWritable << memory << qint64(65536) << true << true << false;
    QTest::newRow("a folder not writable on ext2, room") << notWritable << ext2 << qint64(4096) << false << false << true;
    QTest::newRow("a folder not writable on ext2, 4 KB free")
        << notWritable << ext2 << qint64(4096) << false << true << false;
    QTest::newRow("no file free, room") << noFile << memory << qint64(4096) << false << false << true;
    QTest::newRow("no file free, 4 KB free") << noFile << memory << qint64(4096) << false << true << false;
    QTest::newRow("another file mounted on it, room") << mounted << memory << qint64(4096) << false << false << true;
    QTest::newRow("another file mounted on it, 4 KB free") << mounted << memory << qint64(4096) << false << true << false;
  }
  void anOlderFileKeepsItsBytesUnlessTheWholeJobTakesItsPlace() {
    QFETCH(QString, road);
    QFETCH(testsupport::SmallDevice::FileSystem, fileSystem);
    QFETCH(qint64, olderSize);
    QFETCH(bool, holes);
    QFETCH(bool, full);
    QFETCH(bool, whole);
    testsupport::TestEnv env;
    QTemporaryDir disk;
    testsupport::SmallDevice device(32, fileSystem);
    OwnTemporaryFolder temporary;
    QVERIFY(disk.isValid() && device.isSet() && temporary.isValid());
    const bool mounted = road.startsWith("another file mounted");
    const QString folder = (mounted ? disk.path() : device.path()) + "/Tests";
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/key.pdf";
    // The older file lies on the small device: where another is mounted on
    // the one chosen, that other one.
    const QString older = mounted ? device.path() + "/older.pdf" : file;
    const qint64 stored = holes ? 4096 : olderSize;
    QByteArray held = QByteArray("The answer key printed last week.\n").repeated(int(stored / 34 + 1)).left(stored);
    QVERIFY(writeFile(older, held));
    held.append(QByteArray(olderSize - stored, '\0'));
    QVERIFY(QFile::resize(older, olderSize));
    if (full) QVERIFY(device.leaveFree(4096));
    std::optional<testsupport::MountedOn> mount;
    if (mounted) {
      QVERIFY(writeFile(file, {}));
      mount.emplace(older, file);
      QVERIFY(mount->isSet());
    }
    if (road == "no file free") QVERIFY(device.useEveryFile());
    std::optional<testsupport::FolderNotWritable> notWritable;
    if (road == "a folder not writable") {
      notWritable.emplace(folder);
      QVERIFY(notWritable->isSet());
    }
    const QStringList before = entries(folder);
    const QString box = "The printout could not be written to " + platform::isolated(file) + '.';
    if (!whole) env.dialogs->expectMessage(box);
    std::optional<bool> written;
    printOnce(*platform::makeQtPrinting(), file, {}, false,
              [&](platform::PageSurface& surface) { written = fourPages(surface); });
    QVERIFY(written.has_value());
    QCOMPARE(*written, whole);
    QCOMPARE(env.dialogs->messages(), whole ? QStringList() : QStringList{box});
    QCOMPARE(entries(folder), before);
    QCOMPARE(entries(temporary.path()), QStringList());
    if (!whole) {
      QVERIFY(contentOf(file) == held);
      return;
    }
    // Nothing of the older file is left past the job's end.
    QVERIFY(platform::isWholePdf(file));
    const QString text = testsupport::pdfText(file);
    QVERIFY2(text.contains("Page 4, line 40:"), qPrintable(text.right(300)));
  }

  // Any name that can be made takes a printout, up to the longest a file
  // system takes, counted in the bytes it stores (three for a Chinese
  // character, four for an emoji): new, or over an older file.
  void anyNameThatCanBeMadeTakesAPrintout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("older");
    const QList<std::pair<const char*, QString>> names = {
        {"80 Chinese characters", QString("答案").repeated(40) + ".pdf"},
        {"255 letters", QString(251, 'k') + ".pdf"},
        {"emoji to 255 bytes", QString("😀").repeated(62) + "key.pdf"},
    };
    for (const auto& [kind, name] : names) {
      QTest::newRow(qPrintable(QString(kind) + ", a new file")) << name << false;
      QTest::newRow(qPrintable(QString(kind) + ", over an older file")) << name << true;
    }
  }
  void anyNameThatCanBeMadeTakesAPrintout() {
    QFETCH(QString, name);
    QFETCH(bool, older);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    OwnTemporaryFolder temporary;
    QVERIFY(dir.isValid() && temporary.isValid());
    const QString file = dir.filePath(name);
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QVERIFY(writeFile(file, "the key printed last week"));
    if (!older) QVERIFY(QFile::remove(file));
    bool written = false;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      surface.drawText("Printed", 50, 100);
      written = surface.finish();
    });
    QVERIFY(written);
    QCOMPARE(env.dialogs->messages(), QStringList());
    QCOMPARE(entries(dir.path()), QStringList{name});
    QCOMPARE(entries(temporary.path()), QStringList());
    const QList<testsupport::PdfWord> words = testsupport::pdfWords(file);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().text, QString("Printed"));
  }

  // While the job is written, its file can be read by the user alone,
  // beside the file chosen or in the temporary folder; once whole, the job
  // takes the permissions of the file it replaces, or of any new file of the
  // user's.
  void aJobIsTheUsersAloneUntilItTakesItsName_data() {
    QTest::addColumn<int>("olderMode");  // -1: no older file
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("placedMode");
    QTest::newRow("a new file") << -1 << true << 0644;
    QTest::newRow("over a file of the user's alone") << 0600 << true << 0600;
    QTest::newRow("over a file the group may read") << 0640 << true << 0640;
    QTest::newRow("over a file of the user's alone, its folder not writable") << 0600 << false << 0600;
  }
  void aJobIsTheUsersAloneUntilItTakesItsName() {
    QFETCH(int, olderMode);
    QFETCH(bool, folderWritable);
    QFETCH(int, placedMode);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    OwnTemporaryFolder temporary;
    QVERIFY(dir.isValid() && temporary.isValid());
    const mode_t mask = ::umask(022);
    const auto restoreMask = qScopeGuard([mask] { ::umask(mask); });
    const QString file = dir.filePath("key.pdf");
    if (olderMode >= 0) {
      QVERIFY(writeFile(file, "the key printed last week"));
      QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(olderMode)), 0);
    }
    std::optional<testsupport::FolderNotWritable> notWritable;
    if (!folderWritable) {
      notWritable.emplace(dir.path());
      QVERIFY(notWritable->isSet());
    }
    const QStringList before = entries(dir.path());
    QList<int> jobModes;
    bool written = false;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      surface.drawText("Printed", 50, 100);
      for (const QString& folder : {dir.path(), temporary.path()})
        for (const QString& entry : entries(folder))
          if (folder != dir.path() || !before.contains(entry)) jobModes << modeOf(QDir(folder).filePath(entry));
      written = surface.finish();
    });
    QVERIFY(written);
    QCOMPARE(jobModes, QList<int>{0600});
    QCOMPARE(modeOf(file), placedMode);
    QCOMPARE(entries(temporary.path()), QStringList());
  }

  // Job files left by printouts to a name (the program was ended under
  // them) go at the next printout to that name, beside the file and in the
  // temporary folder. Nothing else goes: a job file still written by
  // another printout, another user's, a link named as one, or one for
  // another name.
  void leftoverJobFilesGoAtTheNextPrintoutToTheName_data() {
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<bool>("goes");
    QTest::newRow("left beside the file") << "beside" << true;
    QTest::newRow("left in the temporary folder") << "temporary" << true;
    QTest::newRow("still written by another printout") << "locked" << false;
    QTest::newRow("another user's") << "other user" << false;
    QTest::newRow("a link") << "link" << false;
    QTest::newRow("for another name") << "other name" << false;
  }
  void leftoverJobFilesGoAtTheNextPrintoutToTheName() {
    QFETCH(QString, leftover);
    QFETCH(bool, goes);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    OwnTemporaryFolder temporary;
    QVERIFY(dir.isValid() && temporary.isValid());
    const QString file = dir.filePath("key.pdf"), kept = dir.filePath("other.txt");
    QVERIFY(writeFile(file, "the key printed last week") && writeFile(kept, "kept"));
    // The name of a job file of a printout to the file (or another), as
    // the program makes it: seen while the job is written.
    QString left;
    {
      std::optional<testsupport::FolderNotWritable> notWritable;
      if (leftover == "temporary") {
        notWritable.emplace(dir.path());
        QVERIFY(notWritable->isSet());
      }
      const QString jobFolder = leftover == "temporary" ? temporary.path() : dir.path();
      const QStringList before = entries(jobFolder);
      printOnce(*platform::makeQtPrinting(), leftover == "other name" ? dir.filePath("key.pdf.old") : file, {}, false,
                [&](platform::PageSurface& surface) {
                  surface.drawText("Printed", 50, 100);
                  for (const QString& entry : entries(jobFolder))
                    if (!before.contains(entry)) left = QDir(jobFolder).filePath(entry);
                  surface.finish();
                });
    }
    QVERIFY(!left.isEmpty());
    QVERIFY(!QFileInfo::exists(left));
    // Left behind as a job cut short leaves it.
    if (leftover == "link") {
      QVERIFY(QFile::link(kept, left));
    } else {
      QVERIFY(writeFile(left, "%PDF-1.4 a job cut short"));
      QCOMPARE(::chmod(QFile::encodeName(left).constData(), 0600), 0);
    }
    if (leftover == "other user") QCOMPARE(::chown(QFile::encodeName(left).constData(), 65534, 65534), 0);
    int locked = -1;
    const auto unlock = qScopeGuard([&] {
      if (locked >= 0) ::close(locked);
    });
    if (leftover == "locked") {
      locked = ::open(QFile::encodeName(left).constData(), O_RDWR | O_CLOEXEC);
      QVERIFY(locked >= 0 && ::flock(locked, LOCK_EX) == 0);
    }
    bool written = false;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      surface.drawText("Printed", 50, 100);
      written = surface.finish();
    });
    QVERIFY(written);
    QCOMPARE(modeOf(left) >= 0, !goes);
    if (leftover == "link") QCOMPARE(QFileInfo(left).symLinkTarget(), kept);
    QCOMPARE(contentOf(kept), QByteArray("kept"));
    QCOMPARE(testsupport::pdfWords(file).size(), 1);
  }
};

QUORVANE_TEST(PrintDialogTests)
#include "print_dialog_tests.moc"
