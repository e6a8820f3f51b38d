// Printouts written to a real PDF file and read back.
#include <QtTest>

#include "TestPaths.h"
#include "PaperPlacement.h"
#include "PrintingFixture.h"
#include "support/PdfOutput.h"
#include "support/TestMain.h"

using namespace printtest;
using testsupport::PdfWord;

namespace {
const QList<std::pair<QString, std::function<void(frmBuild*)>>> kPrintouts = {
    {"test with answers and notes", [](frmBuild* w) { w->PrintAnswersAndNotes(); }},
    {"test without answers", [](frmBuild* w) { w->PrintQuestions(); }},
    {"question and correct answer", [](frmBuild* w) { platform::push(w->PushButton1); }},
    {"questions with images", [](frmBuild* w) { platform::push(w->cmdPrintPictures); }},
    {"answer key", [](frmBuild* w) { platform::push(w->cmdAnswers); }},
    {"answer sheet", [](frmBuild* w) { platform::push(w->cmdAnswerSheet); }},
    {"correction key", [](frmBuild* w) { platform::push(w->cmdCorrection); }},
    {"flash cards, side 1", [](frmBuild* w) { platform::push(w->cmdFlash1); }},
    {"flash cards, side 2", [](frmBuild* w) { platform::push(w->cmdFlash2); }},
    {"glossary", [](frmBuild* w) { platform::push(w->cmdGlossary); }},
};

QString describe(const PdfWord& w) {
  return QString("\"%1\" on page %2 at %3, %4 - %5, %6 of %7 x %8")
      .arg(w.text).arg(w.page).arg(w.box.left()).arg(w.box.top()).arg(w.box.right())
      .arg(w.box.bottom()).arg(w.pageSize.width()).arg(w.pageSize.height());
}

// The box of the picture's blue on a rendered page, in points.
QRectF blueBox(const QImage& page, int dpi) {
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 60 && c.green() < 60) box |= QRect(x, y, 1, 1);
    }
  const qreal k = 72.0 / dpi;
  return QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k);
}

// The printing centre's bank whose first question has a picture wider than
// the text, the picture in the program's Pictures folder.
struct WideCentre : Centre {
  WideCentre() : Centre(wideBank()) {
    QDir().mkpath(env.appFolder() + "/Pictures");
    QImage wide(936, 300, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QVERIFY(wide.save(env.appFolder() + "/Pictures/wide.png"));
  }
  static app::BankContent wideBank() {
    app::BankContent b = bank();
    b.questions[0].picture = "wide.png";
    return b;
  }
};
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

  // Every printout on Letter, A4, A5 and A4 landscape: each word on every page lies on the
  // sheet, where the Letter layout puts it, scaled and centred as the paper
  // asks; every page keeps its footer. The question's picture, wider than
  // the text, is drawn shrunk into the text's width, on the sheet too.
  void everyPrintoutFitsThePaper_data() {
    QTest::addColumn<int>("printout");
    for (int i = 0; i < kPrintouts.size(); ++i) QTest::newRow(qPrintable(kPrintouts[i].first)) << i;
  }
  void everyPrintoutFitsThePaper() {
    QFETCH(int, printout);
    WideCentre c;
    frmBuild* w = c.open();
    w->chkNumbered->setValue(true);
    const auto printTo = [&](const QPageSize& paper, QPageLayout::Orientation orientation) {
      const QString path = c.env.home() + "/" + paper.key() + QString::number(int(orientation)) + ".pdf";
      testsupport::printToPdf(path, paper, orientation);
      kPrintouts[printout].second(w);
      return path;
    };
    const QString letterPath = printTo(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    const QList<PdfWord> letter = testsupport::pdfWords(letterPath);
    QVERIFY(!letter.isEmpty());
    const bool framed = !kPrintouts[printout].first.startsWith("flash");
    for (const Placement& to : kPlacements) {
      const QPageSize paper(to.paper);
      const QString path = printTo(paper, to.orientation);
      const QList<PdfWord> words = testsupport::pdfWords(path);
      QCOMPARE(words.size(), letter.size());
      const qreal s = to.scale;
      const QPointF corner(to.left, to.top);
      int footers = 0;
      for (int i = 0; i < words.size(); ++i) {
        const PdfWord& word = words[i];
        QVERIFY2(QRectF(QPointF(0, 0), word.pageSize).contains(word.box), qPrintable(describe(word)));
        const QRectF expected(corner + letter[i].box.topLeft() * s, letter[i].box.size() * s);
        QCOMPARE(word.text, letter[i].text);
        QCOMPARE(word.page, letter[i].page);
        QVERIFY2(qAbs(word.box.left() - expected.left()) < 1 && qAbs(word.box.top() - expected.top()) < 1 &&
                     qAbs(word.box.right() - expected.right()) < 1.5,
                 qPrintable(describe(word)));
        if (word.text == "Vantrel") ++footers;
      }
      if (framed) QCOMPARE(footers, testsupport::pdfPageCount(path));
      if (kPrintouts[printout].first == "questions with images") {
        constexpr int dpi = 72;
        const QRectF blue = blueBox(testsupport::pdfPageImage(path, 1, dpi), dpi);
        const QRectF expected(to.left + 50 * s, blue.top(), 468 * s, 150 * s);
        QVERIFY(QPageLayout(paper, to.orientation, QMarginsF()).fullRect(QPageLayout::Point).contains(blue));
        QVERIFY2(qAbs(blue.left() - expected.left()) < 2 && qAbs(blue.width() - expected.width()) < 2 &&
                     qAbs(blue.height() - expected.height()) < 2,
                 qPrintable(QString("%1 %2 %3 %4").arg(blue.x()).arg(blue.y()).arg(blue.width()).arg(blue.height())));
        if (to.paper != QPageSize::Letter)
          QFile::copy(path, QStringLiteral(QUORVANE_BUILD_DIR "/frmBuild_pictures_%1%2.pdf")
                                .arg(paper.key(), to.orientation == QPageLayout::Landscape ? "_landscape" : ""));
      }
    }
  }

  // A printer prints nothing in a strip of 12 to 18 points at the paper's
  // edges. On every paper, in both orientations, every word of every
  // printout (a title wrapped over several lines too) lies inside the area
  // the printer reports as printable.
  void everyWordLiesWhereThePrinterPrints_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QMarginsF>("unprintable");
    for (QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::A4, QPageSize::A5})
      for (QPageLayout::Orientation o : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        // Some printers leave the same strip on every edge, others not.
        const QMarginsF edges = o == QPageLayout::Portrait ? QMarginsF(12, 17, 14, 15) : QMarginsF(18, 18, 18, 18);
        QTest::addRow("%s %s, edges %g %g %g %g", qPrintable(QPageSize(id).key()),
                      o == QPageLayout::Portrait ? "portrait" : "landscape", edges.left(), edges.top(),
                      edges.right(), edges.bottom())
            << int(id) << int(o) << edges;
      }
  }
  void everyWordLiesWhereThePrinterPrints() {
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QMarginsF, unprintable);
    WideCentre c;
    frmBuild* w = c.open();
    QStringList wrappedTitle;
    for (int i = 1; i <= 50; ++i) wrappedTitle << QString("Tt%1").arg(i);
    QList<std::pair<QString, std::function<void(frmBuild*)>>> runs = kPrintouts;
    runs.append({"test with answers and notes under a wrapped title", [&](frmBuild* centre) {
                   centre->optCustomTitle->setValue(true);
                   centre->txtTestTitle->setText(wrappedTitle.join(' '));
                   centre->PrintAnswersAndNotes();
                 }});
    for (const auto& [name, press] : runs) {
      const QString path = c.env.home() + "/edges.pdf";
      QFile::remove(path);
      testsupport::printToPdf(path, QPageSize(QPageSize::PageSizeId(paper)),
                              QPageLayout::Orientation(orientation), unprintable);
      press(w);
      const QList<PdfWord> words = testsupport::pdfWords(path);
      QVERIFY2(!words.isEmpty(), qPrintable(name));
      for (const PdfWord& word : words) {
        const QRectF printable = QRectF(QPointF(0, 0), word.pageSize).marginsRemoved(unprintable);
        QVERIFY2(printable.contains(word.box), qPrintable(name + ": " + describe(word)));
      }
    }
  }

  // Where the printer's unprintable edges leave no printable area on the
  // paper, every printout that goes through the print dialog (the printing
  // centre's, the chapter review's, the score reports) prints nothing, says
  // so in one box naming the paper, and goes no further: no number is
  // counted. Ordinary edges print as always, inside them.
  void nothingPrintsWhereThePrinterCannotPrint_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QMarginsF>("unprintable");
    QTest::addColumn<QString>("box");  // none: the printout prints
    const auto row = [](const char* name, QPageSize::PageSizeId id, QPageLayout::Orientation o,
                        const QMarginsF& edges, const QString& box) {
      QTest::newRow(name) << int(id) << int(o) << edges << box;
    };
    const auto none = [](const QString& paper) {
      return "Nothing was printed: the printer reports no printable area on " + paper + ".";
    };
    row("A4, left and right as wide as the paper", QPageSize::A4, QPageLayout::Portrait,
        QMarginsF(300, 18, 295, 18), none("A4"));
    row("Letter, left and right wider than the paper", QPageSize::Letter, QPageLayout::Portrait,
        QMarginsF(400, 18, 300, 18), none(QPageSize(QPageSize::Letter).name()));
    row("A5 landscape, top and bottom as tall as the paper", QPageSize::A5, QPageLayout::Landscape,
        QMarginsF(15, 200, 15, 220), none("A5"));
    row("Letter landscape, top and bottom taller than the paper", QPageSize::Letter, QPageLayout::Landscape,
        QMarginsF(18, 400, 18, 300), none(QPageSize(QPageSize::Letter).name()));
    row("A4, edges larger than the page", QPageSize::A4, QPageLayout::Portrait,
        QMarginsF(1000, 1000, 1000, 1000), none("A4"));
    row("A5, ordinary edges", QPageSize::A5, QPageLayout::Portrait, QMarginsF(12, 17, 14, 15), QString());
  }
  void nothingPrintsWhereThePrinterCannotPrint() {
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QMarginsF, unprintable);
    QFETCH(QString, box);
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    frmRead::instance()->show();
    frmContents* toc = frmContents::existing();
    // The score reports show their questions in the quiz window: they come last.
    QList<std::pair<QString, std::function<void(frmBuild*)>>> runs = kPrintouts;
    runs.append({"chapter review", [](frmBuild*) { platform::push(frmRead::existing()->cmdPrint); }});
    runs.append({"report of incorrect questions", [&](frmBuild*) { platform::push(toc->cmdReport2); }});
    runs.append({"last session report", [&](frmBuild*) { platform::push(toc->cmdPrint); }});
    const QString path = c.env.home() + "/edges.pdf";
    testsupport::printToPdf(path, QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Orientation(orientation),
                            unprintable);
    for (const auto& [name, press] : runs) {
      QFile::remove(path);
      const QStringList counted = {quiz->txtN->text(), quiz->txtP->text(), w->txtN->text(), w->txtP->text()};
      const qsizetype shown = c.env.dialogs->messages().size();
      if (!box.isEmpty()) c.env.dialogs->expectMessage(box);
      press(w);
      QVERIFY2(c.env.dialogs->allAnswersUsed(), qPrintable(name));
      if (!box.isEmpty()) {
        QCOMPARE(c.env.dialogs->messages().mid(shown), QStringList{box});
        QVERIFY2(!QFile::exists(path), qPrintable(name));
        const QStringList now = {quiz->txtN->text(), quiz->txtP->text(), w->txtN->text(), w->txtP->text()};
        QVERIFY2(now == counted, qPrintable(name + ": " + now.join(", ")));
        continue;
      }
      QCOMPARE(c.env.dialogs->messages().size(), shown);
      const QList<PdfWord> words = testsupport::pdfWords(path);
      QVERIFY2(!words.isEmpty(), qPrintable(name));
      for (const PdfWord& word : words) {
        const QRectF printable = QRectF(QPointF(0, 0), word.pageSize).marginsRemoved(unprintable);
        QVERIFY2(printable.contains(word.box), qPrintable(name + ": " + describe(word)));
      }
    }
    QVERIFY(c.env.dialogs->unexpected().isEmpty());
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
