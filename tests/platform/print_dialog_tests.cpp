// The real print dialog: opening its printer properties and changing the
// paper there leave the console quiet, and the program's text keeps its size
// in pixels afterwards; the next dialog starts on the printer, paper and
// orientation last chosen; a job printed to a file leaves it only when the
// printout sends it at its end, and only whole: a job the disk cannot hold
// leaves nothing and says so once, a file there keeps every byte it held
// unless the whole job takes its place, by every road the job takes to it;
// a name no printout goes to (a pipe, a socket, a device, a file that
// cannot be made) is told as Print is pressed, in one box, the dialog left
// up, and a link, to a file or to none, stays one while the file it leads
// to takes the job; a name is checked as it stands once the question about
// an older file is answered, nothing but the file it names is opened, and
// the dialog's other checks still run after it, leaving the name's field
// as it was; any name that can be made takes a printout, the job
// is the user's alone until it takes its name, and job files left behind go
// at the next printout to the name.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>
#include <functional>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Controls.h"
#include "platform/Isolated.h"
#include "platform/JobFile.h"
#include "platform/JobFileNames.h"
#include "platform/RealServiceParts.h"
#include "support/BoxesUp.h"
#include "support/FileContents.h"
#include "support/FolderNotWritable.h"
#include "support/FullDisk.h"
#include "support/OwnTemporaryFolder.h"
#include "support/PdfOutput.h"
#include "support/SmallDevice.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "support/WatchedFifo.h"

namespace {
using testsupport::contentOf;
using testsupport::entries;
using testsupport::OwnTemporaryFolder;
using testsupport::writeFile;

QStringList consoleLines;
void collect(QtMsgType, const QMessageLogContext&, const QString& text) { consoleLines << text; }

// What a print dialog showed when it opened: the printer, the file it
// prints to, and in its printer properties the paper and whether it lies
// in landscape.
// Once it ended: the texts of the boxes in the dialog's own words about the
// file (its question before an older file is replaced, answered Yes), and
// whether it stayed up after Print (then the user cancelled).
struct Shown {
  QString printer, file, paper;
  bool landscape = false;
  QStringList boxes;
  bool stayed = false;
};

// How the user presses the print dialog's Print button: a click on it, or
// Return typed with the keyboard in the dialog's file name field (the
// dialog takes Return for its default button, Print).
enum class Press { click, returnKey };

void pressPrint(QPrintDialog& dialog, Press how) {
  auto* fileName = dialog.findChild<QLineEdit*>("filename");
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  if (how == Press::returnKey && fileName) {
    // The user puts the keyboard into the field first (a box answered over
    // the dialog may have left it anywhere), then types Return.
    dialog.activateWindow();
    fileName->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([&] { return fileName->hasFocus() && dialog.isActiveWindow(); }, testsupport::kWaitBound)) {
      QTest::qFail("The file name field did not take the keyboard", __FILE__, __LINE__);
      return dialog.reject();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  if (how == Press::click && buttons) QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void pressCancel(QPrintDialog& dialog) {
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Chooses Print to File in the dialog (never a real printer), to the name.
void printToFile(QPrintDialog& dialog, const QString& name) {
  auto* printers = dialog.findChild<QComboBox*>("printers");
  auto* fileName = dialog.findChild<QLineEdit*>("filename");
  if (!printers || !fileName) return;
  printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
  fileName->setText(name);
}

// A socket standing at the path, listening; its descriptor (-1 where it
// could not be made: the running test fails).
int listeningSocket(const QString& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (socket < 0 || name.size() >= qsizetype(sizeof(address.sun_path))) {
    QTest::qFail("Cannot make the socket", __FILE__, __LINE__);
    return socket;
  }
  std::copy(name.begin(), name.end(), address.sun_path);
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(socket, 1) != 0)
    QTest::qFail("Cannot listen on the socket", __FILE__, __LINE__);
  return socket;
}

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

// The permissions of the file (its mode's last nine bits); -1 when none
// stands there.
int modeOf(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// One printout as the user goes through its dialog: the properties are
// opened and read, the paper (and landscape) chosen there when one is
// given, and the job printed to a PDF file, Print pressed. Returns what the
// dialog showed.
Shown printOnce(platform::Printing& printing, const QString& file, const QString& paper = {},
                bool landscape = false,
                const std::function<void(platform::PageSurface&)>& printout = oneWord) {
  Shown shown;
  testsupport::BoxesUp dialogsOwn(QMessageBox::Yes, testsupport::BoxesUp::Real::toolkitsOwn);
  QTimer::singleShot(0, [&] {
    const QPointer<QPrintDialog> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    auto* properties = dialog->findChild<QPushButton*>("properties");
    if (!printers || !fileName || !properties) return dialog->reject();
    shown.printer = printers->currentText();
    shown.file = fileName->text();
    printToFile(*dialog, file);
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
    pressPrint(*dialog, Press::click);
    shown.stayed = dialog && dialog->isVisible();
    if (shown.stayed) pressCancel(*dialog);
  });
  if (auto surface = printing.openPrinterDialog()) printout(*surface);
  shown.boxes = dialogsOwn.shown;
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
  // job, or from its first byte), directly or through a link, the job
  // leaves no part of itself anywhere: no file where none was (where a link
  // leads to none, none is made there), a file that was there (the one a
  // link names) keeps what it held and the link stays, nothing else in the
  // folder. One box names the file, and the printout is told the job was
  // not written.
  void aJobNotWrittenWholeLeavesNothingAndSaysSo_data() {
    QTest::addColumn<qint64>("bytesFree");
    QTest::addColumn<QString>("link");  // "": none; else where it leads: "to a file", "to no file"
    QTest::newRow("the disk full partway") << qint64(8192) << QString();
    QTest::newRow("the disk full from the start") << qint64(0) << QString();
    QTest::newRow("through a link to a file, the disk full partway") << qint64(8192) << QString("to a file");
    QTest::newRow("through a link to no file, the disk full partway") << qint64(8192) << QString("to no file");
  }
  void aJobNotWrittenWholeLeavesNothingAndSaysSo() {
    QFETCH(qint64, bytesFree);
    QFETCH(QString, link);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("job.pdf"), target = dir.filePath("kept.pdf");
    const QByteArray kept = "the job printed last week";
    if (link == "to a file") QVERIFY(writeFile(target, kept));
    if (!link.isEmpty()) QVERIFY(QFile::link(target, file));
    const QStringList before = entries(dir.path());
    OwnTemporaryFolder temporary;
    QVERIFY(temporary.isValid());
    const QString box = "The printout could not be written to " + platform::isolated(file) + '.';
    env.dialogs->expectMessage(box);
    std::optional<bool> written;
    printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      testsupport::FullDisk full(bytesFree);
      if (full.isSet()) written = fourPages(surface);
    });
    QVERIFY(written.has_value());
    QVERIFY(!*written);
    QCOMPARE(env.dialogs->messages(), QStringList{box});
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(entries(temporary.path()), QStringList());
    if (link.isEmpty()) return;
    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    if (link == "to a file") QCOMPARE(contentOf(target), kept);
  }

  // A name no printout goes to is told as Print is pressed (a click, or
  // Return in the dialog), in one box, and the dialog stays for another
  // name or Cancel. A FIFO, a socket or a device, chosen or led to by a
  // link, and links that lead round in a loop are never opened: the
  // program's box names the name chosen (the watch at a FIFO's other end
  // lets an open go on, so that a build that opened it fails here instead
  // of waiting). A file that cannot be made, where the name or a link leads,
  // is made at neither place, and an older file the user does not let be
  // replaced keeps what it held: the dialog's own box says so.
  void aNameNoPrintoutGoesToIsToldAtPrint_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("byReturn");     // Return in the dialog; else a click on Print
    QTest::addColumn<bool>("anotherName");  // then another name is printed to; else Cancel
    QTest::newRow("a FIFO, Print clicked, then Cancel") << "fifo" << false << false;
    QTest::newRow("a FIFO, Return, then another name") << "fifo" << true << true;
    QTest::newRow("a FIFO named from the home folder") << "fifo at home" << false << false;
    QTest::newRow("a link to a FIFO") << "link to fifo" << true << false;
    QTest::newRow("a socket") << "socket" << false << true;
    QTest::newRow("a device") << "device" << false << false;
    QTest::newRow("a link to a device") << "link to device" << true << true;
    QTest::newRow("a link in a loop") << "loop" << false << false;
    QTest::newRow("its folder missing") << "missing folder" << true << false;
    QTest::newRow("a link to a missing file, its folder not writable") << "link, not writable" << false << true;
    QTest::newRow("a link to a missing file, no file free on its device") << "link, no file free" << true << false;
    QTest::newRow("a link to an older file, not to be replaced") << "link to older" << false << false;
  }
  void aNameNoPrintoutGoesToIsToldAtPrint() {
    QFETCH(QString, kind);
    QFETCH(bool, byReturn);
    QFETCH(bool, anotherName);
    testsupport::TestEnv env;
    QTemporaryDir dir, elsewhere;
    std::optional<testsupport::SmallDevice> device;
    if (kind == "link, no file free") device.emplace(32);
    OwnTemporaryFolder temporary;
    QVERIFY(dir.isValid() && elsewhere.isValid() && temporary.isValid());
    QString file = dir.filePath("job.pdf"), typed, leadsTo;  // the name chosen, as typed; where a link leads
    std::optional<testsupport::WatchedFifo> fifo;
    const auto writes = testsupport::WatchedFifo::Program::writes;
    std::optional<testsupport::FolderNotWritable> notWritable;
    int socket = -1;
    const auto closeSocket = qScopeGuard([&] {
      if (socket >= 0) ::close(socket);
    });
    const QByteArray older = "the key printed last week";
    if (kind == "fifo at home") {
      file = QDir::home().filePath("job.pdf");
      typed = "job.pdf";
    }
    if (kind == "device") file = "/dev/null";
    if (kind == "missing folder") file = dir.filePath("missing/job.pdf");
    if (kind.startsWith("fifo")) fifo.emplace(file, writes);
    if (kind == "link to fifo") {
      fifo.emplace(dir.filePath("pipe"), writes);
      leadsTo = fifo->path();
    }
    if (kind == "socket") socket = listeningSocket(file);
    if (kind == "link to device") leadsTo = "/dev/full";
    if (kind == "loop") leadsTo = dir.filePath("other.pdf");
    if (kind == "link, not writable") leadsTo = dir.filePath("kept.pdf");
    if (device) {
      QVERIFY(device->isSet() && device->useEveryFile());
      leadsTo = device->path() + "/kept.pdf";
    }
    if (kind == "link to older") {
      leadsTo = dir.filePath("kept.pdf");
      QVERIFY(writeFile(leadsTo, older));
    }
    if (!leadsTo.isEmpty()) QVERIFY(QFile::link(leadsTo, file));
    if (kind == "loop") QVERIFY(QFile::link(file, leadsTo));
    if (kind == "link, not writable") {
      notWritable.emplace(dir.path());
      QVERIFY(notWritable->isSet());
    }
    if (typed.isEmpty()) typed = file;
    const QString destination = leadsTo.isEmpty() ? file : leadsTo;
    QString box = "The printout could not be written to " + platform::isolated(file) + '.';
    if (kind == "missing folder" || kind.startsWith("link, "))
      box = "File " + destination + " is not writable.\nPlease choose a different file name.";
    if (kind == "link to older") box = destination + " already exists.\nDo you want to overwrite it?";
    const QStringList before = entries(dir.path());
    const QStringList onTheDevice = device ? entries(device->path()) : QStringList();

    testsupport::BoxesUp boxes(QMessageBox::No);
    const Press press = byReturn ? Press::returnKey : Press::click;
    const QString other = elsewhere.filePath("key.pdf");
    QStringList boxesAtPrint;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
      const QPointer<QPrintDialog> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      printToFile(*dialog, typed);
      pressPrint(*dialog, press);
      boxesAtPrint = boxes.shown;
      stayed = dialog && dialog->isVisible();
      if (!stayed) return;
      if (!anotherName) return pressCancel(*dialog);
      printToFile(*dialog, other);
      pressPrint(*dialog, press);
    });
    bool begun = false;
    if (auto surface = platform::makeQtPrinting()->openPrinterDialog()) {
      begun = true;
      oneWord(*surface);
    }
    QCOMPARE(boxesAtPrint, QStringList{box});
    QVERIFY(stayed);
    QCOMPARE(boxes.shown, QStringList{box});
    QCOMPARE(begun, anotherName);
    if (anotherName) QCOMPARE(testsupport::pdfWords(other).size(), 1);
    if (fifo) {
      QVERIFY(!fifo->opened());
      QVERIFY(fifo->stillAFifo());
    }
    QCOMPARE(entries(dir.path()), before);
    if (device) QCOMPARE(entries(device->path()), onTheDevice);
    QCOMPARE(entries(temporary.path()), QStringList());
    if (!leadsTo.isEmpty()) QCOMPARE(QFileInfo(file).symLinkTarget(), leadsTo);
    if (kind == "link to older") QCOMPARE(contentOf(leadsTo), older);
  }

  // The answer to the question before an older file is replaced is for that
  // file: where another program has put something else at the name while
  // the question was up, the name is checked again as it stands once the
  // user answers Yes. A FIFO, at the name or where a link put there leads,
  // is never opened, and one box says that the printout could not be
  // written to the name, the dialog staying for another name; a folder gets
  // the dialog's box about a folder; where the older file is simply gone,
  // the printout makes the file.
  void aNameChangedUnderTheQuestionIsCheckedAgain_data() {
    QTest::addColumn<QString>("swapped");  // what stands at the name once Yes is answered
    QTest::addColumn<bool>("byReturn");    // Return in the dialog; else a click on Print
    QTest::newRow("a FIFO, Print clicked") << "fifo" << false;
    QTest::newRow("a FIFO, Return") << "fifo" << true;
    QTest::newRow("a link to a FIFO") << "link to fifo" << false;
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("nothing") << "nothing" << false;
  }
  void aNameChangedUnderTheQuestionIsCheckedAgain() {
    QFETCH(QString, swapped);
    QFETCH(bool, byReturn);
    testsupport::TestEnv env;
    QTemporaryDir dir, elsewhere;
    OwnTemporaryFolder temporary;
    QVERIFY(dir.isValid() && elsewhere.isValid() && temporary.isValid());
    const QString file = dir.filePath("job.pdf"), pipe = dir.filePath("pipe"), other = elsewhere.filePath("key.pdf");
    QVERIFY(writeFile(file, "the key printed last week"));
    const QString question = file + " already exists.\nDo you want to overwrite it?";
    QString refusal;  // the box after Yes; none where the printout goes to the name
    if (swapped.contains("fifo")) refusal = "The printout could not be written to " + platform::isolated(file) + '.';
    if (swapped == "folder") refusal = file + " is a directory.\nPlease choose a different file name.";
    QStringList left = {"job.pdf"};
    if (swapped == "link to fifo") left << "pipe";

    std::optional<testsupport::WatchedFifo> fifo;
    const auto writes = testsupport::WatchedFifo::Program::writes;
    bool swappedThere = false, swapping = true;
    testsupport::BoxesUp boxes(QMessageBox::Yes);
    boxes.act[question] = [&](QMessageBox& box) {
      // Once: a question asked again is answered Yes, the name left as it is.
      if (!std::exchange(swapping, false)) return box.button(QMessageBox::Yes)->click();
      swappedThere = QFile::remove(file);
      if (swapped == "fifo") fifo.emplace(file, writes);
      if (swapped == "link to fifo") {
        fifo.emplace(pipe, writes);
        swappedThere = swappedThere && QFile::link(pipe, file);
      }
      if (swapped == "folder") swappedThere = swappedThere && QDir().mkdir(file);
      box.button(QMessageBox::Yes)->click();
    };
    const Press press = byReturn ? Press::returnKey : Press::click;
    QStringList boxesAtPrint;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
      const QPointer<QPrintDialog> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      printToFile(*dialog, file);
      pressPrint(*dialog, press);
      boxesAtPrint = boxes.shown;
      stayed = dialog && dialog->isVisible();
      if (!stayed) return;
      printToFile(*dialog, other);
      pressPrint(*dialog, press);
    });
    bool begun = false;
    if (auto surface = platform::makeQtPrinting()->openPrinterDialog()) {
      begun = true;
      oneWord(*surface);
    }
    QVERIFY(swappedThere);
    const QStringList asked = refusal.isEmpty() ? QStringList{question} : QStringList{question, refusal};
    QCOMPARE(boxesAtPrint, asked);
    QCOMPARE(stayed, !refusal.isEmpty());
    QCOMPARE(boxes.shown, asked);
    QVERIFY(begun);
    QCOMPARE(testsupport::pdfWords(refusal.isEmpty() ? file : other).size(), 1);
    if (fifo) {
      QVERIFY(!fifo->opened());
      QVERIFY(fifo->stillAFifo());
    }
    if (swapped == "folder") QVERIFY(QFileInfo(file).isDir());
    if (swapped == "link to fifo") QCOMPARE(QFileInfo(file).symLinkTarget(), pipe);
    QCOMPARE(entries(dir.path()), left);
    QCOMPARE(entries(temporary.path()), QStringList());
  }

  // A name typed without a folder names the file in the home folder, where
  // the printout goes, and nothing of that name elsewhere is opened: a FIFO
  // of that name in the program's working folder (where the name would be
  // looked for by anything that took it as it is typed) is left alone,
  // whether the file in the home folder is new or an older one, asked
  // about.
  void aNameWithoutAFolderOpensNothingOutsideTheHomeFolder_data() {
    QTest::addColumn<bool>("older");
    QTest::addColumn<bool>("byReturn");  // Return in the dialog; else a click on Print
    QTest::newRow("a new file, Print clicked") << false << false;
    QTest::newRow("a new file, Return") << false << true;
    QTest::newRow("an older file, Print clicked") << true << false;
  }
  void aNameWithoutAFolderOpensNothingOutsideTheHomeFolder() {
    QFETCH(bool, older);
    QFETCH(bool, byReturn);
    testsupport::TestEnv env;
    QTemporaryDir working;
    OwnTemporaryFolder temporary;
    QVERIFY(working.isValid() && temporary.isValid());
    const QString wasWorking = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(wasWorking); });
    testsupport::WatchedFifo fifo(working.filePath("job.pdf"), testsupport::WatchedFifo::Program::writes);
    const QString file = QDir::home().filePath("job.pdf");
    if (older) QVERIFY(writeFile(file, "the key printed last week"));

    testsupport::BoxesUp boxes(QMessageBox::Yes);
    bool stayed = false;
    QTimer::singleShot(0, [&] {
      const QPointer<QPrintDialog> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      printToFile(*dialog, "job.pdf");
      pressPrint(*dialog, byReturn ? Press::returnKey : Press::click);
      stayed = dialog && dialog->isVisible();
      if (stayed) pressCancel(*dialog);
    });
    bool begun = false;
    if (auto surface = platform::makeQtPrinting()->openPrinterDialog()) {
      begun = true;
      oneWord(*surface);
    }
    QVERIFY(!fifo.opened());
    QVERIFY(fifo.stillAFifo());
    QVERIFY(!stayed);
    QVERIFY(begun);
    QCOMPARE(boxes.shown, older ? QStringList{file + " already exists.\nDo you want to overwrite it?"} : QStringList());
    QCOMPARE(testsupport::pdfWords(file).size(), 1);
    QCOMPARE(entries(working.path()), QStringList{"job.pdf"});
    QCOMPARE(entries(temporary.path()), QStringList());
  }

  // The program's check of the name goes before the dialog's own check of
  // its other options, which still runs: pages per sheet with a page set
  // (as a printer chosen earlier leaves them in the dialog) are refused in
  // the dialog's own box, and the dialog stays with its file name field as
  // the user left it: enabled, the keyboard in it where Return was typed.
  void theDialogsOtherChecksStillRunAfterTheName() {
    testsupport::TestEnv env;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("job.pdf");
    testsupport::BoxesUp boxes(QMessageBox::Ok);
    QStringList boxesAtPrint;
    bool set = false, stayed = false, enabled = false, keyboard = false;
    QTimer::singleShot(0, [&] {
      const QPointer<QPrintDialog> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      auto* properties = dialog ? dialog->findChild<QPushButton*>("properties") : nullptr;
      auto* pageSet = dialog ? dialog->findChild<QComboBox*>("pageSetCombo") : nullptr;
      auto* fileName = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr;
      if (!properties || !pageSet || !fileName) {
        if (dialog) dialog->reject();
        return;
      }
      printToFile(*dialog, file);
      QTimer::singleShot(0, [&] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* perSheet = sheet ? sheet->findChild<QComboBox*>("pagesPerSheetCombo") : nullptr;
        if (perSheet) perSheet->setCurrentIndex(perSheet->findText("2 (2x1)"));
        set = perSheet && perSheet->currentText() == "2 (2x1)";
        if (sheet) QMetaObject::invokeMethod(sheet, "accept");
      });
      properties->click();
      pageSet->setCurrentIndex(pageSet->findText("Odd Pages"));
      set = set && pageSet->currentText() == "Odd Pages";
      pressPrint(*dialog, Press::returnKey);
      boxesAtPrint = boxes.shown;
      stayed = dialog && dialog->isVisible();
      if (!stayed) return;
      enabled = fileName->isEnabled();
      // The dialog in front again (offscreen, no window takes the keyboard
      // by itself once a box has gone).
      dialog->activateWindow();
      keyboard = QTest::qWaitFor([&] { return fileName->hasFocus(); }, testsupport::kWaitBound);
      pressCancel(*dialog);
    });
    QVERIFY(!platform::makeQtPrinting()->openPrinterDialog());
    QVERIFY(set);
    QCOMPARE(boxesAtPrint, QStringList{"Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\n"
                                       "Please turn one of those options off."});
    QVERIFY(stayed);
    QVERIFY(enabled);
    QVERIFY(keyboard);
    QCOMPARE(entries(dir.path()), QStringList());
  }

  // Through a link (or a chain of them, named relative to their folders),
  // a job reaches the file the link leads to, and the link stays: an older
  // file there is replaced once the user says so to the dialog's question,
  // and where none was, one is made there (the check of the name leaves none
  // behind, at the link nor where it leads). A job cut short leaves no
  // part of itself there: the older file keeps what it held, and no file
  // is made where there was none.
  void aJobThroughALinkGoesToTheFileItNames_data() {
    QTest::addColumn<bool>("older");
    QTest::addColumn<bool>("chain");
    QTest::addColumn<bool>("finished");
    QTest::newRow("to an older file, sent") << true << false << true;
    QTest::newRow("to an older file, stopped before its end") << true << false << false;
    QTest::newRow("to a missing file, sent") << false << false << true;
    QTest::newRow("to a missing file, stopped before its end") << false << false << false;
    QTest::newRow("through a chain of relative links to a missing file, sent") << false << true << true;
  }
  void aJobThroughALinkGoesToTheFileItNames() {
    QFETCH(bool, older);
    QFETCH(bool, chain);
    QFETCH(bool, finished);
    testsupport::TestEnv env;
    QTemporaryDir dir;
    OwnTemporaryFolder temporary;
    QVERIFY(dir.isValid() && temporary.isValid());
    const QString file = dir.filePath("job.pdf"), target = dir.filePath("kept.pdf");
    const QByteArray kept = "the job printed last week";
    if (older) QVERIFY(writeFile(target, kept));
    QStringList links = {"job.pdf"};
    if (chain) {
      QVERIFY(QFile::link("middle.pdf", file) && QFile::link("kept.pdf", dir.filePath("middle.pdf")));
      links << "middle.pdf";
    } else {
      QVERIFY(QFile::link(target, file));
    }
    bool printed = false;
    const Shown shown = printOnce(*platform::makeQtPrinting(), file, {}, false, [&](platform::PageSurface& surface) {
      surface.drawText("Printed", 50, 100);
      printed = !finished || surface.finish();
    });
    QVERIFY(printed);
    QCOMPARE(shown.boxes, older ? QStringList{target + " already exists.\nDo you want to overwrite it?"} : QStringList());
    QCOMPARE(env.dialogs->messages(), QStringList());
    QStringList left = links;
    if (older || finished) left << "kept.pdf";
    left.sort();
    QCOMPARE(entries(dir.path()), left);
    QCOMPARE(entries(temporary.path()), QStringList());
    QCOMPARE(QFileInfo(file).symLinkTarget(), chain ? dir.filePath("middle.pdf") : target);
    if (!finished) {
      if (older) QCOMPARE(contentOf(target), kept);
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
        // A job file's name takes 15 bytes of its own: of a name of 255
        // bytes 240 are left, and the 240th byte of these lies inside a
        // character.
        {"a letter, then Chinese characters", "k" + QString("答").repeated(83) + ".pdf"},
        {"two letters, then emoji", "kk" + QString("😀").repeated(62) + ".pdf"},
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
    // A job file an earlier printout to the name left goes.
    int lock = -1;
    QVERIFY(!platform::newJobFile(dir.path(), name, lock).isEmpty());
    ::close(lock);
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
