// Process start to the table of contents shown against a bare Qt program
// showing one window. Each start is a child process: this program again
// with "--child", or bench_bare_window beside it (Qt Widgets alone); the
// time runs from starting it to the line it prints when its window has been
// painted.
// Run by hand: bench_startup [N...]
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>

#include "BenchSupport.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "start/Startup.h"
#include "start/frmSplash.h"

namespace {

// Says "shown" on the first paint inside the watched window, then ends.
class ShownWatch : public QObject {
 public:
  QWidget* window = nullptr;
  const QElapsedTimer* sinceMain = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Paint && window && w && w->window() == window) {
      if (qEnvironmentVariableIsSet("BENCH_STAGES"))
        std::fprintf(stderr, "%8.1f ms  shown\n", sinceMain->nsecsElapsed() / 1e6);
      std::printf("shown\n");
      std::fflush(stdout);
      std::_Exit(0);
    }
    return QObject::eventFilter(o, e);
  }
};

int child(int argc, char** argv) {
  ShownWatch watch;
  // The program's own start, with "Launch Program" pressed as soon as the
  // splash window is there.
  QElapsedTimer t;
  t.start();
  watch.sinceMain = &t;
  return app::runProgram(argc, argv, [&] {
    if (qEnvironmentVariableIsSet("BENCH_STAGES"))
      std::fprintf(stderr, "%8.1f ms  splash\n", t.nsecsElapsed() / 1e6);
    platform::push(frmSplash::instance()->cmdLaunch);
    watch.window = frmContents::existing();
    qApp->installEventFilter(&watch);
  });
}

double timeChild(const QString& program, const QStringList& arguments) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(program, arguments);
  if (!p.waitForReadyRead(60000)) return -1;
  const double ms = t.nsecsElapsed() / 1e6;
  p.waitForFinished(10000);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && QByteArray(argv[1]) == "--child") return child(argc, argv);
  QCoreApplication application(argc, argv);
  const QString self = QCoreApplication::applicationFilePath();
  const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath("bench_bare_window");
  bench::header("Process start to the table of contents shown (median of 9)");
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    timeChild(self, {"--child"});  // warms the page cache
    timeChild(bare, {});
    std::vector<double> program, bareWindow;
    for (int r = 0; r < 9; ++r) {
      program.push_back(timeChild(self, {"--child"}));
      bareWindow.push_back(timeChild(bare, {}));
    }
    bench::row(n, bench::median(program), bench::median(bareWindow));
  }
  return 0;
}
