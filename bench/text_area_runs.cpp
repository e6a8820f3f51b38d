// What a text area's line breaking costs beside runs without a blank: lines
// break between words while no run is longer than the area's limit
// (TextArea::kLongestRunBetweenWords), and Qt lays out a run wider than a
// line by measuring the rest of the run at every line of it, so a text made
// of runs just below the limit is the dearest text laid out between words.
// For texts of 100,000 and 400,000 characters (ordinary words; runs of one
// character below the limit, in one paragraph and in a paragraph each; runs
// of one above it, broken anywhere), in an area as wide as the terminology
// library's definition (311, the narrowest that shows a stored text) and
// one as wide as the quiz window's question (776):
//   - showing the text (its text given, laid out and painted);
//   - keys typed at the end of a run in the middle of the text, which take
//     it over the limit and back (x, x, Backspace, Backspace): median and
//     slowest;
//   - the area made 10 pixels narrower (all of it laid out again).
// Each figure is the longest time the event loop stood still for the step
// and the events it left (goal: 200 ms up to 100,000 characters, 1 s up to
// 400,000). Run by hand: bench_text_area_runs [length...]
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "BenchSupport.h"
#include "platform/Controls.h"

namespace {

constexpr int kLimit = platform::TextArea::kLongestRunBetweenWords;

// Runs of `run` letters, one blank (or line break) after each, up to the
// length; run 0 gives distinct numbered words.
QString textOf(int length, int run, QChar between) {
  QString text;
  text.reserve(length + run + 16);
  for (int i = 1; text.size() < length; ++i)
    text += (run ? QString(run, QChar('a' + i % 26)) : QStringLiteral("word%1").arg(i)) + between;
  text.truncate(length);
  return text;
}

// The longest time the event loop stood still for the step and for each
// turn of the loop over the events it left (lazy layout, paints) until
// 100 ms pass with no turn taking a millisecond.
double stallOf(const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  step();
  QCoreApplication::processEvents();
  double longest = clock.nsecsElapsed() / 1e6;
  qint64 quietSince = clock.nsecsElapsed();
  while (clock.nsecsElapsed() - quietSince < 100'000'000) {
    const qint64 before = clock.nsecsElapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double turn = (clock.nsecsElapsed() - before) / 1e6;
    longest = std::max(longest, turn);
    if (turn >= 1) quietSince = clock.nsecsElapsed();
  }
  return longest;
}

void key(QWidget* area, int k, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
  QCoreApplication::sendEvent(area, &press);
  QCoreApplication::sendEvent(area, &release);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) lengths.push_back(n);
  if (lengths.empty()) lengths = {100000, 400000};

  struct Kind {
    const char* name;
    int run;
    QChar between;
  };
  const Kind kinds[] = {
      {"words", 0, ' '},
      {"runs below, one paragraph", kLimit - 1, ' '},
      {"runs below, paragraphs", kLimit - 1, '\r'},
      {"runs above (anywhere)", kLimit + 1, ' '},
  };
  std::printf("Longest stall of the event loop, ms (runs below: %d characters, above: %d)\n", kLimit - 1,
              kLimit + 1);
  std::printf("%6s %10s %-27s %9s %11s %12s %8s\n", "width", "characters", "text", "show", "key median",
              "key slowest", "resize");
  for (const int width : {311, 776}) {
    for (const int length : lengths) {
      for (const Kind& kind : kinds) {
        platform::TextArea area;
        area.setReadOnly(false);
        area.resize(width, 320);
        area.show();
        QCoreApplication::processEvents();
        const QString text = textOf(length, kind.run, kind.between);
        const double show = stallOf([&] { area.setText(text); });
        // At the end of the run in the middle of the text.
        QTextCursor at(area.document());
        at.setPosition(int(text.indexOf(kind.between, text.size() / 2)));
        area.setTextCursor(at);
        std::vector<double> keys;
        for (int i = 0; i < 8; ++i) {
          const bool typed = i % 4 < 2;
          keys.push_back(stallOf([&] {
            key(&area, typed ? Qt::Key_X : Qt::Key_Backspace, typed ? QStringLiteral("x") : QString());
          }));
        }
        const double resize = stallOf([&] { area.resize(width - 10, 320); });
        std::printf("%6d %10d %-27s %9.1f %11.1f %12.1f %8.1f\n", width, length, kind.name, show,
                    bench::median(keys), *std::max_element(keys.begin(), keys.end()), resize);
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
