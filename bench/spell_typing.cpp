// Spelling marked as it is typed, with the program's Hunspell word list: what
// it adds to the keys typed and to showing the next question. Each measure
// runs with the areas' checking on and off in the same run (off is the quiz
// window as it was before the areas marked words as typed):
//   - one key typed into the question (and the window's reaction to it),
//     median, and the ratio on/off;
//   - one key typed at the end of a 48,000-character notes text, one long
//     paragraph and the same text in lines of about 80 characters: median and
//     slowest key, against a frame (16 ms);
//   - showing the next question (Next pressed, the window painted), median,
//     and the ratio on/off: each question once with words not checked before,
//     then the same questions again;
//   - a long question, 400,000 characters of words and 200,000 characters
//     without a blank: showing it (its text, then the window's typeface,
//     size and colour over it, painted) and one key typed at its end, median
//     and slowest, against the longest stall allowed (200 ms; a key in the
//     text without a blank within 1 s).
// The questions use words of the word list itself, a few misspelled, so
// that each question brings words not checked before. Every key and every
// question is followed by the paint it causes. Run by hand:
// bench_spell_typing [questions]
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>

#include "BenchSupport.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {

// Words of the dictionary, without their affix flags, from its 2,000th line on.
QStringList dictionaryWords(const QString& dic, int count) {
  QStringList out;
  QFile f(dic);
  if (!f.open(QIODevice::ReadOnly)) return out;
  int line = 0;
  while (!f.atEnd() && out.size() < count) {
    const QString w = QString::fromUtf8(f.readLine()).section('/', 0, 0).trimmed();
    if (++line > 2000 && w.size() > 3 && w.at(0).isLower()) out << w;
  }
  return out;
}

// A text of words picked at random, one in twelve misspelled (two letters
// swapped), of about the given length; the words are joined by blanks, or
// by nothing.
QString wordsText(const QStringList& words, QRandomGenerator& random, int length,
                  const QString& between = QStringLiteral(" ")) {
  QString out;
  while (out.size() < length) {
    QString w = words.at(random.bounded(int(words.size())));
    if (random.bounded(12) == 0) std::swap(w[1], w[2]);
    out += (out.isEmpty() ? QString() : between) + w;
  }
  return out;
}

app::BankContent bankOf(int questions, const QStringList& words) {
  QRandomGenerator random(27);
  app::BankContent c = bench::content(questions);
  for (app::BankQuestion& q : c.questions) {
    q.question += " " + wordsText(words, random, 60);
    for (QString* choice : {&q.a, &q.b, &q.c, &q.d}) *choice += " " + wordsText(words, random, 20);
    q.notes += " " + wordsText(words, random, 200);
  }
  return c;
}

const QString kTyped = QStringLiteral("the patient cannot recieve importent oxygen now ");

// The time of each key of `keys` typed at the end of the area's text.
std::vector<double> typeAtEnd(platform::SpellTextArea* area, const QString& text, int keys) {
  area->setText(text);
  area->moveCursor(QTextCursor::End);
  QCoreApplication::processEvents();
  std::vector<double> times;
  for (int i = 0; i < keys; ++i)
    times.push_back(bench::msOf([&] { bench::typeKey(area, kTyped.at(i % kTyped.size())); }));
  return times;
}

void allAreas(frmMain* w, bool checking) {
  for (auto* a : {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtNotes})
    a->setCheckSpelling(checking);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString dictionary = bench::startRealServicesWithSpelling();
  if (dictionary.isEmpty()) return 1;
  platform::spelling().setMaxSuggestions(5);
  const QStringList words = dictionaryWords(dictionary, 20000);
  const int questions = argc > 1 && QString(argv[1]).toInt() > 0 ? QString(argv[1]).toInt() : 1200;
  bench::Home home(bankOf(questions, words));

  bench::contentsOn("Chapter 1");
  frmMain* quiz = frmMain::instance();
  quiz->show();
  quiz->_QuestionsUnlockQuestions_Action();
  platform::push(quiz->cmdNotes);
  QCoreApplication::processEvents();

  // One key into the question, checking off and on by turns of 50 keys.
  const QString question = quiz->txtQuestion->text();
  std::vector<double> on, off;
  for (int round = 0; round < 8; ++round) {
    const bool checking = round % 2;
    quiz->txtQuestion->setCheckSpelling(checking);
    auto t = typeAtEnd(quiz->txtQuestion, question, 50);
    (checking ? on : off).insert((checking ? on : off).end(), t.begin(), t.end());
  }
  quiz->txtQuestion->setCheckSpelling(true);
  std::printf("One key typed into the question (median of %zu, ms)\n", on.size());
  std::printf("  checking on %8.3f   off %8.3f   ratio %5.2f   (goal <= 2)\n", bench::median(on),
              bench::median(off), bench::median(on) / bench::median(off));

  // One key at the end of 48,000 characters of notes.
  QRandomGenerator random(5);
  const QString paragraph = wordsText(words, random, 48000).left(48000);
  QString lines = paragraph;
  for (qsizetype i = 80; i < lines.size(); i += 80) {
    const qsizetype blank = lines.indexOf(' ', i);
    if (blank < 0) break;
    lines[blank] = '\n';
    i = blank;
  }
  std::printf("One key typed at the end of 48,000 characters of notes (200 keys, ms)\n");
  for (auto [name, text] : {std::pair{"one paragraph", paragraph}, std::pair{"lines", lines}}) {
    for (bool checking : {true, false}) {
      quiz->txtNotes->setCheckSpelling(checking);
      const auto t = typeAtEnd(quiz->txtNotes, text, 200);
      std::printf("  %-14s checking %-3s median %8.3f   slowest %8.3f   (goal < 16)\n", name,
                  checking ? "on" : "off", bench::median(t), *std::max_element(t.begin(), t.end()));
    }
  }
  quiz->txtNotes->setCheckSpelling(true);

  // A long question shown, then keys typed at its end.
  std::printf("A long question shown, and one key typed at its end (20 keys, ms)\n");
  const QList<std::pair<const char*, QString>> longQuestions = {
      {"400,000 of words", wordsText(words, random, 400000).left(400000)},
      {"200,000 no blank", wordsText(words, random, 200000, QString()).left(200000)},
  };
  for (const auto& [name, text] : longQuestions) {
    for (bool checking : {true, false}) {
      quiz->txtQuestion->setCheckSpelling(checking);
      const double show = bench::msOf([&] {
        quiz->txtQuestion->setText(text);
        quiz->CallFonts();
        QCoreApplication::processEvents();
      });
      quiz->txtQuestion->moveCursor(QTextCursor::End);
      QCoreApplication::processEvents();
      std::vector<double> t;
      for (int i = 0; i < 20; ++i)
        t.push_back(bench::msOf([&] { bench::typeKey(quiz->txtQuestion, kTyped.at(i % kTyped.size())); }));
      std::printf("  %-17s checking %-3s show %9.1f   key median %9.1f   slowest %9.1f   (goal <= %d)\n", name,
                  checking ? "on" : "off", show, bench::median(t), *std::max_element(t.begin(), t.end()),
                  QString(name).contains("blank") ? 1000 : 200);
      std::fflush(stdout);
    }
  }
  quiz->txtQuestion->setText(question);
  quiz->txtQuestion->setCheckSpelling(true);

  // Showing the next question, over the whole bank, checking on and off by
  // turns (each question is shown once, with words not seen before).
  quiz->_QuestionsLockQuestions_Action();
  delete quiz;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  bench::contentsOn("All");
  quiz = frmMain::instance();
  quiz->show();
  QCoreApplication::processEvents();
  for (const char* pass : {"words not checked before", "the same questions again"}) {
    on.clear();
    off.clear();
    platform::push(quiz->cmdFirst);
    for (int i = 0; i + 1 < questions; ++i) {
      const bool checking = i % 2;
      allAreas(quiz, checking);
      QCoreApplication::processEvents();
      (checking ? on : off).push_back(bench::msOf([&] {
        platform::push(quiz->cmdNext);
        QCoreApplication::processEvents();
      }));
    }
    std::printf("Showing the next question, %s (median of %zu, ms)\n", pass, on.size());
    std::printf("  checking on %8.3f   off %8.3f   ratio %5.2f   (goal <= 1.2)\n", bench::median(on),
                bench::median(off), bench::median(on) / bench::median(off));
  }
  delete quiz;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
