// What a text area's line breaking costs beside runs with no place to break
// a line: lines break between words while the runs cost no more than the
// area's limit together (TextArea::kWordWrapCostLimit, the sum of the
// squares of the runs longer than a word), and Qt lays out a run wider than
// a line by measuring the rest of the run at every line of it, so a text
// whose runs come to the limit is the dearest text laid out between words.
// For texts of 100,000 and 400,000 characters, in one paragraph (ordinary
// words; runs of the longest length that counts for nothing; runs of 2,001,
// a long link's length; words with runs of 10,000 as many as the limit
// holds, and with one character more, broken anywhere; Thai, which Qt
// breaks between the words its dictionary finds, written with a blank
// between phrases and without any, beside a bare QTextEdit given the same
// text), in an area as wide as the terminology library's definition (311,
// the narrowest that shows a stored text) and one as wide as the quiz
// window's question (776):
//   - showing the text (its text given, laid out and painted), and how its
//     lines then break;
//   - keys typed at the end of the run in the middle of the text (x, x,
//     Backspace, Backspace; a text at the limit goes over it and back):
//     median and slowest;
//   - those keys undone (Ctrl+Z until nothing is left to undo): slowest;
//   - the area made 10 pixels narrower (all of it laid out again).
// Each figure is the longest time the event loop stood still for the step
// and the events it left (goal: 200 ms up to 100,000 characters, 1 s up to
// 400,000; where the bare QTextEdit takes longer, 1.3 times its time).
// Run by hand: bench_text_area_runs [length...]
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "BenchSupport.h"
#include "platform/Controls.h"

namespace {

constexpr qint64 kLimit = platform::TextArea::kWordWrapCostLimit;
constexpr int kLinkRun = 2001, kLongRun = 10000;
// As many runs of kLongRun as the limit holds.
constexpr int kLongRuns = int(kLimit / (qint64(kLongRun) * kLongRun));

// Runs of `run` letters, a blank after each, up to the length; run 0 gives
// distinct numbered words.
QString textOf(int length, int run) {
  QString text;
  text.reserve(length + run + 16);
  for (int i = 1; text.size() < length; ++i)
    text += (run ? QString(run, QChar('a' + i % 26)) : QStringLiteral("word%1").arg(i)) + ' ';
  text.truncate(length);
  return text;
}

// Words of the length, with kLongRuns runs of kLongRun spread among them,
// the last one `more` characters longer.
QString wordsWithLongRuns(int length, int more) {
  QString text = textOf(length, 0);
  for (int i = kLongRuns; i >= 1; --i) {
    const qsizetype at = text.indexOf(' ', text.size() * i / (kLongRuns + 1)) + 1;
    text.insert(at, QString(kLongRun + (i == kLongRuns ? more : 0), QChar('a' + i)) + ' ');
  }
  return text;
}

// Thai phrases (the language of Thailand is the official language; the
// students read every day to prepare for the exam; each question has four
// answers to choose from; the teacher explains the lesson in detail;
// practising exams helps to remember the content better), each followed by
// `between`, up to the length.
QString thaiOf(int length, const QString& between) {
  static const QStringList phrases = {
      QStringLiteral("ภาษาไทยเป็นภาษาราชการของประเทศไทย"),
      QStringLiteral("นักเรียนอ่านหนังสือทุกวันเพื่อเตรียมตัวสอบ"),
      QStringLiteral("คำถามแต่ละข้อมีคำตอบให้เลือกสี่ข้อ"),
      QStringLiteral("ครูอธิบายบทเรียนอย่างละเอียด"),
      QStringLiteral("การฝึกทำข้อสอบช่วยให้จำเนื้อหาได้ดีขึ้น"),
  };
  QString text;
  text.reserve(length + 64);
  for (int i = 0; text.size() < length; ++i) text += phrases[i % phrases.size()] + between;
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

void key(QWidget* area, int k, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
  QCoreApplication::sendEvent(area, &press);
  QCoreApplication::sendEvent(area, &release);
}

struct Figures {
  double show = 0;
  bool anywhere = false;
  double keyMedian = 0, keySlowest = 0, undo = 0, resize = 0;
};

// The steps on an area of the width, its text given by `give`.
Figures figuresOf(QTextEdit& area, int width, const QString& text, const std::function<void()>& give) {
  Figures f;
  area.setReadOnly(false);
  area.resize(width, 320);
  area.show();
  QCoreApplication::processEvents();
  f.show = stallOf(give);
  f.anywhere = area.wordWrapMode() == QTextOption::WrapAnywhere;
  // At the end of the run in the middle of the text (a text without a
  // blank: in its middle).
  QTextCursor at(area.document());
  const qsizetype blank = text.indexOf(' ', text.size() / 2);
  at.setPosition(int(blank < 0 ? text.size() / 2 : blank));
  area.setTextCursor(at);
  std::vector<double> keys;
  for (int i = 0; i < 8; ++i) {
    const bool typed = i % 4 < 2;
    keys.push_back(stallOf([&] {
      key(&area, typed ? Qt::Key_X : Qt::Key_Backspace, typed ? QStringLiteral("x") : QString());
    }));
  }
  f.keyMedian = bench::median(keys);
  f.keySlowest = *std::max_element(keys.begin(), keys.end());
  while (area.document()->isUndoAvailable())
    f.undo = std::max(f.undo, stallOf([&] { key(&area, Qt::Key_Z, QString(), Qt::ControlModifier); }));
  f.resize = stallOf([&] { area.resize(width - 10, 320); });
  return f;
}

void print(int width, int length, const QString& name, const Figures& f) {
  std::printf("%6d %10d %-24s %9.1f %-9s %11.1f %12.1f %8.1f %8.1f\n", width, length, qPrintable(name), f.show,
              f.anywhere ? "anywhere" : "words", f.keyMedian, f.keySlowest, f.undo, f.resize);
  std::fflush(stdout);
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
    QString name;
    std::function<QString(int)> text;
    bool bare = false;  // also shown in a bare QTextEdit
  };
  const Kind kinds[] = {
      {"words", [](int n) { return textOf(n, 0); }},
      {QStringLiteral("runs of %1").arg(platform::WordWrapCost::kWordLength),
       [](int n) { return textOf(n, int(platform::WordWrapCost::kWordLength)); }},
      {QStringLiteral("runs of %1").arg(kLinkRun), [](int n) { return textOf(n, kLinkRun); }},
      {QStringLiteral("words, %1 runs of %2").arg(kLongRuns).arg(kLongRun),
       [](int n) { return wordsWithLongRuns(n, 0); }},
      {QStringLiteral("words, one letter more"), [](int n) { return wordsWithLongRuns(n, 1); }},
      {QStringLiteral("Thai phrases"), [](int n) { return thaiOf(n, QStringLiteral(" ")); }, true},
      {QStringLiteral("Thai without a blank"), [](int n) { return thaiOf(n, QString()); }, true},
  };
  {  // The first area shown loads the fonts: once, before the figures.
    platform::TextArea first;
    first.show();
    first.setText(textOf(1000, 0));
    stallOf([] {});
  }
  std::printf("Longest stall of the event loop, ms (a run counts as the square of its length when it is\n"
              "longer than %lld characters; lines break between words up to %lld in all)\n",
              qint64(platform::WordWrapCost::kWordLength), kLimit);
  std::printf("%6s %10s %-24s %9s %-9s %11s %12s %8s %8s\n", "width", "characters", "text", "show", "breaks",
              "key median", "key slowest", "undo", "resize");
  for (const int width : {311, 776}) {
    for (const int length : lengths) {
      for (const Kind& kind : kinds) {
        const QString text = kind.text(length);
        {
          platform::TextArea area;
          print(width, length, kind.name, figuresOf(area, width, text, [&] { area.setText(text); }));
        }
        if (kind.bare) {
          QTextEdit bare;
          print(width, length, QStringLiteral("  bare QTextEdit"),
                figuresOf(bare, width, text, [&] { bare.setPlainText(text); }));
        }
      }
    }
  }
  return 0;
}
