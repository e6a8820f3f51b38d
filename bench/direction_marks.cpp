// What reading a text's direction marks costs. A box that cuts a long text
// and a printout that goes on over a page read which isolates, embeddings
// and overrides are still open where they cut (openingMarks, closingMarks);
// every name quoted in a box, a title or a printout is read the same way
// (isolated). For texts of n embeddings and then n pops of an isolate (no
// isolate open, so each pop ends nothing), of n embeddings and then n line
// separators (each line of a quoted name that holds something opens again
// what was open, at most the 125 controls the bidirectional algorithm nests),
// and of 125 overrides and then n line separators, or n lines of one letter
// (a name from a bank another program wrote),
// n = 1,000, 10,000, 50,000 and 100,000 (or the counts given):
//   - the marks open after the text, the marks that close them, and the
//     text quoted in its own isolate: ms, the median of five runs;
//   - a bare copy of the text, ms, and the ratio of each to it;
//   - the length of the quoted text over the text's.
// Each mark should cost the same however many came before it: the ratio
// stays flat as n grows, and the quoted text stays a few times the text.
// Then the question box that asks whether to delete a chapter, shown with
// the chapter's name quoted (125 overrides and then n line separators, and
// 125 overrides and n lines of one letter) and answered as soon as it
// shows, beside the same box for a plain name of the same length: ms, the
// median of three, and the ratio.
// Run by hand: bench_direction_marks [n...]
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "platform/Isolated.h"
#include "platform/Services.h"

namespace {

constexpr int kRuns = 5;

struct Shape {
  const char* name;
  std::function<QString(int)> text;  // the text for n
};

double medianMs(const std::function<void()>& fn, int runs = kRuns) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(bench::msOf(fn));
  return bench::median(times);
}

const QChar kOverride(0x202E), kEmbedding(0x202B), kLineSeparator(QChar::LineSeparator);

// 125 overrides, the most the bidirectional algorithm nests, then n lines.
QString overridesThenLines(int n, const QString& line) {
  QString text = QString(125, kOverride);
  for (int i = 0; i < n; ++i) text += line;
  return text;
}

// The box asked before a chapter is deleted, shown and answered No as soon
// as it shows: ms.
double deleteBoxMs(const QString& name) {
  return medianMs(
      [&] {
        QTimer::singleShot(0, [] {
          if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        platform::dialogs().askYesNo("Do you really want to delete chapter " + platform::isolated(name) +
                                     "? This process will remove not only the chapter, but all the questions "
                                     "associated with this chapter.  This process cannot be undone.");
      },
      3);
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform's word on every box shown says nothing here.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::install(platform::realServices());
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) counts.push_back(n);
  if (counts.empty()) counts = {1000, 10000, 50000, 100000};

  const Shape shapes[] = {
      {"embeddings, then pops of an isolate", [](int n) { return QString(n, kEmbedding) + QString(n, QChar(0x2069)); }},
      {"embeddings, then line separators", [](int n) { return QString(n, kEmbedding) + QString(n, kLineSeparator); }},
      {"125 overrides, then line separators", [](int n) { return overridesThenLines(n, kLineSeparator); }},
      {"125 overrides, then lines of a letter", [](int n) { return overridesThenLines(n, QString("x") + kLineSeparator); }},
  };
  std::printf("%-38s %8s %12s %12s %12s %10s %8s %8s %8s %8s\n", "text", "n", "opening ms", "closing ms",
              "isolated ms", "copy ms", "ratio", "ratio", "ratio", "length");
  for (const Shape& shape : shapes)
    for (const int n : counts) {
      const QString text = shape.text(n);
      qsizetype kept = 0;  // so that no call is left out
      const double opening = medianMs([&] { kept += platform::openingMarks(text).size(); });
      const double closing = medianMs([&] { kept += platform::closingMarks(text).size(); });
      const double isolated = medianMs([&] { kept += platform::isolated(text).size(); });
      const double copy = medianMs([&] { kept += QString(text.constData(), text.size()).size(); });
      const auto ratio = [&](double ms) { return copy > 0 ? ms / copy : 0.0; };
      const double length = double(platform::isolated(text).size()) / double(text.size());
      std::printf("%-38s %8d %12.3f %12.3f %12.3f %10.4f %8.0f %8.0f %8.0f %8.1f\n", shape.name, n, opening,
                  closing, isolated, copy, ratio(opening), ratio(closing), ratio(isolated), length);
      std::fflush(stdout);
      if (kept < 0) return 1;
    }

  std::printf("\n%-38s %8s %12s %12s %8s\n", "delete box, chapter named", "n", "box ms", "plain ms", "ratio");
  for (const Shape& shape : {shapes[2], shapes[3]})
    for (const int n : counts) {
      const QString name = shape.text(n);
      const double box = deleteBoxMs(name);
      const double plain = deleteBoxMs(QString(name.size(), QChar('x')));
      std::printf("%-38s %8d %12.1f %12.1f %8.1f\n", shape.name, n, box, plain, plain > 0 ? box / plain : 0.0);
      std::fflush(stdout);
    }
  return 0;
}
