/*
 * Installs the Qt dialogs and the X11 keyboard, watches for a lost focus window, and plays the
 * user: a 50 ms timer, and in atOnce mode each focus window change too, runs a check that clicks
 * the given button on the active modal box once it is the active window.
 */
#include "support/RealBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>

#include "platform/RealServiceParts.h"
#include "platform/Services.h"

namespace testsupport {

RealBoxAnswered::RealBoxAnswered(QMessageBox::StandardButton answer, Answering when) : bounded_(answer) {
  platform::Services services = platform::services();
  services.dialogs = platform::makeQtDialogs();
  services.keyboard = platform::makeX11Keyboard();
  platform::install(services);
  platform::watchForLostFocus();
  const auto answerTheBox = [this, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isActiveWindow()) return;
    shown << box->text();
    if (answering) answering();
    box->button(answer)->click();
    if (answered) answered();
  };
  QObject::connect(&user_, &QTimer::timeout, answerTheBox);
  if (when == Answering::atOnce)
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &user_,
                     [this, answerTheBox](QWindow*) { QTimer::singleShot(0, &user_, answerTheBox); });
  user_.start(50);
}

}  // namespace testsupport
