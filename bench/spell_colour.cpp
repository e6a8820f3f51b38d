// Misspelled words coloured red in a long text whose every word is unknown to
// the dictionary (letters only, so each is checked), with the program's
// Hunspell word list, at 20,000, 100,000 and 400,000 characters:
//   - the terminology library: a term chosen in the list (its definition shown
//     and coloured) and one key typed at the end of the definition (the key
//     released colours it again);
//   - the quiz window: the question shown (its text, then the typeface, size
//     and colour over it), a click into it (its focus colours it) and one key
//     typed at its end while it is coloured.
// Each step: the time until the event loop is idle again (the step and the
// paint it causes), and the longest time the event loop stood still
// meanwhile, against the longest stall allowed (200 ms up to 100,000
// characters, 1 s up to 400,000). Every text is new to the spelling checker
// when it is shown first. Run by hand:
// bench_spell_colour [characters ...]
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "BenchSupport.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "terms/frmTerms.h"

namespace {

QString chapterOf(int length) { return QStringLiteral("Long %1").arg(length); }

app::BankContent bankOf(const std::vector<int>& lengths) {
  app::BankContent c = bench::content(40);
  quint32 seed = 1;
  for (int length : lengths) {
    c.chapters << chapterOf(length);
    app::BankQuestion q;
    q.chapter = chapterOf(length);
    q.question = bench::unknownWords(length, seed++);
    q.a = "One";
    q.b = "Two";
    q.c = "Three";
    q.d = "Four";
    q.answer = "A";
    q.notes = "Short notes.";
    c.questions << q;
    c.terms << app::BankTerm{chapterOf(length), bench::unknownWords(length, seed++)};
  }
  return c;
}

// Keys typed at the end of the area: the median time and the longest stall.
bench::Watched keysAtEnd(platform::SpellTextArea* area, int keys) {
  area->moveCursor(QTextCursor::End);
  QCoreApplication::processEvents();
  std::vector<double> times;
  double stall = 0;
  const QString typed = QStringLiteral("zq xkcdv ");
  for (int i = 0; i < keys; ++i) {
    const bench::Watched w = bench::watched([&] { bench::typeKey(area, typed.at(i % typed.size())); });
    times.push_back(w.ms);
    stall = std::max(stall, w.stall);
  }
  return {bench::median(times), stall};
}

// A click of the left button at the point of the area, as a user's: the
// area takes the focus, then the button goes down and up.
void click(QTextEdit* area, const QPoint& at) {
  area->setFocus(Qt::MouseFocusReason);
  QWidget* w = area->viewport();
  const QPointF global = w->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

void line(const char* window, const char* step, int length, const bench::Watched& w) {
  const double allowed = length <= 100000 ? 200 : 1000;
  std::printf("%-12s %-22s %10d %10.1f %10.1f %8.0f%s\n", window, step, length, w.ms, w.stall, allowed,
              w.stall > allowed ? "  over" : "");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) lengths.push_back(n);
  if (lengths.empty()) lengths = {20000, 100000, 400000};
  QApplication application(argc, argv);
  if (bench::startRealServicesWithSpelling().isEmpty()) return 1;
  bench::Home home(bankOf(lengths));

  std::printf("Every word unknown to the dictionary (ms; stall: the longest time the event loop stood still)\n");
  std::printf("%-12s %-22s %10s %10s %10s %8s\n", "window", "step", "characters", "ms", "stall", "allowed");

  frmTerms* library = frmTerms::instance();
  library->show();
  library->activateWindow();
  QCoreApplication::processEvents();
  for (int length : lengths) {
    int row = 0;
    while (row < library->List1->listCount() && library->List1->list(row) != chapterOf(length)) ++row;
    line("terms", "choose the term", length, bench::watched([&] { library->List1->setListIndex(row); }));
    library->txtDef->setFocus();
    line("terms", "key in definition", length, keysAtEnd(library->txtDef, 5));
  }
  library->close();
  QCoreApplication::processEvents();

  bench::contentsOn(chapterOf(lengths.front()));
  frmMain* quiz = frmMain::instance();
  quiz->show();
  quiz->activateWindow();
  quiz->_QuestionsUnlockQuestions_Action();
  QCoreApplication::processEvents();
  for (int length : lengths) {
    quiz->txtC->setFocus();  // an area whose focus colours nothing
    QCoreApplication::processEvents();
    line("quiz", "show the question", length, bench::watched([&] {
           quiz->rs = quiz->QV2D->select("SELECT * FROM Questions WHERE Chapter = ?", {chapterOf(length)});
           quiz->rs.moveFirst();
           quiz->UpdateDisplay();
         }));
    line("quiz", "click into it", length, bench::watched([&] {
           click(quiz->txtQuestion, QPoint(20, 8));
         }));
    line("quiz", "key at its end", length, keysAtEnd(quiz->txtQuestion, 5));
  }
  std::_Exit(0);
}
