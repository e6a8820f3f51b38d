// The chapter review reader on a whole bank, against the program's own
// whole-bank select (the work the quiz window does before the reader can
// start): the reader's first screen, the whole text built, the longest time
// the event loop stood still, the speech queued, and the peak memory above
// the quiz window's against the text's own size; the misspelled words on
// screen are marked as the program marks them. Then one long printed item
// broken into pages, at growing lengths, against one measure of its text.
// Last, the reader on one very long question: 400,000 characters of words
// and 200,000 characters without a blank, the time to open and the longest
// stall of the event loop while it opens, while the user scrolls it and
// when the window's width changes.
// Each bank size and each long question runs in a child process (this
// program again, with "--child" or "--item"), so that every peak is its own.
// Run by hand: bench_review_reader [N...]
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "data/Database.h"
#include "platform/Heap.h"
#include "platform/PainterSurface.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "printing/PageFrame.h"
#include "quiz/layout/frmMain.h"
#include "review/ReviewPrintout.h"
#include "review/frmRead.h"
#include "start/App.h"

namespace {

// Speech that never speaks: every text said waits, so the count of texts
// said is what the reader queued ahead of a voice that has not moved on.
class WaitingSpeech : public platform::Speech {
 public:
  void say(const QString& text, bool interrupt) override {
    if (interrupt) waiting_ = 0;
    if (!text.trimmed().isEmpty()) ++waiting_, ++said;
  }
  int waiting() const override { return waiting_; }
  int said = 0;

 private:
  int waiting_ = 0;
};

// Tells whether a widget was painted since it was watched.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
  bool painted = false;
};

// The longest time between two turns of the event loop while fn's work goes
// on: fn starts it (its own time counts as a stall), done tells when it ends.
struct Stalls {
  double longest = 0;
  double total = 0;
};
Stalls runWatched(const std::function<void()>& fn, const std::function<bool()>& done) {
  Stalls s;
  QElapsedTimer clock;
  clock.start();
  fn();
  s.longest = clock.nsecsElapsed() / 1e6;
  qint64 last = clock.nsecsElapsed();
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const qint64 now = clock.nsecsElapsed();
    s.longest = std::max(s.longest, (now - last) / 1e6);
    last = now;
  }
  s.total = clock.nsecsElapsed() / 1e6;
  return s;
}

// The program's own services, with speech that never speaks, as a child
// starts them.
void startServices(const std::shared_ptr<WaitingSpeech>& speech) {
  platform::Services services = platform::realServices();
  services.speech = speech;
  platform::install(services);
  // The spell checker as the splash window readies it, its word list loaded
  // (the program reads it while the table of contents waits for the user),
  // so that the reader marks the words on screen as it does for the user.
  platform::spelling().initialize(platform::child(
      platform::child(platform::files().applicationFolder(), "base dictionary"), "MagicSpeller SCOWL-6 base dict"));
  if (!platform::spelling().isReady()) std::fprintf(stderr, "no word list: nothing marked\n");
  app::installPictureLookup();
  MenuBar1::instance();
}

// The reader as "Review Chapter" opens it: the time until its first screen
// is painted (once the text area has been painted) and until its text is
// whole, and the stalls of the event loop meanwhile.
struct Opening {
  frmRead* reader = nullptr;
  Stalls stalls;
  double firstScreen = 0;
  double whole = 0;
};
Opening openReader() {
  Opening o;
  QElapsedTimer clock;
  std::unique_ptr<PaintWatch> text;
  o.stalls = runWatched(
      [&] {
        clock.start();
        o.reader = frmRead::instance();
        text = std::make_unique<PaintWatch>(o.reader->txtRead);
        o.reader->show();
      },
      [&] {
        if (text->painted && o.firstScreen == 0) o.firstScreen = clock.nsecsElapsed() / 1e6;
        return o.firstScreen > 0 && !o.reader->building();
      });
  o.whole = clock.nsecsElapsed() / 1e6;
  return o;
}

int child(int argc, char** argv) {
  platform::prepareStartupHeap();
  App application(argc, argv);
  application.Constructor();
  auto speech = std::make_shared<WaitingSpeech>();
  startServices(speech);

  // The select the goals are measured against: the whole bank into a record
  // set on a connection that has run it before (median of 5).
  double select = 0;
  {
    const QString path = QDir::home().filePath("Documents/Vantrel Data/QV2D.qdb");
    auto c = app::Connection::open(path);
    std::vector<double> times;
    for (int i = 0; i < 6; ++i) times.push_back(bench::msOf([&] { c->select("SELECT * FROM Questions"); }));
    times.erase(times.begin());
    select = bench::median(times);
  }

  // The quiz window on "All", as the table of contents' "Load All" opens it.
  frmContents* toc = bench::contentsOn("All");
  toc->show();
  frmMain* quiz = frmMain::instance();
  quiz->show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const double quizPeak = bench::peakResidentMegabytes();

  // The reader as "Review Chapter" opens it: first screen, then the whole
  // text; then "Show Me All Answers", the longest text, spoken; then Exit.
  // Three rounds, the times their medians (as the select's is), the stalls
  // the longest of all, the memory that of the first round.
  std::vector<double> firstScreens, openingWholes, showAllWholes;
  Stalls opening, showAll;
  qsizetype numberedChars = 0, showAllChars = 0;
  double above = 0;
  for (int round = 0; round < 3; ++round) {
    speech->said = 0;
    const Opening opened = openReader();
    frmRead* reader = opened.reader;
    QElapsedTimer clock;
    openingWholes.push_back(opened.whole);
    firstScreens.push_back(opened.firstScreen);
    numberedChars = reader->txtRead->size();

    const Stalls shown = runWatched(
        [&] {
          clock.start();
          platform::push(reader->PushButton1);
        },
        [&] { return !reader->building(); });
    showAllWholes.push_back(clock.nsecsElapsed() / 1e6);
    showAllChars = reader->txtRead->size();
    if (round == 0) above = bench::peakResidentMegabytes() - quizPeak;
    opening.longest = std::max(opening.longest, opened.stalls.longest);
    showAll.longest = std::max(showAll.longest, shown.longest);

    // Exit, and the closed reader and its text freed before the next round.
    QPointer<frmRead> closing = reader;
    platform::push(reader->cmdExit);
    while (frmRead::existing()) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; closing && i < 100; ++i) QCoreApplication::processEvents();
  }
  // The rounds one by one (the first pays for the first window of its kind).
  for (size_t i = 0; i < firstScreens.size(); ++i)
    std::fprintf(stderr, "round %zu: first screen %.1f, numbered %.1f, show all %.1f ms\n", i + 1, firstScreens[i],
                 openingWholes[i], showAllWholes[i]);
  const double firstScreen = bench::median(firstScreens);
  const double openingWhole = bench::median(openingWholes);
  const double showAllWhole = bench::median(showAllWholes);
  const double textMb = showAllChars * 2 / 1048576.0;

  std::printf("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %d %lld %lld %.2f %.2f\n", select, firstScreen, openingWhole,
              opening.longest, showAllWhole, showAll.longest, 0.0, speech->said, (long long)numberedChars,
              (long long)showAllChars, textMb, above);
  std::fflush(stdout);
  std::_Exit(0);
}

// The question of one long item: words, a few of them misspelled, or one
// run of letters without a blank.
QString longQuestion(int length, bool blanks) {
  static const QStringList words = QStringLiteral(
      "the patient airway is open and the scene is safe check pulse breathing hert rate before moving on")
                                       .split(' ');
  QString q;
  q.reserve(length + 16);
  for (int i = 0; q.size() < length; ++i) {
    q += words[i % words.size()];
    if (blanks) q += QLatin1Char(' ');
  }
  q.truncate(length);
  return q;
}

// The reader opened on the one long question of the bank in HOME: the time
// until its text is built and painted, the longest stall of the event loop
// while it opens, and the longest a key, the wheel or the scroll bar keeps
// the event loop with the text repainted after it. Opening shows the quiz
// window's first question again; the time the quiz window takes to show the
// question is given apart.
int itemChild(int argc, char** argv) {
  App application(argc, argv);
  application.Constructor();
  startServices(std::make_shared<WaitingSpeech>());
  frmContents* toc = bench::contentsOn("Long");
  toc->show();
  frmMain* quiz = frmMain::instance();
  quiz->show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const double display = bench::msOf([&] {
    quiz->UpdateDisplay();
    QCoreApplication::processEvents();
  });

  const Opening opening = openReader();
  platform::LongTextArea* text = opening.reader->txtRead;
  text->setFocus();
  const auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, m);
    QCoreApplication::sendEvent(text, &press);
  };
  std::vector<std::function<void()>> moves;
  moves.push_back([&] { key(Qt::Key_End, Qt::ControlModifier); });
  for (int i = 0; i < 5; ++i) moves.push_back([&] { key(Qt::Key_PageUp); });
  for (int i = 0; i < 5; ++i) moves.push_back([&] { key(Qt::Key_Down); });
  moves.push_back([&] { key(Qt::Key_Home, Qt::ControlModifier); });
  for (int i = 0; i < 5; ++i) moves.push_back([&] { key(Qt::Key_PageDown); });
  const auto wheel = [&](int angle) {
    QWheelEvent turn(QPointF(50, 50), QPointF(50, 50), {}, QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(text, &turn);
  };
  moves.push_back([&] { wheel(-360); });
  // A touchpad's parts of a notch.
  for (int i = 0; i < 4; ++i) moves.push_back([&] { wheel(-30); });
  QScrollBar* bar = text->findChild<QScrollBar*>();
  // The bar's handle dragged: to the middle, a step further, to the end.
  const auto drag = [&](int to) {
    bar->setSliderDown(true);
    bar->setSliderPosition(to);
    bar->setSliderDown(false);
  };
  moves.push_back([&] { drag(bar->maximum() / 2); });
  moves.push_back([&] { drag(bar->sliderPosition() + std::max(1, bar->maximum() / 25)); });
  moves.push_back([&] { bar->setValue(bar->maximum()); });
  moves.push_back([&] { key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier); });
  double scrolling = 0;
  for (const auto& move : moves) {
    const double ms = bench::msOf([&] {
      move();
      text->repaint();
    });
    scrolling = std::max(scrolling, ms);
    QCoreApplication::processEvents();
  }
  // The window made narrower and wide again, half-way down the question.
  drag(bar->maximum() / 2);
  double resizing = 0;
  for (const int change : {-40, 40}) {
    const double ms = bench::msOf([&] {
      opening.reader->resize(opening.reader->width() + change, opening.reader->height());
      text->repaint();
    });
    resizing = std::max(resizing, ms);
    QCoreApplication::processEvents();
  }
  std::printf("%.2f %.2f %.2f %.2f %.2f %lld\n", opening.whole, opening.stalls.longest, scrolling, display,
              resizing, (long long)text->size());
  std::fflush(stdout);
  std::_Exit(0);
}

// One question of the given length printed as the review prints it, into a
// PDF file; against one measure of the whole question.
std::pair<double, double> pagingTimes(int length) {
  QString question;
  for (int i = 0; question.size() < length; ++i) question += QStringLiteral("word%1 ").arg(i % 1000);
  question.truncate(length);
  QTemporaryDir dir;
  platform::PdfSurface surface(dir.filePath("item.pdf"));
  printing::PageFrame page(surface, {"Review", "Helvetica", 10});
  page.firstPage();
  page.useBodySize();
  const double program = bench::msOf([&] {
    review::printItem(page, {{"1) " + question, 1}, {"B) the second choice", 2}, {"Notes) ", 1}});
  });
  const double once = bench::msOf([&] { surface.stringHeight(question, printing::kBodyWrap); });
  surface.finish();
  return {program, once};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && QByteArray(argv[1]) == "--child") return child(argc, argv);
  if (argc > 1 && QByteArray(argv[1]) == "--item") return itemChild(argc, argv);
  QApplication application(argc, argv);
  const QString self = QCoreApplication::applicationFilePath();
  std::vector<QByteArray> lines;
  std::vector<int> sizes;
  for (int n : bench::sizes(argc, argv)) {
    bench::Home home(n);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, {"--child"});
    p.waitForFinished(600000);
    lines.push_back(p.readAllStandardOutput().trimmed());
    sizes.push_back(n);
  }
  std::printf("Chapter review reader on the whole bank, against the whole-bank select\n");
  std::printf("%10s %9s | %11s %6s | %11s %6s | %10s | %11s %6s | %10s | %6s | %8s %9s %6s\n", "questions",
              "select", "first scr.", "ratio", "numbered", "ratio", "stall", "show all", "ratio", "stall",
              "spoken", "text MB", "above MB", "ratio");
  for (size_t i = 0; i < lines.size(); ++i) {
    const QList<QByteArray> f = lines[i].split(' ');
    if (f.size() < 12) {
      std::printf("%10d  (no result: %s)\n", sizes[i], lines[i].constData());
      continue;
    }
    auto v = [&](int k) { return f[k].toDouble(); };
    std::printf("%10d %9.1f | %11.1f %6.2f | %11.1f %6.2f | %10.1f | %11.1f %6.2f | %10.1f | %6d | %8.1f %9.1f %6.2f\n",
                sizes[i], v(0), v(1), v(1) / v(0), v(2), v(2) / v(0), v(3), v(4), v(4) / v(0), v(5), f[7].toInt(),
                v(10), v(11), v(11) / v(10));
  }
  std::printf("(ms; stall: the longest time the event loop stood still; spoken: texts queued for a voice that\n"
              " has not moved on; above MB: peak resident set above the quiz window's, against the show-all\n"
              " text's own size)\n\n");

  bench::header("One long printed item broken into pages, against one measure of its text");
  for (int length : {25000, 50000, 100000, 200000}) {
    const auto [program, once] = pagingTimes(length);
    bench::row(length, program, once);
  }
  std::printf("(questions column: characters of the item)\n\n");

  std::printf("The reader on one long question\n%-34s %10s %10s %10s %10s %12s\n", "question", "open ms",
              "stall ms", "scroll ms", "resize ms", "quiz shows");
  for (const auto& [length, blanks] : {std::pair{400000, true}, std::pair{200000, false}}) {
    app::BankContent bank;
    bank.chapters = {"Long"};
    app::BankQuestion q;
    q.chapter = "Long";
    q.question = longQuestion(length, blanks);
    q.a = "The first choice";
    q.b = "The second choice";
    q.answer = "B";
    bank.questions << q;
    bench::Home home(bank);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(self, {"--item"});
    p.waitForFinished(600000);
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    const QString name = QStringLiteral("%1 characters %2").arg(length).arg(blanks ? "of words" : "without a blank");
    if (f.size() < 5) {
      std::printf("%-34s (no result)\n", qPrintable(name));
      continue;
    }
    std::printf("%-34s %10.1f %10.1f %10.1f %10.1f %12.1f\n", qPrintable(name), f[0].toDouble(), f[1].toDouble(),
                f[2].toDouble(), f[4].toDouble(), f[3].toDouble());
    std::fflush(stdout);
  }
  std::printf("(open: the reader opened until its text is built and painted; stall: the longest time the event\n"
              " loop stood still while it opened; scroll: the longest a key, the wheel (a notch or a part of one)\n"
              " or the scroll bar (set, or its handle dragged) took, with the text repainted; resize: the window\n"
              " made narrower or wider half-way down the question, repainted; quiz shows: the quiz window showing the question once, as the opening\n"
              " has it do, a part of open)\n");
  return 0;
}
