#pragma once
#include <QApplication>

// The application object. Its notify() is the exception guard for every
// event of the GUI thread: an exception escaping a handler is reported in a
// message box instead of ending the program. Events on other threads pass
// through it unguarded.
class App : public QApplication {
  Q_OBJECT
 public:
  App(int& argc, char** argv);
  virtual void Constructor() {}
  bool notify(QObject* receiver, QEvent* event) override;
};
