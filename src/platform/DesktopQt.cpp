// The user's browser and the system clipboard.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

class QtBrowser : public Browser {
 public:
  void open(const QString& address) override {
    // fromUserInput turns a bare host name or a local path into a full URL before the desktop
    // opens it.
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
  }
};

class QtClipboard : public Clipboard {
 public:
  // Both methods use the application's single clipboard, so a QGuiApplication must exist before
  // either is called.
  QString text() override { return QGuiApplication::clipboard()->text(); }
  void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

}  // namespace

std::shared_ptr<Browser> makeQtBrowser() { return std::make_shared<QtBrowser>(); }
std::shared_ptr<Clipboard> makeQtClipboard() { return std::make_shared<QtClipboard>(); }

}  // namespace platform
