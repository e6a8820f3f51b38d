// Misspelled words coloured red in a long text whose every word is unknown to
// the dictionary (letters only, so each is checked), with the program's
// Hunspell word list, at 20,000, 100,000 and 400,000 characters, in one
// paragraph, in lines of at most 60 characters (one paragraph a line) and in
// lines of one character (a letter the word list lacks, such as "é": 50,000
// lines in 100,000 characters):
//   - the terminology library: a term chosen in the list (its definition shown
//     and coloured), one key typed at the end of the definition (the key
//     released colours it again), a short text pasted there and "Learn" picked
//     for its first misspelled word from the definition's contextual menu,
//     once the word is scrolled into view and shown red (every area checked
//     again);
//   - the quiz window: the question shown (its text, then the typeface, size
//     and colour over it), a click into it (its focus colours it), one key
//     typed at its end while it is coloured, a short text pasted there and
//     "Learn" for its first misspelled word;
//   - the baseline, a bare QTextEdit of the definition's size and font with
//     the same text and no spelling: the text shown, a click into it, a key
//     and a paste at its end, and the whole text laid out again (the least a
//     change of every paragraph's colours costs, as choosing, the click and
//     Learn make).
// Each step: the time of the step itself, the time until the event loop is
// idle again (the paint it causes and the check of the rest of the text
// while the program is idle, to the text's end), and the longest time the
// event loop stood still meanwhile, against the longest stall allowed
// (200 ms up to 100,000 characters, 1 s up to 400,000). Every text is new to
// the spelling checker when it is shown first; the word list is a copy in the
// benchmark's own home folder, which keeps the learned words. Run by hand:
// bench_spell_colour [characters ...]
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <optional>

#include "BenchSupport.h"
#include "platform/Misspellings.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "terms/frmTerms.h"

namespace {

// The texts: every word unknown, in one paragraph or in short lines.
struct TextKind {
  const char* name;
  const char* chapter;  // the chapter's and the term's name, before the length
  int lineLength;       // 0: one paragraph
};
const TextKind kKinds[] = {
    {"one paragraph", "Long", 0}, {"lines of 60", "Lines", 60}, {"1-char lines", "Chars", 1}};

QString chapterOf(const TextKind& kind, int length) { return QStringLiteral("%1 %2").arg(kind.chapter).arg(length); }

// Lines of one letter the word list lacks (each of them a misspelled word),
// up to the length.
QString oneLetterLines(int length, quint32 seed) {
  static const QString letters = QStringLiteral("\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e7\u00e8\u00e9"
                                                "\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u00f1\u00f2\u00f3");
  QRandomGenerator random(seed);
  QString out;
  out.reserve(length + 1);
  while (out.size() < length) out.append(letters.at(random.bounded(int(letters.size())))).append('\r');
  out.truncate(length);
  return out;
}

// Unknown words up to the length, the lines broken with carriage returns (as
// the bank keeps line breaks) before a word that would make a line longer.
QString textOf(const TextKind& kind, int length, quint32 seed) {
  if (kind.lineLength == 1) return oneLetterLines(length, seed);
  QString text = bench::unknownWords(length, seed);
  if (kind.lineLength <= 0) return text;
  qsizetype lineStart = 0;
  for (qsizetype at = text.indexOf(' '); at >= 0; at = text.indexOf(' ', at + 1)) {
    const qsizetype next = text.indexOf(' ', at + 1);
    if ((next < 0 ? text.size() : next) - lineStart > kind.lineLength) {
      text[at] = '\r';
      lineStart = at + 1;
    }
  }
  return text;
}

app::BankContent bankOf(const std::vector<int>& lengths) {
  app::BankContent c = bench::content(40);
  quint32 seed = 1;
  for (const TextKind& kind : kKinds)
    for (int length : lengths) {
      c.chapters << chapterOf(kind, length);
      app::BankQuestion q;
      q.chapter = chapterOf(kind, length);
      q.question = textOf(kind, length, seed++);
      q.a = "One";
      q.b = "Two";
      q.c = "Three";
      q.d = "Four";
      q.answer = "A";
      q.notes = "Short notes.";
      c.questions << q;
      c.terms << app::BankTerm{chapterOf(kind, length), textOf(kind, length, seed++)};
    }
  return c;
}

// The word list copied into the home folder and read from there, so that the
// words learnt go into a learned-word file of the benchmark's own.
bool wordListIn(const QString& home, const QString& dictionary) {
  const QString folder = home + "/dictionary";
  const QString copy = folder + "/" + QFileInfo(dictionary).fileName();
  if (!QDir().mkpath(folder) || !QFile::copy(dictionary, copy) || !QFile::copy(dictionary + ".aff", copy + ".aff"))
    return false;
  if (!platform::spelling().initialize(copy)) return false;
  platform::spelling().check("word");  // read now, not during the first measure
  return true;
}

// A step's own time, the time until the event loop is idle again and the
// longest stall meanwhile.
struct Figures {
  double ms = 0, toEnd = 0, stall = 0;
};
Figures measured(const std::function<void()>& step) {
  double own = 0;
  const bench::Watched w = bench::watched([&] { own = bench::msOf(step); });
  return {own, w.ms, w.stall};
}

// Keys typed at the end of the area: the median times and the longest stall.
Figures keysAtEnd(QTextEdit* area, int keys) {
  area->moveCursor(QTextCursor::End);
  QCoreApplication::processEvents();
  std::vector<double> own, toEnd;
  double stall = 0;
  const QString typed = QStringLiteral("zq xkcdv ");
  for (int i = 0; i < keys; ++i) {
    const Figures f = measured([&] { bench::typeKey(area, typed.at(i % typed.size())); });
    own.push_back(f.ms);
    toEnd.push_back(f.toEnd);
    stall = std::max(stall, f.stall);
  }
  return {bench::median(own), bench::median(toEnd), stall};
}

// A short text pasted at the end of the area with Ctrl+V.
Figures pasteAtEnd(QTextEdit* area) {
  area->moveCursor(QTextCursor::End);
  QGuiApplication::clipboard()->setText(QStringLiteral(" zq xkcdv\nqwv "));
  QCoreApplication::processEvents();
  return measured([&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(area, &press);
    QCoreApplication::sendEvent(area, &release);
  });
}

// The first word of the area's text that the dictionary does not hold, as
// the document's positions of its ends. The rows before may have learnt the
// text's very first word: the lines of one character draw on eighteen
// letters, and each row learns one of them.
std::optional<std::pair<int, int>> firstMisspelled(const QTextEdit* area) {
  for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next()) {
    const QString text = b.text();
    for (qsizetype from = 0; from < text.size();) {  // a stretch at a time, cut at a blank
      qsizetype to = std::min(text.size(), from + 1000);
      while (to < text.size() && !text.at(to).isSpace()) ++to;
      const QList<platform::WordSpan> words = platform::misspelledWords(QStringView(text).sliced(from, to - from));
      if (!words.isEmpty()) {
        const int start = b.position() + int(from + words.first().start);
        return std::pair{start, start + int(words.first().length)};
      }
      from = to;
    }
  }
  return std::nullopt;
}

// Whether the screen shows the letters of the area's text between the
// positions (of one line) in red, as the colouring paints a misspelled word.
bool shownRed(QTextEdit* area, int from, int to) {
  QTextCursor c(area->document());
  c.setPosition(from);
  const QRect start = area->cursorRect(c);
  c.setPosition(to);
  const QRect end = area->cursorRect(c);
  QWidget* window = area->window();
  const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
  const qreal ratio = screen.devicePixelRatio();
  const QPoint origin = area->viewport()->mapTo(window, QPoint());
  const QRect box = QRect((origin + start.topLeft()) * ratio, (origin + QPoint(end.left(), start.bottom())) * ratio) &
                    screen.rect();
  int columns = 0;
  for (int x = box.left(); x <= box.right(); ++x)
    for (int y = box.top(); y <= box.bottom(); ++y)
      if (const QColor p = screen.pixelColor(x, y); p.red() - std::max(p.green(), p.blue()) > 80) {
        ++columns;
        break;
      }
  return box.width() > 0 && columns * 3 >= box.width();
}

// "Learn" picked from the area's contextual menu for its first word the
// dictionary does not hold, as a user picks it: the word scrolled into view
// and shown red first (the menu is made before the measure: finding its
// suggestions is not Learn's time). Nothing when no such word shows red
// within a minute or its menu offers no Learn.
std::optional<Figures> learnFirstMisspelled(platform::SpellTextArea* area) {
  const auto word = firstMisspelled(area);
  if (!word) return std::nullopt;
  QTextCursor at(area->document());
  at.setPosition(word->first);
  QScrollBar* bar = area->verticalScrollBar();
  bar->setValue(bar->value() + area->cursorRect(at).top() - 4);
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QCoreApplication::processEvents();
    if (shownRed(area, word->first, word->second)) break;
    if (waited.elapsed() > 60000) return std::nullopt;
    QEventLoop pause;
    QTimer::singleShot(20, &pause, &QEventLoop::quit);
    pause.exec();
  }
  at.setPosition((word->first + word->second + 1) / 2);
  const std::unique_ptr<QMenu> menu = area->contextMenu(area->cursorRect(at).center());
  QAction* learn = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == QLatin1String("Learn")) learn = a;
  if (!learn) return std::nullopt;
  return measured([&] { learn->trigger(); });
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

void line(const char* window, const TextKind& kind, const char* step, int length, const Figures& f);

// The baseline: a bare QTextEdit of the size and font of the area, in a
// window of its own, with the text and the steps of the text areas.
void bare(const TextKind& kind, int length, const QString& text, const QTextEdit* like) {
  QWidget window;
  auto* other = new QTextEdit(&window);  // holds the focus before the click
  other->setGeometry(0, 0, 40, 20);
  auto* edit = new QTextEdit(&window);
  edit->setGeometry(QRect(QPoint(0, 30), like->size()));
  edit->setFont(like->font());
  window.resize(like->width(), like->height() + 40);
  window.show();
  window.activateWindow();
  other->setFocus();
  QCoreApplication::processEvents();
  QString plain = text;
  plain.replace('\r', '\n');
  line("bare", kind, "show the text", length, measured([&] { edit->setPlainText(plain); }));
  line("bare", kind, "click into it", length, measured([&] { click(edit, QPoint(20, 8)); }));
  line("bare", kind, "key at its end", length, keysAtEnd(edit, 5));
  line("bare", kind, "paste at its end", length, pasteAtEnd(edit));
  line("bare", kind, "laid out again", length, measured([&] {
         edit->document()->markContentsDirty(0, edit->document()->characterCount());
       }));
}

// A step that could not be taken is reported in its row, and the benchmark
// goes on with the next one (its exit status tells of it).
bool missedStep = false;
void line(const char* window, const TextKind& kind, const char* step, int length, const std::optional<Figures>& f) {
  if (f) return line(window, kind, step, length, *f);
  missedStep = true;
  std::printf("%-6s %-14s %-18s %10d   no misspelled word shown red whose menu offers Learn\n", window, kind.name,
              step, length);
  std::fflush(stdout);
}

void line(const char* window, const TextKind& kind, const char* step, int length, const Figures& f) {
  const double allowed = length <= 100000 ? 200 : 1000;
  std::printf("%-6s %-14s %-18s %10d %9.1f %9.1f %9.1f %8.0f%s\n", window, kind.name, step, length, f.ms, f.toEnd,
              f.stall, allowed, f.stall > allowed ? "  over" : "");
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
  const QString dictionary = bench::startRealServicesWithSpelling();
  if (dictionary.isEmpty()) return 1;
  bench::Home home(bankOf(lengths));
  if (!wordListIn(home.path(), dictionary)) return 1;

  std::printf("Every word unknown to the dictionary (ms: the step itself; to end: until the event loop is idle\n"
              "again, the text checked to its end; stall: the longest time the event loop stood still)\n");
  std::printf("%-6s %-14s %-18s %10s %9s %9s %9s %8s\n", "window", "text", "step", "characters", "ms", "to end",
              "stall", "allowed");

  frmTerms* library = frmTerms::instance();
  library->show();
  library->activateWindow();
  QCoreApplication::processEvents();
  {
    quint32 seed = 1;
    for (const TextKind& kind : kKinds)
      for (int length : lengths) {
        bare(kind, length, textOf(kind, length, seed + 1), library->txtDef);  // the definition's text
        seed += 2;
      }
  }
  library->activateWindow();
  QCoreApplication::processEvents();
  for (const TextKind& kind : kKinds)
    for (int length : lengths) {
      int row = 0;
      while (row < library->List1->listCount() && library->List1->list(row) != chapterOf(kind, length)) ++row;
      line("terms", kind, "choose the term", length, measured([&] { library->List1->setListIndex(row); }));
      library->txtDef->setFocus();
      line("terms", kind, "key in definition", length, keysAtEnd(library->txtDef, 5));
      line("terms", kind, "paste in definition", length, pasteAtEnd(library->txtDef));
      line("terms", kind, "Learn", length, learnFirstMisspelled(library->txtDef));
    }
  library->close();
  QCoreApplication::processEvents();

  bench::contentsOn(chapterOf(kKinds[0], lengths.front()));
  frmMain* quiz = frmMain::instance();
  quiz->show();
  quiz->activateWindow();
  quiz->_QuestionsUnlockQuestions_Action();
  QCoreApplication::processEvents();
  for (const TextKind& kind : kKinds)
    for (int length : lengths) {
      quiz->txtC->setFocus();  // an area whose focus colours nothing
      QCoreApplication::processEvents();
      line("quiz", kind, "show the question", length, measured([&] {
             quiz->rs = quiz->QV2D->select("SELECT * FROM Questions WHERE Chapter = ?", {chapterOf(kind, length)});
             quiz->rs.moveFirst();
             quiz->UpdateDisplay();
           }));
      line("quiz", kind, "click into it", length, measured([&] { click(quiz->txtQuestion, QPoint(20, 8)); }));
      line("quiz", kind, "key at its end", length, keysAtEnd(quiz->txtQuestion, 5));
      line("quiz", kind, "paste at its end", length, pasteAtEnd(quiz->txtQuestion));
      line("quiz", kind, "Learn", length, learnFirstMisspelled(quiz->txtQuestion));
    }
  std::_Exit(missedStep ? 1 : 0);
}
