// Printing through the system print dialog (which also offers Print to PDF).
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include "platform/PainterSurface.h"
#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class PrinterSurface : public PainterSurface {
 public:
  explicit PrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
    begin(printer_.get());
  }
  ~PrinterSurface() override { finish(); }
  bool ok() const { return isActive(); }

 protected:
  void discardEmptyJob() override { printer_->abort(); }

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

class QtPrinting : public Printing {
 public:
  std::unique_ptr<PageSurface> openPrinterDialog() override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setFullPage(true);  // points count from the paper's corner
    {
      const PointSizedApplicationFont quietPreview;
      QPrintDialog dialog(printer.get(), QApplication::activeWindow());
      if (dialog.exec() != QDialog::Accepted) return nullptr;
    }
    auto surface = std::make_unique<PrinterSurface>(std::move(printer));
    if (!surface->ok()) {
      dialogs().message(QStringLiteral("The printer could not be opened."));
      return nullptr;
    }
    return surface;
  }
};

}  // namespace

std::shared_ptr<Printing> makeQtPrinting() { return std::make_shared<QtPrinting>(); }

}  // namespace platform
