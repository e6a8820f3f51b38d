// The quiz window's whole-bank select into a record set against a bare
// sqlite3 loop over the same rows and columns: the first load on a new
// connection, and the loads after it. Run by hand: bench_bank_select [N...]
#include <QCoreApplication>

#include "BenchSupport.h"
#include "data/Database.h"

namespace {

const char* const kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
    "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";

// The same rows read with the C API and nothing else; returns the bytes read
// so that the loop cannot be optimised away.
qint64 bareLoop(sqlite3* db, int* rows) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kWholeBank, -1, &st, nullptr);
  qint64 bytes = 0;
  *rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++*rows;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      sqlite3_column_text(st, i);
      bytes += sqlite3_column_bytes(st, i);
    }
  }
  sqlite3_finalize(st);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<std::pair<int, std::pair<double, double>>> first, later;
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    const QString path = home.bankPath();
    int rows = 0, bareRows = 0;
    // The first load: a new connection and its first select, the file in
    // the page cache for both.
    {
      sqlite3* warm = nullptr;
      sqlite3_open(path.toUtf8().constData(), &warm);
      bareLoop(warm, &bareRows);
      sqlite3_close(warm);
    }
    const double firstSet = bench::msOf([&] {
      auto c = app::Connection::open(path);
      rows = c->select(kWholeBank).recordCount();
    });
    const double firstBare = bench::msOf([&] {
      sqlite3* db = nullptr;
      sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
      bareLoop(db, &bareRows);
      sqlite3_close(db);
    });
    first.push_back({n, {firstSet, firstBare}});

    auto connection = app::Connection::open(path);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::vector<double> set, bare;
    for (int r = 0; r < 11; ++r) {
      set.push_back(bench::msOf([&] { rows = connection->select(kWholeBank).recordCount(); }));
      bare.push_back(bench::msOf([&] { bareLoop(db, &bareRows); }));
    }
    for (double v : set) std::fprintf(stderr, "%.1f ", v);
    std::fprintf(stderr, "\n");
    sqlite3_close(db);
    later.push_back({n, {bench::median(set), bench::median(bare)}});
    if (rows != n || bareRows != n) {
      std::fprintf(stderr, "read %d and %d rows of %d\n", rows, bareRows, n);
      return 1;
    }
  }
  bench::header("Whole-bank select into a record set, first load on a new connection");
  for (auto& [n, t] : first) bench::row(n, t.first, t.second);
  bench::header("Whole-bank select into a record set, later loads (median of 11)");
  for (auto& [n, t] : later) bench::row(n, t.first, t.second);
  return 0;
}
