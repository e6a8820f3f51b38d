#include "app/Startup.h"

#include <QApplication>

#include "app/App.h"
#include "app/Pictures.h"
#include "app/frmSplash.h"
#include "contents/MenuBar1.h"
#include "platform/Services.h"

namespace app {

int runProgram(int argc, char** argv) {
  App application(argc, argv);
  application.Constructor();
  platform::install(platform::realServices());
  installPictureLookup();
  // The application menu bar is made before the first window.
  MenuBar1::instance();
  platform::guard([] { frmSplash::instance(); });
  return platform::runEventLoop();
}

}  // namespace app
