#pragma once
// Printouts written to a real PDF file: every print dialog from now on is
// confirmed with a PDF surface on one file, which the test then reads back.
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace testsupport {

// Installs a printing service whose dialog always yields a PDF surface
// writing to path on the given paper (the other services stay as they are);
// with unprintable edges (points), its pages report them as a printer's do.
// The surface is handed over as the real dialog hands over its printer's:
// edges that leave no printable area print nothing and say so.
void printToPdf(const QString& path, const QPageSize& paper = QPageSize(QPageSize::Letter),
                QPageLayout::Orientation orientation = QPageLayout::Portrait,
                const QMarginsF& unprintable = QMarginsF());

// The number of pages in the PDF file at path; -1 when it cannot be read.
int pdfPageCount(const QString& path);

// The text of the PDF file (poppler's pdftotext, laid out); empty when the
// file cannot be read.
QString pdfText(const QString& path);

// A word of the PDF as poppler places it, in points from its page's corner.
struct PdfWord {
  int page = 0;      // 1 for the first
  QSizeF pageSize;   // of that page
  QString text;
  QRectF box;
};
// Every word of the PDF file with its box (pdftotext -bbox); empty when the
// file cannot be read.
QList<PdfWord> pdfWords(const QString& path);
// The lines of one page of those words (1 for the first) as they read: the
// words of each line from left to right, joined by single blanks.
QStringList pdfLines(const QList<PdfWord>& words, int page);

// One page of the PDF file (1 for the first) rendered at dpi dots per inch
// (poppler's pdftoppm); null when it cannot be rendered.
QImage pdfPageImage(const QString& path, int page, int dpi = 72);

}  // namespace testsupport
