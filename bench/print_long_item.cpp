// One long question printed by every printout of the quiz window's set (the
// four tests, question and correct answer, questions with images, both sides
// of the flash cards, and the chapter review's printout) into a PDF file, as
// a user meets it: the question's chapter holds it and a short second
// question, its choice B is 3,000 characters of words ("b00001 b00002 ..."),
// its notes "Short notes."; the quiz window is opened on the chapter as the
// table of contents opens it and stays shown, the printing centre over it,
// the spell checker ready as the program starts it. The long texts:
//   words    "q00001 q00002 ..." (a word holding a digit is not spell-checked)
//   unknown  words of letters only, none of them in the dictionary
//   choices  words, and choices A, C and D as long as the question
//   run      letters and digits with no blank
// For each printout and text: the time of the whole press, that time per
// 1,000 characters of the question (flat when the time grows linearly), the
// longest time the event loop stood still meanwhile, and the pages; beside
// them the time the quiz window takes to show the question once (moving
// back to it from the second question).
// Run by hand (a length alone is words; with a leading "u" unknown words,
// "c" long choices, "n" a run without a blank; --max opens the windows
// maximized; --paper A4 or A5 prints on that paper):
// bench_print_long_item [--max] [--paper Letter|A4|A5] [length | ulength | clength | nlength ...]
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "data/BankBuilder.h"
#include "platform/Heap.h"
#include "platform/PainterSurface.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"
#include "start/App.h"

namespace {

// Every print dialog is confirmed with a PDF file on the paper.
class PdfPrinting : public platform::Printing {
 public:
  PdfPrinting(QString path, QPageSize paper) : path_(std::move(path)), paper_(std::move(paper)) {}
  std::unique_ptr<platform::PageSurface> openPrinterDialog() override {
    return std::make_unique<platform::PdfSurface>(path_, paper_);
  }

 private:
  QString path_;
  QPageSize paper_;
};

enum class Kind { Words, Unknown, Choices, Run };

// A long question's length and what its text is made of.
struct Size {
  int length = 0;
  Kind kind = Kind::Words;
  QString chapter() const { return QStringLiteral("%1%2").arg(QChar("wucn"[int(kind)])).arg(length); }
  QChar mark() const { return QChar(" ucn"[int(kind)]); }
};

// Numbered words ("q00001 q00002 ...") up to the length; or words of letters
// only, which no dictionary holds; or as many letters and digits with no
// blank between them.
QString longText(QChar first, int length, Kind kind) {
  if (kind == Kind::Unknown) return bench::unknownWords(length, first.unicode());
  QString text;
  text.reserve(length + 8);
  for (int i = 1; text.size() < length; ++i) {
    text += QStringLiteral("%1%2").arg(first).arg(i, 5, 10, QChar('0'));
    if (kind != Kind::Run) text += u' ';
  }
  text.truncate(length);
  return text;
}

// A chapter per size: the long question, then a short one.
app::BankContent content(const std::vector<Size>& sizes) {
  app::BankContent c;
  for (const Size& size : sizes) {
    app::BankQuestion q;
    q.chapter = size.chapter();
    q.question = longText('q', size.length, size.kind);
    q.a = "The first choice";
    q.b = longText('b', 3000, size.kind == Kind::Unknown ? Kind::Unknown : Kind::Words);
    q.c = "The third choice";
    q.d = "The fourth choice";
    if (size.kind == Kind::Choices) {
      q.a = q.question + " - choice A";
      q.c = q.question + " - choice C";
      q.d = q.question + " - choice D";
    }
    q.answer = "B";
    q.notes = "Short notes.";
    app::BankQuestion second;
    second.chapter = q.chapter;
    second.question = "Which is the second question?";
    second.a = "This one";
    second.b = "The first";
    second.c = "Neither";
    second.d = "Both";
    second.answer = "A";
    second.notes = "Notes of the second question.";
    c.chapters << q.chapter;
    c.questions << q << second;
  }
  return c;
}

// The pages in the PDF file (its page objects).
int pdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  static const QRegularExpression page("/Type\\s*/Page(?!s)");
  int n = 0;
  for (auto m = page.globalMatch(QString::fromLatin1(f.readAll())); m.hasNext(); m.next()) ++n;
  return n;
}

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The quiz window on the chapter, as the table of contents opens it: a quiz
// window open on another chapter is left first.
frmMain* quizOn(const QString& chapter) {
  if (QPointer<frmMain> open = frmMain::existing()) {
    open->closeWindow();
    settle();
  }
  bench::contentsOn(chapter);
  frmMain* quiz = frmMain::instance();
  quiz->show();
  settle();
  return quiz;
}

// The chapter review reader over the quiz window, its text built.
frmRead* readerOver() {
  frmRead* reader = frmRead::instance();
  reader->show();
  while (reader->building()) QCoreApplication::processEvents();
  settle();
  return reader;
}

void closeReader() {
  if (QPointer<frmRead> reader = frmRead::existing()) {
    platform::push(reader->cmdExit);
    while (frmRead::existing()) QCoreApplication::processEvents();
    settle();
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::prepareStartupHeap();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<Size> sizes;
  bool maximized = false;
  QPageSize paper(QPageSize::Letter);
  for (int i = 1; i < argc; ++i) {
    const QString arg(argv[i]);
    if (arg == "--max") {
      maximized = true;
      continue;
    }
    if (arg == "--paper" && i + 1 < argc) {
      const QString name = QString(argv[++i]).toUpper();
      paper = QPageSize(name == "A4" ? QPageSize::A4 : name == "A5" ? QPageSize::A5 : QPageSize::Letter);
      continue;
    }
    Kind kind = Kind::Words;
    if (arg.startsWith('u')) kind = Kind::Unknown;
    if (arg.startsWith('c')) kind = Kind::Choices;
    if (arg.startsWith('n')) kind = Kind::Run;
    if (const int n = arg.mid(kind == Kind::Words ? 0 : 1).toInt(); n > 0) sizes.push_back({n, kind});
  }
  if (sizes.empty())
    sizes = {{25000},
             {50000},
             {100000},
             {200000},
             {400000},
             {20000, Kind::Unknown},
             {100000, Kind::Unknown},
             {400000, Kind::Unknown},
             {400000, Kind::Choices},
             {200000, Kind::Run}};

  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
  QString error;
  if (!app::createBank(home.filePath("Documents/Vantrel Data/QV2D.qdb"), content(sizes), {}, &error)) {
    std::fprintf(stderr, "cannot build the bank: %s\n", qPrintable(error));
    return 1;
  }
  App application(argc, argv);
  application.Constructor();
  platform::Services services = platform::realServices();
  const QString pdf = home.filePath("printout.pdf");
  services.printing = std::make_shared<PdfPrinting>(pdf, paper);
  platform::install(services);
  // The spell checker as the splash window readies it.
  platform::spelling().initialize(platform::child(
      platform::child(platform::files().applicationFolder(), "base dictionary"), "MagicSpeller SCOWL-6 base dict"));
  if (!platform::spelling().isReady()) std::fprintf(stderr, "no word list: nothing marked\n");
  app::installPictureLookup();
  MenuBar1::instance();

  frmContents* toc = bench::contentsOn(sizes.front().chapter());
  if (maximized) toc->txtDetect->setText("Max");
  toc->show();

  const QList<std::pair<const char*, std::function<void()>>> printouts = {
      {"test without answers", [] { frmBuild::instance()->PrintQuestions(); }},
      {"test with answers", [] { frmBuild::instance()->PrintAnswers(); }},
      {"test with notes", [] { frmBuild::instance()->PrintNotesNoAnswers(); }},
      {"test with answers and notes", [] { frmBuild::instance()->PrintAnswersAndNotes(); }},
      {"question and correct answer", [] { platform::push(frmBuild::instance()->PushButton1); }},
      {"questions with images", [] { platform::push(frmBuild::instance()->cmdPrintPictures); }},
      {"flash cards, side 1", [] { platform::push(frmBuild::instance()->cmdFlash1); }},
      {"flash cards, side 2", [] { platform::push(frmBuild::instance()->cmdFlash2); }},
      {"review's printout", [] { platform::push(frmRead::existing()->cmdPrint); }},
  };
  const bool review = true;
  std::printf("A long question and a short one printed into a PDF file (%s%s)\n", qPrintable(paper.name()),
              maximized ? ", windows maximized" : "");
  std::printf("%-28s %11s %10s %12s %10s %8s %6s\n", "printout", "characters", "ms", "ms per 1000", "stall ms",
              "show ms", "pages");
  for (const Size& size : sizes) {
    frmMain* quiz = quizOn(size.chapter());
    // The quiz window showing the long question after the second one.
    platform::push(quiz->cmdNext);
    settle();
    const double show = bench::msOf([&] { platform::push(quiz->cmdPrevious); });
    settle();
    platform::bringToFront(frmBuild::instance());
    settle();
    for (const auto& [name, press] : printouts) {
      const bool isReview = std::string(name) == "review's printout";
      if (isReview && review) readerOver();
      QFile::remove(pdf);
      const auto [ms, stall] = bench::watched(press);
      if (isReview) closeReader();
      std::printf("%-28s %10d%c %10.1f %12.2f %10.1f %8.1f %6d\n", name, size.length, size.mark().toLatin1(), ms,
                  ms * 1000 / size.length, stall, show, pdfPages(pdf));
      std::fflush(stdout);
    }
    platform::push(frmBuild::instance()->cmdExit);
    settle();
  }
  std::printf("(u: words of letters only, none in the dictionary; c: choices A, C and D as long as the\n"
              " question; n: a text without a blank; stall: the longest time the event loop stood still\n"
              " during the press; show: the quiz window showing the question once, moving back to it)\n");
  std::_Exit(0);
}
