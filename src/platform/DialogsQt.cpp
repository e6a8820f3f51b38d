// The standard dialogs, shown modally over the active window.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

// Stored texts keep carriage returns; Qt's boxes want "\n".
QString forDisplay(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

class QtDialogs : public Dialogs {
 public:
  void message(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), forDisplay(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  bool askYesNo(const QString& text) override {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), forDisplay(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }

  QString openFile(const QString& title, const QString& filter) override {
    return openFile(title, filter, QString());
  }
  QString openFile(const QString& title, const QString& filter, const QString& folder) override {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
  }

  std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override {
    QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), prompt);
    if (!c.isValid()) return std::nullopt;
    return c;
  }

  QStringList fontFamilies() override {
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    return families;
  }
};

}  // namespace

std::shared_ptr<Dialogs> makeQtDialogs() { return std::make_shared<QtDialogs>(); }

}  // namespace platform
