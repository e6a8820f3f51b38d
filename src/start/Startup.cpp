#include "start/Startup.h"

#include <QApplication>

#include "contents/MenuBar1.h"
#include "contents/Skins.h"
#include "data/Database.h"
#include "platform/Heap.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "start/App.h"
#include "start/frmSplash.h"

namespace app {

namespace {

void startProgram() {
  platform::install(platform::realServices());
  platform::watchForLostFocus();
  installPictureLookup();
  // The splash picture and the table of contents' backdrop (the bank's skin,
  // looked up on the worker too) are decoded on worker threads while the
  // first windows are made.
  readAhead({QStringLiteral("QV2Zarvex")});
  readAhead([bank = questionDatabasePath()] { return contents::openingBackdrop(bank); });
  // The application menu bar is made before the first window.
  MenuBar1::instance();
  platform::guard([] { frmSplash::instance(); });
}

}  // namespace

int runProgram(int argc, char** argv, const std::function<void()>& started) {
  platform::prepareStartupHeap();
  App application(argc, argv);
  application.Constructor();
  startProgram();
  if (started) started();
  return platform::runEventLoop();
}

}  // namespace app
