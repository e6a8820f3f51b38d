// Clearing the question memory of the whole bank from the quiz window (its
// "Clear Memory" button, answered Yes) against one bare UPDATE of the same
// flags. Run by hand: bench_clear_memory [N...]
#include <QApplication>

#include "BenchSupport.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {

// Answers Yes and lets every message pass, so that the clear runs unattended.
class YesDialogs : public platform::Dialogs {
 public:
  void message(const QString&) override {}
  bool askYesNo(const QString&) override { return true; }
  QString openFile(const QString&, const QString&) override { return {}; }
  std::optional<QColor> pickColor(const QColor&, const QString&) override { return {}; }
  QStringList fontFamilies() override { return {}; }
};

const char* const kAnswered =
    "UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID % 3 = 0";

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::Services services = platform::realServices();
  services.dialogs = std::make_shared<YesDialogs>();
  platform::install(services);
  bench::header("Clearing the question memory of the whole bank (median of 5)");
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    frmContents* toc = bench::contentsOn("Chapter 1");
    frmMain* quiz = frmMain::instance();
    sqlite3* db = bench::openBare(home.bankPath());
    std::vector<double> program, bare;
    for (int r = 0; r < 5; ++r) {
      sqlite3_exec(db, kAnswered, nullptr, nullptr, nullptr);
      program.push_back(bench::msOf([&] { platform::push(quiz->cmdClearMemory); }));
      sqlite3_exec(db, kAnswered, nullptr, nullptr, nullptr);
      bare.push_back(bench::msOf([&] {
        sqlite3_exec(db,
                     "UPDATE Questions SET X = '', Remember = 'R' "
                     "WHERE (X IS NOT '' OR Remember IS NOT 'R')",
                     nullptr, nullptr, nullptr);
      }));
    }
    sqlite3_close(db);
    bench::row(n, bench::median(program), bench::median(bare));
    delete quiz;
    delete toc;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return 0;
}
