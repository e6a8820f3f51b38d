// One answer committed in the quiz window (on "All") against one bare UPDATE
// with the same journal and sync. Run by hand: bench_answer_commit [N...]
#include <QApplication>

#include "BenchSupport.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

// Times, for each bank size, one answer committed in the quiz window against one bare UPDATE on a
// second connection with full sync. Each of 15 rounds times setting option B, clears it, pushes
// Next and runs the queued events, so that this work falls outside the timing. The bare statement
// then writes B to rowid n - r, a different row each round (n = 2000: rows 2000 down to 1986). The
// medians are printed per size, then both windows are deleted and the deferred deletions
// delivered.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::install(platform::realServices());
  bench::header("One answer committed (median of 15)");
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    frmContents* toc = bench::contentsOn("All");
    frmMain* quiz = frmMain::instance();
    quiz->txtOption->setText("Bypass Answer Button");
    sqlite3* db = bench::openBare(home.bankPath());
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Questions SET Snoop = ? WHERE rowid = ?", -1, &update, nullptr);
    std::vector<double> program, bare;
    for (int r = 0; r < 15; ++r) {
      program.push_back(bench::msOf([&] { quiz->optB->setValue(true); }));
      quiz->optB->setValue(false);
      platform::push(quiz->cmdNext);
      QCoreApplication::processEvents();
      bare.push_back(bench::msOf([&] {
        sqlite3_bind_text(update, 1, "B", 1, SQLITE_STATIC);
        sqlite3_bind_int64(update, 2, n - r);
        sqlite3_step(update);
        sqlite3_reset(update);
      }));
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    bench::row(n, bench::median(program), bench::median(bare));
    delete quiz;
    delete toc;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return 0;
}
