// Printouts written to a real PDF file and read back.
#include <QtTest>

#include "TestPaths.h"
#include "PrintingFixture.h"
#include "support/PdfOutput.h"
#include "support/TestMain.h"

using namespace printtest;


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
    testsupport::printToPdf(path);
    w->PrintAnswersAndNotes();
    const int pages = testsupport::pdfPageCount(path);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QFile::copy(path, QStringLiteral(QUORVANE_BUILD_DIR "/frmBuild_test.pdf"));
    const QString text = testsupport::pdfText(path);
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
      testsupport::printToPdf(path);
      platform::push(w->cmdFlash1);
      QCOMPARE(testsupport::pdfPageCount(path), pages);
    }
  }

  void aJobWithNothingOnItLeavesNoFile() {
    Centre c;
    frmBuild* w = c.open();
    frmMain::existing()->rs = app::RecordSet();
    const QString path = c.env.home() + "/empty.pdf";
    testsupport::printToPdf(path);
    w->PrintQuestions();
    QVERIFY(!QFile::exists(path));
  }
};

QUORVANE_TEST(PdfPrintoutTests)
#include "pdf_tests.moc"
