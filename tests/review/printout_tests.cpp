// "Print": the review pages on the recording surface (exact positions) and
// once into a real PDF file.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <QTest>

#include "ReaderFixture.h"
#include "platform/Isolated.h"
#include "support/PdfOutput.h"
#include "printing/frmBuild.h"
#include "support/TestMain.h"

using namespace reviewtest;
using Op = testsupport::PrintRecord::Op;

namespace {
// Print settings stored for the printing centre to read when it opens.
void storePrintSettings(Reader& r, const QString& printSize) {
  auto db = app::Connection::open(r.env.bankPath());
  QVERIFY(db->execute("UPDATE Settings1 SET fontmain = ?, fontItal = ?, fontColor = ?, backcolor = ?",
                      {"Times", printSize, "#FF0000", "#0000FF"}));
}

void checkText(const Op& op, const QString& text, int x, int y, int size, const QColor& colour) {
  QCOMPARE(op.text, text);
  QCOMPARE(QPoint(op.x, op.y), QPoint(x, y));
  QCOMPARE(op.size, size);
  QCOMPARE(op.colour, colour);
  QCOMPARE(op.typeface, "Times");
}

// The lowest a body line may reach: the top of the footer (size 10 lines are
// 12 points high on the recording surface).
constexpr int kBottom = 730 - 12;

// Every body text (all but the frame) lies between the body start and the footer.
void checkBodyInsideFrame(const testsupport::PrintRecord& rec) {
  testsupport::RecordingSurface measure;
  for (const Op& op : rec.texts()) {
    if (op.y == 20 || op.y == 730) continue;
    measure.setTextSize(op.size);
    QVERIFY2(op.y >= 50 && op.y + measure.stringHeight(op.text, op.wrap) <= kBottom,
             qPrintable(QString("%1 at %2 on page %3").arg(op.text).arg(op.y).arg(op.page)));
  }
}
}  // namespace

class PrintoutTest : public QObject {
  Q_OBJECT
 private slots:
  void oneQuestion_data() {
    QTest::addColumn<QString>("printSize");
    QTest::addColumn<int>("body");
    QTest::newRow("size 12") << "12" << 12;
    QTest::newRow("size 0 falls back to 10") << "0" << 10;
  }
  // The frame in the printing centre's typeface and colours, then the
  // numbered question, the correct choice and the notes, in the body size.
  void oneQuestion() {
    QFETCH(QString, printSize);
    QFETCH(int, body);
    Reader r("Single");
    storePrintSettings(r, printSize);
    frmRead* w = r.open();
    r.env.printing->expectPrint();
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);

    const testsupport::PrintRecord& rec = r.env.printing->last();
    QVERIFY(rec.finished);
    QCOMPARE(rec.pages, 1);
    const QList<Op> t = rec.texts();
    QCOMPARE(t.size(), 6);
    const QColor red(Qt::red), blue(Qt::blue);
    checkText(t[0], quoted("Single"), 50, 20, 15, red);
    checkText(t[1], "Vantrel Software", 50, 730, 10, red);
    checkText(t[2], "1", 300, 730, 10, blue);
    const int line = body + 2;
    checkText(t[3], "1) The only question?", 50, 50, body, blue);
    checkText(t[4], "B) The only question? - choice B", 50, 50 + 2 * line, body, blue);
    checkText(t[5], "Notes) Only notes.", 50, 50 + 5 * line, body, blue);
    for (int i = 3; i < 6; ++i) QCOMPARE(t[i].wrap, 468);
    QCOMPARE(r.quiz->txtN->text(), "1");
    QCOMPARE(r.quiz->txtP->text(), "1");
    QVERIFY(frmBuild::existing() && frmBuild::existing()->isVisible());
  }

  // Twenty questions from the fifth shown: the printout starts at the first,
  // keeps each item whole on a page above the footer, numbers the pages
  // 1, 2, 3 and leaves the quiz window on its first question.
  void setCrossingPages() {
    Reader r;
    storePrintSettings(r, "10");
    r.showQuestion(5);
    frmRead* w = r.open();
    r.showQuestion(1);
    for (int i = 1; i < 5; ++i) platform::push(r.quiz->cmdNext);
    r.env.printing->expectPrint();
    platform::push(w->cmdPrint);

    const testsupport::PrintRecord& rec = r.env.printing->last();
    QVERIFY(rec.pages >= 3);
    QStringList questions, notes;
    QHash<QString, int> pageOf;
    for (const Op& op : rec.texts()) {
      if (QRegularExpression("^\\d+\\) Question").match(op.text).hasMatch()) questions << op.text;
      if (op.text.startsWith("Notes) ")) notes << op.text;
      pageOf[op.text] = op.page;
    }
    QCOMPARE(questions.size(), 20);
    QCOMPARE(questions.first(), "1) Question 1?");
    QCOMPARE(questions.last(), "20) Question 20?");
    QCOMPARE(notes.size(), 20);
    for (int i = 1; i <= 20; ++i)
      QCOMPARE(pageOf.value(QString("%1) Question %1?").arg(i)), pageOf.value(QString("Notes) Notes %1").arg(i)));
    checkBodyInsideFrame(rec);
    for (int page = 1; page <= rec.pages; ++page) {
      const QList<Op> t = rec.texts(page);
      QCOMPARE(t[0].text, quoted("Cardiac"));
      QCOMPARE(t[2].text, QString::number(page));
      QCOMPARE(t[2].y, 730);
      QCOMPARE(t[3].y, 50);
    }
    // The answer block of "All the above." lists the four choices; "All of
    // the above." prints as choice D alone.
    QVERIFY(pageOf.contains("A) Question 3? - choice A") && pageOf.contains("D) All the above."));
    QVERIFY(pageOf.contains("D) All of the above.") && !pageOf.contains("A) Question 7? - choice A"));
    QCOMPARE(r.quiz->txtN->text(), "20");
    QCOMPARE(r.quiz->txtQuestion->text(), "Question 1?");
    QVERIFY(r.quiz->ProgressBar1->value() <= r.quiz->ProgressBar1->maximum());
  }

  // Notes taller than a page continue on the next pages, word by word, and
  // never run over the footer.
  void itemTallerThanAPage() {
    app::BankContent bank = readerBank();
    QStringList words;
    for (int i = 0; i < 1500; ++i) words << QString("w%1").arg(i);
    bank.questions.last().notes = words.join(' ');
    Reader r("Single", bank);
    storePrintSettings(r, "10");
    frmRead* w = r.open();
    r.env.printing->expectPrint();
    platform::push(w->cmdPrint);
    const testsupport::PrintRecord& rec = r.env.printing->last();
    QVERIFY(rec.pages >= 2);
    checkBodyInsideFrame(rec);
    QStringList body;
    for (const Op& op : rec.texts())
      if (op.y != 20 && op.y != 730) body << op.text;
    QCOMPARE(body.mid(2).join(' '), "Notes) " + words.join(' '));
  }

  // In the show-all form the printing centre first prints the test with
  // answers and notes (its own dialog first), then the review; cancelling
  // both prints nothing and leaves the printing centre shown. After Read the
  // review prints alone.
  void showAllPrintsTheTestFirst() {
    Reader r("Single");
    storePrintSettings(r, "10");
    frmRead* w = r.open();
    platform::push(w->PushButton1);
    r.env.printing->expectPrint();
    r.env.printing->expectPrint();
    platform::push(w->cmdPrint);
    QCOMPARE(r.env.printing->surfaces.size(), 2);
    QVERIFY(r.env.printing->surfaces[0]->strings().contains("Answer -->  B"));
    QVERIFY(r.env.printing->surfaces[1]->strings().contains("B) The only question? - choice B"));
    QVERIFY(!r.env.printing->surfaces[1]->strings().contains("Answer -->  B"));
    QCOMPARE(w->txtGuide->text(), "Show All");

    r.env.printing->expectCancel();
    r.env.printing->expectCancel();
    platform::push(w->cmdPrint);
    QCOMPARE(r.env.printing->surfaces.size(), 2);
    QVERIFY(frmBuild::existing()->isVisible());

    platform::push(w->cmdRead);
    r.env.printing->expectPrint();
    platform::push(w->cmdPrint);
    QCOMPARE(r.env.printing->dialogsShown, 5);
    QVERIFY(r.env.printing->surfaces[2]->strings().contains("B) The only question? - choice B"));
  }

  // In the show-all form, a test with answers and notes that could not be
  // written is said once, in its own box, before the review's printer dialog
  // comes as usual: the review then prints, is cancelled, or, not written
  // either, is said in a box of its own after the dialog that chose it.
  void showAllGoesOnAfterATestNotWritten_data() {
    QTest::addColumn<QString>("review");
    QTest::newRow("review printed") << "printed";
    QTest::newRow("review cancelled") << "cancelled";
    QTest::newRow("review not written either") << "not written";
  }
  void showAllGoesOnAfterATestNotWritten() {
    QFETCH(QString, review);
    Reader r("Single");
    frmRead* w = r.open();
    platform::push(w->PushButton1);
    QCOMPARE(w->txtGuide->text(), "Show All");
    const auto box = [&](const QString& file) {
      return "The printout could not be written to " + platform::isolated(file) + '.';
    };
    const QString testFile = r.env.home() + "/test.pdf", reviewFile = r.env.home() + "/review.pdf";
    r.env.printing->expectPrintNotWritten(testFile);
    r.env.dialogs->expectMessage(box(testFile));
    if (review == "printed") r.env.printing->expectPrint();
    if (review == "cancelled") r.env.printing->expectCancel();
    if (review == "not written") {
      r.env.printing->expectPrintNotWritten(reviewFile);
      r.env.dialogs->expectMessage(box(reviewFile));
    }
    // The boxes said by the time each printer dialog is up.
    QList<QStringList> saidAtEachDialog;
    r.env.printing->whileShown = [&] { saidAtEachDialog << r.env.dialogs->messages(); };
    platform::push(w->cmdPrint);
    QVERIFY(r.env.printing->allAnswersUsed());
    QVERIFY(r.env.dialogs->allAnswersUsed());
    QCOMPARE(saidAtEachDialog, (QList<QStringList>{{}, {box(testFile)}}));
    QStringList said{box(testFile)};
    if (review == "not written") said << box(reviewFile);
    QCOMPARE(r.env.dialogs->messages(), said);
    QVERIFY(r.env.printing->surfaces[0]->strings().contains("Answer -->  B"));
    QCOMPARE(r.env.printing->surfaces.size(), review == "cancelled" ? 1 : 2);
    if (review != "cancelled")
      QVERIFY(r.env.printing->surfaces[1]->strings().contains("B) The only question? - choice B"));
  }

  // While the printout runs (it lets timers and painting go on after each
  // item) the progress bar stays within its maximum, the reader cannot be
  // closed and Print does not start a second printout. The set here is the
  // last six questions, numbered 15 to 20 in their chapter.
  void whilePrinting() {
    Reader r;
    r.quiz->rs = r.quiz->QV2D->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?) AND CAST(QNUM AS INTEGER) > 14",
                                      {"Cardiac"});
    r.quiz->rs.moveFirst();
    r.quiz->ProgressBar1->setMaximum(r.quiz->rs.recordCount());
    r.quiz->UpdateDisplay();
    frmRead* w = r.open();
    QList<int> values;
    bool closed = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
      values << r.quiz->ProgressBar1->value();
      closed = closed || w->close();
      platform::push(w->cmdPrint);
    });
    during.start(0);
    r.env.printing->expectPrint();
    platform::push(w->cmdPrint);
    during.stop();
    QCOMPARE(r.env.printing->dialogsShown, 1);
    QVERIFY(values.size() >= 5);
    QVERIFY(*std::max_element(values.begin(), values.end()) <= 6);
    QVERIFY(values.contains(6));
    QVERIFY(!closed);
    QVERIFY(frmRead::existing());
    QCOMPARE(r.quiz->txtN->text(), "6");
  }

  // Cancelled: nothing drawn, the quiz window not moved, the printing
  // centre not opened.
  void cancelled() {
    Reader r;
    frmRead* w = r.open();
    r.showQuestion(3);
    r.env.printing->expectCancel();
    platform::push(w->cmdPrint);
    QVERIFY(r.env.printing->surfaces.isEmpty());
    QCOMPARE(r.quiz->txtQuestion->text(), "Question 3?");
    QVERIFY(!frmBuild::existing());
  }

  // The same printout into a real PDF file.
  void intoAPdfFile() {
    Reader r;
    storePrintSettings(r, "11");
    QTemporaryDir dir;
    const QString path = dir.filePath("review.pdf");
    testsupport::printToPdf(path);
    platform::push(r.open()->cmdPrint);

    QVERIFY(testsupport::pdfPageCount(path) >= 2);
    QCOMPARE(r.quiz->txtN->text(), "20");
  }
};

QUORVANE_TEST(PrintoutTest)
#include "printout_tests.moc"
