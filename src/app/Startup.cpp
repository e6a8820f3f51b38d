#include "app/Startup.h"

#include <QApplication>

#include "app/App.h"
#include "app/Pictures.h"
#include "app/frmSplash.h"
#include "contents/MenuBar1.h"
#include "contents/Skins.h"
#include "platform/Services.h"

namespace app {

void startProgram() {
  platform::install(platform::realServices());
  installPictureLookup();
  // The splash picture and the table of contents' backdrop are decoded on
  // worker threads while the first windows are made.
  readAhead({QStringLiteral("QV2Zarvex"), contents::openingBackdrop()});
  // The application menu bar is made before the first window.
  MenuBar1::instance();
  platform::guard([] { frmSplash::instance(); });
}

int runProgram(int argc, char** argv) {
  App application(argc, argv);
  application.Constructor();
  startProgram();
  return platform::runEventLoop();
}

}  // namespace app
