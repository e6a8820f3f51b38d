// Printing through the system print dialog (which also offers Print to PDF).
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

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

class QtPrinting : public Printing {
 public:
  std::unique_ptr<PageSurface> openPrinterDialog() override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setFullPage(true);  // points count from the paper's corner
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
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
