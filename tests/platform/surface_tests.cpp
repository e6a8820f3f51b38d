// Page surfaces: the PDF surface in real font metrics, the recording double
// in fixed ones; what a printer's surface says of a job the printer reports
// failed.
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include "support/Doubles.h"
#include "support/PdfOutput.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "platform/Isolated.h"
#include "platform/JobFile.h"
#include "platform/PainterSurface.h"

using namespace platform;

namespace {
const QString kLong =
    "The quick brown fox jumps over the lazy dog while the patient waits for the ambulance "
    "and the crew checks the airway, breathing and circulation once more.";

// A printer's surface whose printer reports, once the job has ended,
// whether the job failed (as a printer's state does when it could not send
// it); its pages go nowhere.
class ReportingPrinter : public PainterSurface {
 public:
  ReportingPrinter(const QString& name, bool fails) : name_(name), fails_(fails) {
    pages_.open(QIODevice::WriteOnly);
    begin(&pdf_);
  }
  ~ReportingPrinter() override { abandon(); }

 protected:
  bool deviceFailed() const override { return fails_; }
  QString printerName() const override { return name_; }

 private:
  QString name_;
  bool fails_;
  QBuffer pages_;
  QPdfWriter pdf_{&pages_};
};
}

class SurfaceTests : public QObject {
  Q_OBJECT
 private slots:
  void pdfSurfaceWritesPagesInPoints() {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    {
      PdfSurface pdf(path);
      QVERIFY(pdf.isOpen());
      QCOMPARE(pdf.width(), 612);
      QCOMPARE(pdf.height(), 792);
      pdf.setTypeface("Helvetica");
      pdf.setTextSize(12);
      // Measured in points, not device pixels.
      QVERIFY2(pdf.textHeight() >= 12 && pdf.textHeight() <= 20, qPrintable(QString::number(pdf.textHeight())));
      pdf.drawText("Title", 50, 20);
      pdf.drawText(kLong, 50, 60, 200);
      pdf.nextPage();
      QImage img(20, 10, QImage::Format_RGB32);
      img.fill(Qt::red);
      pdf.drawPicture(img, 100, 100, 40, 20);
      pdf.finish();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    QVERIFY(data.startsWith("%PDF"));
    QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "), 2);
  }

  // The Letter page on the paper: scaled with its aspect kept to the
  // largest size inside the printable area, centred; point for point on
  // Letter with no unprintable edge. Edges that leave no printable area
  // leave no place for it (an empty rectangle).
  void letterPageFitsThePaper_data() {
    QTest::addColumn<QPageLayout>("paper");
    QTest::addColumn<QRectF>("placed");
    const auto edged = [](QPageSize::PageSizeId id, QPageLayout::Orientation o, const QMarginsF& edges) {
      return QPageLayout(QPageSize(id), o, QMarginsF(), QPageLayout::Point, edges);
    };
    const auto layout = [&](QPageSize::PageSizeId id, QPageLayout::Orientation o, qreal margin) {
      return edged(id, o, QMarginsF(margin, margin, margin, margin));
    };
    const qreal a4 = 595.0 / 612;  // QPageSize's A4 is 595 x 842 points
    QTest::newRow("Letter") << layout(QPageSize::Letter, QPageLayout::Portrait, 0) << QRectF(0, 0, 612, 792);
    const qreal inside = (612.0 - 36) / 612;  // Letter within edges of 18 points: the width holds
    QTest::newRow("Letter with unprintable edges")
        << layout(QPageSize::Letter, QPageLayout::Portrait, 18)
        << QRectF(18, 18 + (756 - 792 * inside) / 2, 576, 792 * inside);
    QTest::newRow("Letter, landscape with unprintable edges")
        << layout(QPageSize::Letter, QPageLayout::Landscape, 18)
        << QRectF(18 + (756 - 612 * 576.0 / 792) / 2, 18, 612 * 576.0 / 792, 576);
    QTest::newRow("A4") << layout(QPageSize::A4, QPageLayout::Portrait, 0)
                        << QRectF(0, (842 - 792 * a4) / 2, 595, 792 * a4);
    QTest::newRow("A4 with unprintable edges")
        << layout(QPageSize::A4, QPageLayout::Portrait, 20)
        << QRectF(20, (842 - 792 * 555.0 / 612) / 2, 555, 792 * 555.0 / 612);
    QTest::newRow("A5") << layout(QPageSize::A5, QPageLayout::Portrait, 0)
                        << QRectF(0, (595 - 792 * 420.0 / 612) / 2, 420, 792 * 420.0 / 612);
    QTest::newRow("Letter, landscape") << layout(QPageSize::Letter, QPageLayout::Landscape, 0)
                                       << QRectF((792 - 612 * 612.0 / 792) / 2, 0, 612 * 612.0 / 792, 612);
    QTest::newRow("Legal") << layout(QPageSize::Legal, QPageLayout::Portrait, 0)
                           << QRectF(0, (1008 - 792) / 2, 612, 792);
    // Edges of different widths: the page is centred between them.
    QTest::newRow("Letter, landscape with edges 10 20 30 40")  // 752 x 552 inside: the height holds
        << edged(QPageSize::Letter, QPageLayout::Landscape, QMarginsF(10, 20, 30, 40))
        << QRectF(10 + (752 - 612 * 552.0 / 792) / 2, 20, 612 * 552.0 / 792, 552);
    QTest::newRow("A5 with unprintable edges")  // 390 x 565 inside: the width holds
        << layout(QPageSize::A5, QPageLayout::Portrait, 15)
        << QRectF(15, 15 + (565 - 792 * 390.0 / 612) / 2, 390, 792 * 390.0 / 612);
    QTest::newRow("A5, landscape with edges 12 17 14 15")  // 569 x 388 inside: the height holds
        << edged(QPageSize::A5, QPageLayout::Landscape, QMarginsF(12, 17, 14, 15))
        << QRectF(12 + (569 - 612 * 388.0 / 792) / 2, 17, 612 * 388.0 / 792, 388);
    QTest::newRow("Letter, left and right as wide as the paper")
        << edged(QPageSize::Letter, QPageLayout::Portrait, QMarginsF(300, 18, 312, 18)) << QRectF();
    QTest::newRow("A4, left and right wider than the paper")
        << edged(QPageSize::A4, QPageLayout::Portrait, QMarginsF(400, 20, 300, 20)) << QRectF();
    QTest::newRow("A5, landscape, top and bottom as tall as the paper")
        << edged(QPageSize::A5, QPageLayout::Landscape, QMarginsF(15, 200, 15, 220)) << QRectF();
    QTest::newRow("Letter, top and bottom taller than the paper")
        << edged(QPageSize::Letter, QPageLayout::Portrait, QMarginsF(18, 500, 18, 400)) << QRectF();
    QTest::newRow("A4, edges larger than the page")
        << layout(QPageSize::A4, QPageLayout::Portrait, 1000) << QRectF();
  }
  void letterPageFitsThePaper() {
    QFETCH(QPageLayout, paper);
    QFETCH(QRectF, placed);
    const QRectF got = letterOnPaper(paper);
    const QString shown = QString("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height());
    QCOMPARE(printableArea(paper).isEmpty(), placed.isEmpty());
    if (placed.isEmpty()) {
      QVERIFY2(got.isEmpty(), qPrintable(shown));
      return;
    }
    for (auto [a, b] : {std::pair{got.left(), placed.left()}, {got.top(), placed.top()},
                        {got.right(), placed.right()}, {got.bottom(), placed.bottom()}})
      QVERIFY2(qAbs(a - b) < 0.01, qPrintable(shown));
  }

  // Written on each paper, a line at the Letter page's far corners (the
  // footer's place included) lands at the scaled place, inside the sheet and
  // inside the edges the paper's device cannot print on.
  void pdfSurfaceDrawsOnThePaperChosen_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QMarginsF>("unprintable");
    QTest::newRow("A5") << QPageSize::A5 << QPageLayout::Portrait << QMarginsF();
    QTest::newRow("Letter with edges 18") << QPageSize::Letter << QPageLayout::Portrait << QMarginsF(18, 18, 18, 18);
    QTest::newRow("Letter, landscape with edges 10 20 30 40")
        << QPageSize::Letter << QPageLayout::Landscape << QMarginsF(10, 20, 30, 40);
    QTest::newRow("A5 with edges 15") << QPageSize::A5 << QPageLayout::Portrait << QMarginsF(15, 15, 15, 15);
    QTest::newRow("A5, landscape with edges 12 17 14 15")
        << QPageSize::A5 << QPageLayout::Landscape << QMarginsF(12, 17, 14, 15);
  }
  void pdfSurfaceDrawsOnThePaperChosen() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QMarginsF, unprintable);
    QTemporaryDir dir;
    const QString path = dir.filePath("paper.pdf");
    {
      PdfSurface pdf(path, QPageSize(paper), orientation, unprintable);
      QVERIFY(pdf.isOpen());
      QCOMPARE(pdf.width(), 612);
      QCOMPARE(pdf.height(), 792);
      pdf.setTextSize(10);
      pdf.drawText("Corner", 10, 20);
      pdf.drawText("Footer", 550, 780);
      pdf.finish();
    }
    const auto words = testsupport::pdfWords(path);
    QCOMPARE(words.size(), 2);
    const QPageLayout layout(QPageSize(paper), orientation, QMarginsF(), QPageLayout::Point, unprintable);
    const QRectF placed = letterOnPaper(layout);
    const qreal s = placed.width() / 612;
    for (const auto& w : words) {
      const QString shown = QString("%1 at %2 %3 %4 %5").arg(w.text).arg(w.box.left()).arg(w.box.top())
                                .arg(w.box.right()).arg(w.box.bottom());
      QVERIFY2(QRectF(QPointF(0, 0), w.pageSize).marginsRemoved(unprintable).contains(w.box), qPrintable(shown));
      const QPointF letter = w.text == "Corner" ? QPointF(10, 20) : QPointF(550, 780);
      // The baseline lies within the word's box, its left edge at x.
      QVERIFY2(qAbs(w.box.left() - (placed.left() + s * letter.x())) < 1, qPrintable(shown));
      const qreal baseline = placed.top() + s * letter.y();
      QVERIFY2(w.box.top() < baseline && baseline < w.box.bottom(), qPrintable(shown));
    }
  }

  void pdfSurfaceWrapHeightsAgree() {
    QTemporaryDir dir;
    PdfSurface pdf(dir.filePath("m.pdf"));
    pdf.setTextSize(10);
    const int line = pdf.textHeight();
    QCOMPARE(pdf.stringHeight(kLong, 0), line);  // unwrapped: one line
    const int narrow = pdf.stringHeight(kLong, 100);
    const int wide = pdf.stringHeight(kLong, 400);
    QVERIFY(narrow > wide);
    QVERIFY(wide > line);
    QVERIFY(pdf.stringWidth(kLong) > 400);
    // Each wrapped height is a whole number of lines (within rounding).
    for (int h : {narrow, wide}) {
      const int lines = qRound(double(h) / line);
      QVERIFY2(qAbs(h - lines * line) <= lines, qPrintable(QString("%1 vs %2").arg(h).arg(line)));
    }
    // Explicit line breaks are kept as stored (carriage returns).
    QCOMPARE(pdf.stringHeight("one\rtwo\rthree", 0), pdf.stringHeight("one\ntwo\nthree", 0));
    QVERIFY(pdf.stringHeight("one\rtwo\rthree", 0) >= 3 * line - 3);
    const int plain = pdf.stringWidth("Heading");
    pdf.setBold(true);
    QVERIFY(pdf.stringWidth("Heading") > plain);
    pdf.setTextSize(20);
    QVERIFY(pdf.textHeight() > line);
  }

  // A job is whole only as written to its last byte: one cut anywhere, at
  // its end or by a piece lost in its middle (a write that failed while
  // later ones went through), is told from it.
  void aPdfCutAnywhereIsNotWhole_data() {
    QTest::addColumn<double>("cutAt");  // where a piece goes, as a share of the file; -1 none
    QTest::addColumn<int>("cut");      // bytes gone there; -1 to the end
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << -1.0 << 0 << true;
    QTest::newRow("its last bytes gone") << 0.999 << -1 << false;
    QTest::newRow("a piece gone from its middle") << 0.5 << 200 << false;
    QTest::newRow("a piece gone from its first page") << 0.1 << 50 << false;
    QTest::newRow("empty") << 0.0 << -1 << false;
  }
  void aPdfCutAnywhereIsNotWhole() {
    QFETCH(double, cutAt);
    QFETCH(int, cut);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath("job.pdf");
    {
      PdfSurface pdf(path);
      QImage img(40, 30, QImage::Format_RGB32);
      img.fill(Qt::darkGreen);
      for (int page = 1; page <= 4; ++page) {
        if (page > 1) pdf.nextPage();
        for (int line = 1; line <= 30; ++line) pdf.drawText(kLong, 50, 20 * line, 500);
        pdf.drawPicture(img, 100, 700, 80, 60);
      }
      QVERIFY(pdf.finish());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    f.close();
    QVERIFY(isWholePdf(path));
    if (cutAt < 0) return;
    const qsizetype at = qsizetype(data.size() * cutAt);
    data.remove(at, cut < 0 ? data.size() - at : cut);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
    f.close();
    QCOMPARE(isWholePdf(path), whole);
  }

  // A job sent to a printer that reports it failed says so in one box,
  // naming the printer where it has a name, and the printout is told the
  // job was not sent, however often it asks. A job with nothing drawn on it
  // sends nothing, and nothing failed.
  void aJobThePrinterReportsFailedIsToldOnce_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("box");  // empty: none
    QTest::newRow("a printer with a name fails")
        << "Office Laser" << true << true << "The printout could not be sent to the printer " + isolated("Office Laser") + '.';
    QTest::newRow("a printer without a name fails") << "" << true << true << "The printout could not be sent to the printer.";
    QTest::newRow("the printer reports no failure") << "Office Laser" << false << true << "";
    QTest::newRow("nothing drawn, the printer fails") << "Office Laser" << true << false << "";
  }
  void aJobThePrinterReportsFailedIsToldOnce() {
    QFETCH(QString, printer);
    QFETCH(bool, fails);
    QFETCH(bool, drawn);
    QFETCH(QString, box);
    testsupport::TestEnv env;
    if (!box.isEmpty()) env.dialogs->expectMessage(box);
    ReportingPrinter surface(printer, fails);
    if (drawn) surface.drawText("Printed", 50, 100);
    QCOMPARE(surface.finish(), box.isEmpty());
    QCOMPARE(surface.finish(), box.isEmpty());
    QCOMPARE(env.dialogs->messages(), box.isEmpty() ? QStringList() : QStringList{box});
  }

  void recordingSurfaceUsesFixedMetricsAndRecordsState() {
    testsupport::RecordingSurface s;
    s.setTextSize(10);
    QCOMPARE(s.stringWidth("abcde"), 30);
    QCOMPARE(s.textHeight(), 12);
    QCOMPARE(s.wrapLines("aaaa bbbb cccc", 60), QStringList({"aaaa bbbb", "cccc"}));
    QCOMPARE(s.stringHeight("aaaa bbbb cccc", 60), 24);
    QCOMPARE(s.stringHeight("aaaa bbbb cccc", 0), 12);
    QCOMPARE(s.stringHeight("one\rtwo", 0), 24);
    s.setTextSize(20);
    QCOMPARE(s.stringWidth("abcde"), 60);
    QCOMPARE(s.textHeight(), 22);
    s.setTypeface("Times");
    s.setBold(true);
    s.setTextColor(Qt::blue);
    s.drawText("Hello", 50, 40, 468);
    s.nextPage();
    s.setBold(false);
    s.drawText("Again", 300, 730);
    s.drawPicture(QImage(8, 4, QImage::Format_RGB32), 10, 20, 80, 40);
    s.finish();
    const auto& r = s.record();
    QCOMPARE(r.pages, 2);
    QVERIFY(r.finished);
    const auto t = r.texts();
    QCOMPARE(t.size(), 2);
    QCOMPARE(t[0].text, QString("Hello"));
    QCOMPARE(QList<int>({t[0].x, t[0].y, t[0].wrap, t[0].size, t[0].page}), QList<int>({50, 40, 468, 20, 1}));
    QCOMPARE(t[0].typeface, QString("Times"));
    QVERIFY(t[0].bold);
    QCOMPARE(t[0].colour, QColor(Qt::blue));
    QCOMPARE(r.strings(2), QStringList({"Again"}));
    QVERIFY(!t[1].bold);
    QCOMPARE(r.ops[3].bounds, QRect(10, 20, 80, 40));
    QCOMPARE(r.ops[3].pictureSize, QSize(8, 4));
  }
};

QUORVANE_TEST(SurfaceTests)
#include "surface_tests.moc"
