#include "start/App.h"

#include <QThread>

#include "platform/AskedOver.h"
#include "platform/Controls.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Quorvane");
  setOrganizationName("Vantrel Software");
  platform::useSystemTextSize();
}

bool App::notify(QObject* receiver, QEvent* event) {
  // The guards, the loops they count and the boxes that report an error
  // belong to the GUI thread, where every handler of the program runs. The
  // toolkit sends events on other threads too, to its own objects there (a
  // picture decoder loaded on a worker reading ahead is handed to the GUI
  // thread by one): those are delivered as the toolkit delivers them, and an
  // exception from one goes back to the code that sent it on that thread.
  if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
  bool result = false;
  platform::guard([&] {
    // The toolkit's frames of the delivery stand between this guard and the
    // handler's own.
    const platform::FreshGuards fresh;
    result = QApplication::notify(receiver, event);
  });
  return result;
}
