#pragma once
// What the benchmarks share: a bank of a given size built with the
// program's own bank builder in a temporary home folder, the sizes to run,
// timing, the peak resident memory, and one line of results per size.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "contents/frmContents.h"
#include "data/BankBuilder.h"
#include "platform/Services.h"

namespace bench {

// The bank sizes: those given on the command line, else 2,000, 20,000 and
// 100,000 questions.
inline std::vector<int> sizes(int argc, char** argv) {
  std::vector<int> out;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) out.push_back(n);
  if (out.empty()) out = {2000, 20000, 100000};
  return out;
}

// Questions of about the length of real ones, in 40 chapters; a third of
// them answered, one in ten of those wrongly.
inline app::BankContent content(int questions) {
  app::BankContent c;
  for (int i = 1; i <= 40; ++i) c.chapters << QStringLiteral("Chapter %1").arg(i);
  c.questions.reserve(questions);
  for (int i = 0; i < questions; ++i) {
    app::BankQuestion q;
    q.chapter = c.chapters[i % c.chapters.size()];
    q.question = QStringLiteral("Question %1: which of these describes the patient's finding best "
                                "when the scene is safe and the airway is open?").arg(i);
    q.a = QStringLiteral("The first choice of question %1, a plausible answer").arg(i);
    q.b = QStringLiteral("The second choice of question %1, another answer").arg(i);
    q.c = QStringLiteral("The third choice of question %1, a distractor").arg(i);
    q.d = QStringLiteral("All the above.");
    q.answer = QString(QChar('A' + i % 4));
    q.level = i % 3 ? "1" : "2";
    q.notes = QStringLiteral("Notes for question %1: a sentence or two on why the answer is "
                             "right, with the page of the textbook it comes from.").arg(i);
    q.teach = QStringLiteral("Teach text for question %1.").arg(i);
    c.questions << q;
  }
  return c;
}

// A home folder holding Documents/"Vantrel Data"/"QV2D.qdb" with a bank of
// the given size; HOME points at it while it lives.
class Home {
 public:
  explicit Home(int questions) : Home(content(questions)) {}
  explicit Home(const app::BankContent& bank) {
    const QString path = bankPath();
    QString error;
    if (!app::createBank(path, bank, {}, &error)) {
      std::fprintf(stderr, "cannot build the bank: %s\n", qPrintable(error));
      std::exit(1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "UPDATE Questions SET Remember = 'X', Snoop = 'A' WHERE ID % 3 = 0;"
                 "UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X' WHERE ID % 30 = 0;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(".config")));
  }
  QString path() const { return dir_.path(); }
  QString bankPath() const { return dir_.filePath("Documents/Vantrel Data/QV2D.qdb"); }
  double bankMegabytes() const { return QFileInfo(bankPath()).size() / 1048576.0; }

 private:
  QTemporaryDir dir_;
};

// A bare connection to the bank with the program's journal and full sync,
// the baseline the program is measured against.
inline sqlite3* openBare(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  return db;
}

// The table of contents with a chapter key chosen, as the quiz window and
// the statistics read it.
inline frmContents* contentsOn(const QString& key) {
  frmContents* toc = frmContents::instance();
  toc->txtK->setText(key);
  toc->txtChapter->setText(key);
  return toc;
}

inline double msOf(const std::function<void()>& fn) {
  QElapsedTimer t;
  t.start();
  fn();
  return t.nsecsElapsed() / 1e6;
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The process's peak resident set, in MB (VmHWM).
inline double peakResidentMegabytes() {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// Words of four to nine random letters up to the length: none is in the
// word list, so every one of them is misspelled.
inline QString unknownWords(int length, quint32 seed) {
  QRandomGenerator random(seed);
  QString out;
  out.reserve(length + 10);
  while (out.size() < length) {
    if (!out.isEmpty()) out += ' ';
    for (int n = 4 + random.bounded(6); n > 0; --n) out += QChar('a' + random.bounded(26));
  }
  out.truncate(length);
  return out;
}

// The program's own services, with the spell checker's word list read: the
// word list's path, empty when it cannot be read.
inline QString startRealServicesWithSpelling() {
  platform::install(platform::realServices());
  const QString dictionary = platform::child(
      platform::child(platform::files().applicationFolder(), "base dictionary"), "MagicSpeller SCOWL-6 base dict");
  if (!platform::spelling().initialize(dictionary)) return QString();
  platform::spelling().check("word");  // read now, not during the first measure
  return dictionary;
}

// A step's time until the event loop is idle again, and the longest time the
// loop stood still meanwhile (the step's own time counts as one stall):
// work the step leaves for later (a timer, a paint, slices while idle) is
// waited for until 50 ms pass with turns of the loop and nothing to do.
struct Watched {
  double ms = 0;
  double stall = 0;
};
inline Watched watched(const std::function<void()>& step) {
  QElapsedTimer clock;
  qint64 last = 0;
  double longest = 0;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, (now - last) / 1e6);
    last = now;
  });
  ticks.start(0);
  clock.start();
  step();
  longest = std::max(longest, (clock.nsecsElapsed() - last) / 1e6);
  last = clock.nsecsElapsed();
  qint64 idleSince = last;
  while (clock.nsecsElapsed() - idleSince < 50'000'000) {
    const qint64 before = clock.nsecsElapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (clock.nsecsElapsed() - before > 2'000'000) idleSince = clock.nsecsElapsed();
  }
  return {idleSince / 1e6, std::max(longest, (clock.nsecsElapsed() - last) / 1e6)};
}

// A key typed into the widget (pressed and released, as text), and what it
// causes painted.
inline void typeKey(QWidget* widget, QChar c) {
  const int key = c == ' ' ? Qt::Key_Space : c.toUpper().unicode();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
  QCoreApplication::processEvents();
}

inline void header(const char* what, const char* unit = "ms") {
  std::printf("%s\n%10s %14s %14s %8s\n", what, "questions", (QString("program ") + unit).toUtf8().constData(),
              (QString("bare ") + unit).toUtf8().constData(), "ratio");
}

inline void row(int questions, double program, double bare) {
  std::printf("%10d %14.2f %14.2f %8.2f\n", questions, program, bare, bare > 0 ? program / bare : 0.0);
  std::fflush(stdout);
}

}  // namespace bench
