// What reading a text's direction marks costs. A box that cuts a long text
// and a printout that goes on over a page read which isolates, embeddings
// and overrides are still open where they cut (openingMarks, closingMarks);
// every name quoted in a box, a title or a printout is read the same way
// (isolated). For texts of n embeddings and then n pops of an isolate (no
// isolate open, so each pop ends nothing), and of n embeddings and then n
// line separators (each line of a quoted name opens again what was open, at
// most the 125 controls the bidirectional algorithm nests),
// n = 1,000, 10,000, 50,000 and 100,000 (or the counts given):
//   - the marks open after the text, the marks that close them, and the
//     text quoted in its own isolate: ms, the median of five runs;
//   - a bare copy of the text, ms, and the ratio of each to it.
// Each mark should cost the same however many came before it: the ratio
// stays flat as n grows.
// Run by hand: bench_direction_marks [n...]
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "platform/Isolated.h"

namespace {

constexpr int kRuns = 5;

struct Shape {
  const char* name;
  QChar then;  // what follows the n embeddings, n times
};

double medianMs(const std::function<void()>& fn) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) times.push_back(bench::msOf(fn));
  return bench::median(times);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) counts.push_back(n);
  if (counts.empty()) counts = {1000, 10000, 50000, 100000};

  const Shape shapes[] = {{"embeddings, then pops of an isolate", QChar(0x2069)},
                          {"embeddings, then line separators", QChar(QChar::LineSeparator)}};
  std::printf("%-38s %8s %12s %12s %12s %10s %8s %8s %8s\n", "text", "n", "opening ms", "closing ms",
              "isolated ms", "copy ms", "ratio", "ratio", "ratio");
  for (const Shape& shape : shapes)
    for (const int n : counts) {
      const QString text = QString(n, QChar(0x202B)) + QString(n, shape.then);
      qsizetype kept = 0;  // so that no call is left out
      const double opening = medianMs([&] { kept += platform::openingMarks(text).size(); });
      const double closing = medianMs([&] { kept += platform::closingMarks(text).size(); });
      const double isolated = medianMs([&] { kept += platform::isolated(text).size(); });
      const double copy = medianMs([&] { kept += QString(text.constData(), text.size()).size(); });
      const auto ratio = [&](double ms) { return copy > 0 ? ms / copy : 0.0; };
      std::printf("%-38s %8d %12.3f %12.3f %12.3f %10.4f %8.0f %8.0f %8.0f\n", shape.name, n, opening, closing,
                  isolated, copy, ratio(opening), ratio(closing), ratio(isolated));
      std::fflush(stdout);
      if (kept < 0) return 1;
    }
  return 0;
}
