/*
 * Sends printouts to a PDF file and reads PDF files back. printToPdf keeps the installed services
 * but swaps in one whose dialog yields a PDF surface; the readers count page objects in the raw
 * bytes or run poppler's pdftotext and pdftoppm, waiting at most kWaitBound each, and pdfLines
 * regroups the words pdfWords returns into reading lines.
 */
#include "PdfOutput.h"

#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "platform/PainterSurface.h"
#include "platform/Services.h"
#include "support/Waits.h"

namespace testsupport {
namespace {
class PdfPrinting : public platform::Printing {
 public:
  PdfPrinting(QString path, QPageSize paper, QPageLayout::Orientation orientation, QMarginsF unprintable)
      : path_(std::move(path)), paper_(std::move(paper)), orientation_(orientation), unprintable_(unprintable) {}
  // Each call makes a new surface from the same path and settings.
  std::unique_ptr<platform::PageSurface> openPrinterDialog() override {
    // Handed over as the print dialog hands over its printer's surface.
    return platform::PainterSurface::handOver(
        std::make_unique<platform::PdfSurface>(path_, paper_, orientation_, unprintable_));
  }

 private:
  QString path_;
  QPageSize paper_;
  QPageLayout::Orientation orientation_;
  QMarginsF unprintable_;
};
}  // namespace

void printToPdf(const QString& path, const QPageSize& paper, QPageLayout::Orientation orientation,
                const QMarginsF& unprintable) {
  // A copy of the installed services with only printing replaced, then installed.
  platform::Services s = platform::services();
  s.printing = std::make_shared<PdfPrinting>(path, paper, orientation, unprintable);
  platform::install(s);
}

int pdfPageCount(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray content = f.readAll();
  // Bytes not starting with the PDF header count as unreadable, the same -1.
  if (!content.startsWith("%PDF")) return -1;
  // Page objects, not the page tree ("/Type /Pages").
  auto pages = QRegularExpression("/Type\\s*/Page(?!s)").globalMatch(content);
  int n = 0;
  for (; pages.hasNext(); pages.next()) ++n;
  return n;
}

QString pdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  // A missing tool or file gives an empty string, as does a tool that prints nothing.
  if (tool.isEmpty() || !QFile::exists(path)) return QString();
  QProcess p;
  p.start(tool, {"-layout", path, "-"});
  p.waitForFinished(kWaitBound);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QList<PdfWord> pdfWords(const QString& path) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty() || !QFile::exists(path)) return {};
  QProcess p;
  p.start(tool, {"-bbox", path, "-"});
  p.waitForFinished(kWaitBound);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // A page tag starts a new page and sets the size for the words after it; a word tag gives its
  // corners and the text as it stands between the tags, with no entity decoding.
  static const QRegularExpression tag(
      "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
      "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>");
  QList<PdfWord> words;
  int page = 0;
  QSizeF size;
  for (auto m = tag.globalMatch(html); m.hasNext();) {
    const auto t = m.next();
    if (!t.captured(1).isEmpty()) {
      ++page;
      size = QSizeF(t.captured(1).toDouble(), t.captured(2).toDouble());
      continue;
    }
    const QPointF from(t.captured(3).toDouble(), t.captured(4).toDouble());
    const QPointF to(t.captured(5).toDouble(), t.captured(6).toDouble());
    // Words before any page tag keep page 0.
    words.append({page, size, t.captured(7), QRectF(from, to)});
  }
  return words;
}

QStringList pdfLines(const QList<PdfWord>& words, int page) {
  QList<PdfWord> onPage;
  for (const PdfWord& w : words)
    if (w.page == page) onPage << w;
  std::stable_sort(onPage.begin(), onPage.end(),
                   [](const PdfWord& a, const PdfWord& b) { return a.box.center().y() < b.box.center().y(); });
  QStringList lines;
  for (qsizetype from = 0; from < onPage.size();) {
    qsizetype to = from + 1;
    while (to < onPage.size() && onPage[to].box.center().y() - onPage[from].box.center().y() < 3) ++to;
    QList<PdfWord> line = onPage.mid(from, to - from);
    // Stable sorts keep the file's order among equal keys.
    std::stable_sort(line.begin(), line.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const PdfWord& w : line) texts << w.text;
    lines << texts.join(' ');
    from = to;
  }
  return lines;
}

QImage pdfPageImage(const QString& path, int page, int dpi) {
  const QString tool = QStandardPaths::findExecutable("pdftoppm");
  QTemporaryDir dir;
  if (tool.isEmpty() || !QFile::exists(path) || !dir.isValid()) return {};
  const QString out = dir.filePath("page");
  QProcess p;
  // The first and last page are both page, and -singlefile drops the page number from the name, so
  // the file is page.png.
  p.start(tool, {"-f", QString::number(page), "-l", QString::number(page), "-r", QString::number(dpi),
                 "-png", "-singlefile", path, out});
  p.waitForFinished(kWaitBound);
  return QImage(out + ".png");
}

}  // namespace testsupport
