// The table of contents' statistics of the whole bank ("All") against one
// bare aggregate query plus the texts of the wrongly answered questions.
// Run by hand: bench_contents_statistics [N...]
#include <QApplication>

#include "BenchSupport.h"
#include "contents/frmContents.h"
#include "platform/Services.h"

namespace {

// The bare baseline: every count in one aggregate, then the wrong texts.
qint64 bareStatistics(sqlite3* db) {
  qint64 sum = 0;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT count(*), sum(X = 'X'), sum(Remember = 'R'), sum(Remember = 'X') "
                     "FROM Questions",
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW)
    for (int i = 0; i < 4; ++i) sum += sqlite3_column_int64(st, i);
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db, "SELECT Question FROM Questions WHERE X = 'X'", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    sqlite3_column_text(st, 0);
    sum += sqlite3_column_bytes(st, 0);
  }
  sqlite3_finalize(st);
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::install(platform::realServices());
  bench::header("Table of contents \"All\" statistics (median of 5)");
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    frmContents* toc = bench::contentsOn("All");
    sqlite3* db = bench::openBare(home.bankPath());
    bareStatistics(db);
    std::vector<double> program, bare;
    for (int r = 0; r < 5; ++r) {
      program.push_back(bench::msOf([&] { platform::push(toc->cmdGet); }));
      bare.push_back(bench::msOf([&] { bareStatistics(db); }));
    }
    sqlite3_close(db);
    bench::row(n, bench::median(program), bench::median(bare));
    delete toc;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return 0;
}
