#include "PdfOutput.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/PainterSurface.h"
#include "platform/Services.h"

namespace testsupport {
namespace {
class PdfPrinting : public platform::Printing {
 public:
  explicit PdfPrinting(QString path) : path_(std::move(path)) {}
  std::unique_ptr<platform::PageSurface> openPrinterDialog() override {
    return std::make_unique<platform::PdfSurface>(path_);
  }

 private:
  QString path_;
};
}  // namespace

void printToPdf(const QString& path) {
  platform::Services s = platform::services();
  s.printing = std::make_shared<PdfPrinting>(path);
  platform::install(s);
}

int pdfPageCount(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray content = f.readAll();
  if (!content.startsWith("%PDF")) return -1;
  // Page objects, not the page tree ("/Type /Pages").
  auto pages = QRegularExpression("/Type\\s*/Page(?!s)").globalMatch(content);
  int n = 0;
  for (; pages.hasNext(); pages.next()) ++n;
  return n;
}

QString pdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty() || !QFile::exists(path)) return QString();
  QProcess p;
  p.start(tool, {"-layout", path, "-"});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testsupport
