#include "start/App.h"

#include "platform/Controls.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Quorvane");
  setOrganizationName("Vantrel Software");
  platform::useSystemTextSize();
}

bool App::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  platform::guard([&] { result = QApplication::notify(receiver, event); });
  return result;
}
