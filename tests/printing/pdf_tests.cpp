// Printouts written to a real PDF file and read back.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "PrintingFixture.h"
#include "platform/PainterSurface.h"
#include "platform/Services.h"
#include "support/TestMain.h"

using namespace printtest;

namespace {
// Every print dialog is confirmed with a PDF file at path.
class PdfPrinting : public platform::Printing {
 public:
  explicit PdfPrinting(QString path) : path_(std::move(path)) {}
  std::unique_ptr<platform::PageSurface> openPrinterDialog() override {
    return std::make_unique<platform::PdfSurface>(path_);
  }

 private:
  QString path_;
};

void usePdf(const QString& path) {
  platform::Services s = platform::services();
  s.printing = std::make_shared<PdfPrinting>(path);
  platform::install(s);
}

int pageCount(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  auto pages = QRegularExpression("/Type\\s*/Page[^s]").globalMatch(f.readAll());
  int n = 0;
  for (; pages.hasNext(); pages.next()) ++n;
  return n;
}

// The text of the file when poppler's pdftotext is installed; empty otherwise.
QString pdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty()) return QString();
  QProcess p;
  p.start(tool, {"-layout", path, "-"});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

class PdfPrintoutTests : public QObject {
  Q_OBJECT
 private slots:
  void aTestOverTwoPagesReadsBack() {
    app::BankContent b = bank();
    addChapter(b, "Long", 12);
    Centre c(b);
    frmBuild* w = c.open("Long");
    w->txtTestTitle->setText("PDF Test Title");
    const QString path = c.env.home() + "/test.pdf";
    usePdf(path);
    w->PrintAnswersAndNotes();
    const int pages = pageCount(path);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QFile::copy(path, QStringLiteral(QUORVANE_BUILD_DIR "/frmBuild_test.pdf"));
    const QString text = pdfText(path);
    if (text.isEmpty()) return;  // no pdftotext on this machine: the page count must do
    QVERIFY(text.contains("PDF Test Title"));
    QVERIFY(text.contains("1) Question 1?"));
    QVERIFY(text.contains("12) Question 12?"));
    QVERIFY(text.contains("Notes)"));
    QCOMPARE(int(text.count("Vantrel Software")), pages);
  }

  // Four cards make one page: the page asked for after the fourth card is
  // never begun, so no blank sheet comes out; five cards make two.
  void flashCardsMakeWholePagesOnly() {
    for (const auto& [key, pages] : {std::pair<QString, int>{"Airway", 1}, {"Trauma", 2}}) {
      Centre c;
      frmBuild* w = c.open(key);
      const QString path = c.env.home() + "/cards.pdf";
      usePdf(path);
      platform::push(w->cmdFlash1);
      QCOMPARE(pageCount(path), pages);
    }
  }

  void aJobWithNothingOnItLeavesNoFile() {
    Centre c;
    frmBuild* w = c.open();
    frmMain::existing()->rs = app::RecordSet();
    const QString path = c.env.home() + "/empty.pdf";
    usePdf(path);
    w->PrintQuestions();
    QVERIFY(!QFile::exists(path));
  }
};

QUORVANE_TEST(PdfPrintoutTests)
#include "pdf_tests.moc"
