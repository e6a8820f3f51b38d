#include "start/App.h"

#include "platform/AskedOver.h"
#include "platform/Controls.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Quorvane");
  setOrganizationName("Vantrel Software");
  platform::useSystemTextSize();
}

bool App::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  platform::guard([&] {
    // The toolkit's frames of the delivery stand between this guard and the
    // handler's own.
    const platform::FreshGuards fresh;
    result = QApplication::notify(receiver, event);
  });
  return result;
}
