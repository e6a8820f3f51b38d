// Printing through the system print dialog (which also offers Print to PDF).
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include "platform/AskedOver.h"
#include "platform/PainterSurface.h"
#include "platform/PrintDialogFileCheck.h"
#include "platform/Window.h"
#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class PrinterSurface : public PainterSurface {
 public:
  // Printing to a file (Print to File, PDF), the printer cannot drop a job:
  // it writes the job to a file of its own, which takes the name chosen once
  // the job ends whole.
  explicit PrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
    if (const QString file = printer_->outputFileName(); !file.isEmpty())
      printer_->setOutputFileName(writeJobTo(file));
    begin(printer_.get());
  }
  ~PrinterSurface() override { abandon(); }

 protected:
  void discardJob() override { printer_->abort(); }
  bool deviceFailed() const override {
    const QPrinter::PrinterState state = printer_->printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
  }
  QString printerName() const override { return printer_->printerName(); }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// The page preview among the dialog's printer properties sizes its text from
// the application's font in points, and complains on the console when that
// font has none: the program sizes its text in pixels. While the dialog is
// open the application's font is given in points, and every widget keeps its
// text in pixels.
class PointSizedApplicationFont {
 public:
  PointSizedApplicationFont() : pixels_(QApplication::font()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (pixels_.pixelSize() <= 0 || !screen) return;
    QFont points = pixels_;
    points.setPointSizeF(pixels_.pixelSize() * 72.0 / screen->logicalDotsPerInchY());
    QApplication::setFont(pixels_, "QWidget");
    QGuiApplication::setFont(points);
    changed_ = true;
  }
  ~PointSizedApplicationFont() {
    if (changed_) QApplication::setFont(pixels_);
  }
  PointSizedApplicationFont(const PointSizedApplicationFont&) = delete;
  PointSizedApplicationFont& operator=(const PointSizedApplicationFont&) = delete;

 private:
  QFont pixels_;
  bool changed_ = false;
};

// The printer, paper and orientation last chosen in the print dialog: for
// the rest of the run the next dialog starts on them; the first starts on
// the default printer with Letter paper upright.
struct PrinterChoice {
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  QString printerName;
  QString fileName;  // printing to a PDF file
  QPageSize paper{QPageSize::Letter};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;

  static PrinterChoice of(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    return {printer.outputFormat(), printer.printerName(), printer.outputFileName(),
            layout.pageSize(), layout.orientation()};
  }
  // The printer first: choosing one may set its own paper.
  void applyTo(QPrinter& printer) const {
    if (format == QPrinter::PdfFormat) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(fileName);
    } else if (!printerName.isEmpty()) {
      printer.setPrinterName(printerName);
    }
    printer.setPageSize(paper);
    printer.setPageOrientation(orientation);
  }
};

class QtPrinting : public Printing {
 public:
  std::unique_ptr<PageSurface> openPrinterDialog() override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    chosen_.applyTo(*printer);
    printer->setFullPage(true);  // points count from the paper's corner
    {
      const PointSizedApplicationFont quietPreview;
      QPrintDialog dialog(printer.get(), QApplication::activeWindow());
      const PrintDialogFileCheck fileChecked(dialog);
      const bool confirmed = runAskedOver(windowInFront(), [&dialog] { dialog.reject(); }, TakesKeyboard::yes,
                                          [&dialog] { return dialog.exec() == QDialog::Accepted; });
      if (!confirmed) return nullptr;
      if (!fileChecked.chosen().isEmpty()) printer->setOutputFileName(fileChecked.chosen());
    }
    chosen_ = PrinterChoice::of(*printer);
    return PainterSurface::handOver(std::make_unique<PrinterSurface>(std::move(printer)));
  }

 private:
  PrinterChoice chosen_;
};

}  // namespace

std::shared_ptr<Printing> makeQtPrinting() { return std::make_shared<QtPrinting>(); }

}  // namespace platform
