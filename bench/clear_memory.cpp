// Clearing the question memory from the quiz window (its "Clear Memory"
// button, answered Yes) and from the table of contents (its Reset of the
// statistics, for the whole bank and for one chapter), each against one bare
// UPDATE of the same flags. Run by hand: bench_clear_memory [N...]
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

// The bare statements the clears are measured against.
const char* const kBareBank =
    "UPDATE Questions SET X = '', Remember = 'R' WHERE (X IS NOT '' OR Remember IS NOT 'R')";
const char* const kBareChapter =
    "UPDATE Questions SET X = '', Remember = 'R' WHERE (X IS NOT '' OR Remember IS NOT 'R') "
    "AND UPPER(Chapter) = UPPER('Chapter 1')";

// Median of 5 runs of the program's clear and of the bare statement, each
// on a bank answered anew. When "besides" is given, its time, measured right
// after the clear, is taken off the clear's.
void measure(int n, sqlite3* db, const std::function<void()>& program, const char* bare,
             const std::function<void()>& besides = {}) {
  std::vector<double> ours, baseline;
  for (int r = 0; r < 5; ++r) {
    sqlite3_exec(db, kAnswered, nullptr, nullptr, nullptr);
    ours.push_back(bench::msOf(program) - (besides ? bench::msOf(besides) : 0.0));
    sqlite3_exec(db, kAnswered, nullptr, nullptr, nullptr);
    baseline.push_back(bench::msOf([&] { sqlite3_exec(db, bare, nullptr, nullptr, nullptr); }));
  }
  bench::row(n, bench::median(ours), bench::median(baseline));
}


}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::Services services = platform::realServices();
  services.dialogs = std::make_shared<YesDialogs>();
  platform::install(services);
  const std::vector<int> sizes = bench::sizes(argc, argv);
  struct Case {
    const char* title;
    const char* key;  // the table of contents' selection
    bool fromQuiz;    // the quiz window's button, else the table of contents' Reset
    const char* bare;
    bool withoutRecount;  // the recount of the statistics taken off
  };
  const Case cases[] = {
      {"Clearing the question memory of the whole bank from the quiz window (median of 5)",
       "Chapter 1", true, kBareBank, false},
      {"Reset of the statistics of the whole bank, recount included (median of 5)", "All", false,
       kBareBank, false},
      {"Reset of the statistics of one chapter (1/40 of the bank), recount included (median of 5)",
       "Chapter 1", false, kBareChapter, false},
      {"Reset of the statistics of the whole bank, recount taken off (median of 5)", "All", false,
       kBareBank, true},
      {"Reset of the statistics of one chapter, recount taken off (median of 5)", "Chapter 1", false,
       kBareChapter, true},
  };
  for (const Case& c : cases) {
    bench::header(c.title);
    for (int n : sizes) {
      bench::Home home(n);
      frmContents* toc = bench::contentsOn(c.key);
      sqlite3* db = bench::openBare(home.bankPath());
      if (c.fromQuiz) {
        frmMain* quiz = frmMain::instance();
        measure(n, db, [&] { platform::push(quiz->cmdClearMemory); }, c.bare);
      } else {
        const std::function<void()> recount = [&] { platform::push(toc->cmdGet); };
        measure(n, db, [&] { platform::push(toc->cmdReset); }, c.bare,
                c.withoutRecount ? recount : std::function<void()>());
      }
      sqlite3_close(db);
      delete frmMain::existing();
      delete toc;
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  return 0;
}
