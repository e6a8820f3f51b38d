// The bare baseline of the start-up benchmark: a Qt program, linked with Qt
// Widgets alone, showing one window; it prints "shown" at the window's first
// paint and ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {
class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    std::printf("shown\n");
    std::fflush(stdout);
    std::_Exit(0);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Window window;
  window.resize(1000, 700);
  window.show();
  return application.exec();
}
