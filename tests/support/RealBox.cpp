#include "support/RealBox.h"

#include <QAbstractButton>
#include <QApplication>

#include "platform/RealServiceParts.h"
#include "platform/Services.h"

namespace testsupport {

RealBoxAnswered::RealBoxAnswered(QMessageBox::StandardButton answer) {
  platform::Services services = platform::services();
  services.dialogs = platform::makeQtDialogs();
  platform::install(services);
  QObject::connect(&user_, &QTimer::timeout, [this, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isActiveWindow()) return;
    shown << box->text();
    box->button(answer)->click();
  });
  user_.start(50);
}

}  // namespace testsupport
