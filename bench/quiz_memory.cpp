// Peak memory with the quiz window on "All", above a bare Qt window. Each
// measure is a child process (this program again, with "--child program"
// or "--child bare") that prints its peak resident set once its window is
// up. Run by hand: bench_quiz_memory [N...]
#include <QApplication>
#include <QProcess>
#include <QWidget>

#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "platform/Heap.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "start/App.h"

namespace {

int child(int argc, char** argv, bool program) {
  if (!program) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    window.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    std::printf("%.2f\n", bench::peakResidentMegabytes());
    return 0;
  }
  // The program's start, then "All" loaded into the quiz window as the
  // table of contents' "Load All" does.
  platform::prepareStartupHeap();
  App application(argc, argv);
  application.Constructor();
  platform::install(platform::realServices());
  app::installPictureLookup();
  MenuBar1::instance();
  frmContents* toc = frmContents::instance();
  toc->show();
  platform::push(toc->cmdLoadAll);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  if (!frmMain::existing() || frmMain::existing()->rs.recordCount() == 0) return 1;
  std::printf("%.2f\n", bench::peakResidentMegabytes());
  std::fflush(stdout);
  std::_Exit(0);
}

double childPeak(const QString& self, const QString& mode) {
  QProcess p;
  p.start(self, {"--child", mode});
  p.waitForFinished(120000);
  return p.readAllStandardOutput().trimmed().toDouble();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 2 && QByteArray(argv[1]) == "--child") return child(argc, argv, QByteArray(argv[2]) == "program");
  QCoreApplication application(argc, argv);
  const QString self = QCoreApplication::applicationFilePath();
  std::printf("Peak memory with the quiz window on \"All\" (MB of peak resident set)\n");
  std::printf("%10s %10s %12s %10s %12s %16s\n", "questions", "bank MB", "program", "bare",
              "above bare", "above per bank MB");
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    const double program = childPeak(self, "program");
    const double bare = childPeak(self, "bare");
    const double mb = home.bankMegabytes();
    std::printf("%10d %10.2f %12.2f %10.2f %12.2f %16.2f\n", n, mb, program, bare, program - bare,
                (program - bare) / mb);
    std::fflush(stdout);
  }
  return 0;
}
