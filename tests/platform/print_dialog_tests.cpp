// The real print dialog: opening its printer properties and changing the
// paper there leave the console quiet, and the program's text keeps its size
// in pixels afterwards.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/RealServiceParts.h"
#include "support/TestMain.h"

namespace {
QStringList consoleLines;
void collect(QtMsgType, const QMessageLogContext&, const QString& text) { consoleLines << text; }
}  // namespace

class PrintDialogTests : public QObject {
  Q_OBJECT
 private slots:
  void propertiesAndPaperChangesPrintNothing() {
    int paperChanges = 0;
    QTimer::singleShot(0, [&] {
      QPointer<QWidget> dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      auto* properties = dialog ? dialog->findChild<QPushButton*>("properties") : nullptr;
      if (!properties || !properties->isEnabled()) {
        if (dialog) QMetaObject::invokeMethod(dialog, "reject");
        return;
      }
      QTimer::singleShot(0, [&, dialog] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* paper = sheet ? sheet->findChild<QComboBox*>("pageSizeCombo") : nullptr;
        if (paper) {
          sheet->grab();
          for (int i = 1; i <= 3 && i < paper->count(); ++i, ++paperChanges) {
            paper->setCurrentIndex(i);
            sheet->grab();
          }
          QMetaObject::invokeMethod(sheet, "reject");
        }
        QTimer::singleShot(0, [dialog] {
          if (dialog) QMetaObject::invokeMethod(dialog, "reject");
        });
      });
      properties->click();
    });
    consoleLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const bool printed = bool(platform::makeQtPrinting()->openPrinterDialog());
    qInstallMessageHandler(previous);
    QVERIFY(!printed);
    QCOMPARE(paperChanges, 3);
    // The test platform's own note about its windows is no message of the program.
    consoleLines.removeAll("This plugin does not support propagateSizeHints()");
    QCOMPARE(consoleLines, QStringList());
    QCOMPARE(QApplication::font().pixelSize(), platform::kSystemTextPixels);
  }
};

QUORVANE_TEST(PrintDialogTests)
#include "print_dialog_tests.moc"
