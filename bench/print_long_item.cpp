// One long question printed by each of the printing centre's printouts of the
// quiz window's set (the tests, question and correct answer, questions with
// images, both sides of the flash cards) into a PDF file, at 25,000, 50,000,
// 100,000, 200,000 and 400,000 characters of words, and at 200,000
// characters without a blank: the time of the whole press, that time per
// 1,000 characters (flat when the time grows linearly with the length), and
// the longest time the event loop stood still meanwhile, beside the time the
// quiz window takes to show the question once (the walk over the set shows
// it at its start and at its end). Run by hand (a length written with a
// leading "n" is a text without a blank):
// bench_print_long_item [length | nlength ...]
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "data/BankBuilder.h"
#include "data/Database.h"
#include "platform/PainterSurface.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "start/App.h"

namespace {

// Every print dialog is confirmed with a PDF file on Letter paper.
class PdfPrinting : public platform::Printing {
 public:
  explicit PdfPrinting(QString path) : path_(std::move(path)) {}
  std::unique_ptr<platform::PageSurface> openPrinterDialog() override {
    return std::make_unique<platform::PdfSurface>(path_);
  }

 private:
  QString path_;
};

// A question's length, and whether its text has blanks.
struct Size {
  int length = 0;
  bool blanks = true;
  QString chapter() const { return QStringLiteral("%1%2").arg(blanks ? "L" : "N").arg(length); }
};

// Distinct numbered words up to the length, or as many letters and digits
// with no blank between them.
QString longText(const Size& size) {
  QString text;
  for (int i = 1; text.size() < size.length; ++i) text += QStringLiteral("word%1").arg(i) + (size.blanks ? " " : "");
  text.truncate(size.length);
  return text;
}

// A chapter per size, holding one question of that size.
app::BankContent content(const std::vector<Size>& sizes) {
  app::BankContent c;
  for (const Size& size : sizes) {
    app::BankQuestion q;
    q.chapter = size.chapter();
    q.question = longText(size);
    q.a = "The first choice";
    q.b = "The second choice";
    q.c = "The third choice";
    q.d = "The fourth choice";
    q.answer = "B";
    q.notes = "Notes of the long question.";
    c.chapters << q.chapter;
    c.questions << q;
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

// The press's whole time and the longest time between two turns of the
// event loop (the press's start and end count as turns).
std::pair<double, double> watched(const std::function<void()>& press) {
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
  press();
  const qint64 end = clock.nsecsElapsed();
  longest = std::max(longest, (end - last) / 1e6);
  return {end / 1e6, longest};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<Size> sizes;
  for (int i = 1; i < argc; ++i) {
    const QString arg(argv[i]);
    const bool blanks = !arg.startsWith('n');
    if (const int n = arg.mid(blanks ? 0 : 1).toInt(); n > 0) sizes.push_back({n, blanks});
  }
  if (sizes.empty()) sizes = {{25000}, {50000}, {100000}, {200000}, {400000}, {200000, false}};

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
  services.printing = std::make_shared<PdfPrinting>(pdf);
  platform::install(services);
  app::installPictureLookup();
  MenuBar1::instance();

  frmContents* toc = bench::contentsOn(sizes.front().chapter());
  toc->show();
  frmMain* quiz = frmMain::instance();
  quiz->show();
  frmBuild* centre = frmBuild::instance();
  centre->show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  const QList<std::pair<const char*, std::function<void()>>> printouts = {
      {"test without answers", [&] { centre->PrintQuestions(); }},
      {"test with answers and notes", [&] { centre->PrintAnswersAndNotes(); }},
      {"question and correct answer", [&] { platform::push(centre->PushButton1); }},
      {"questions with images", [&] { platform::push(centre->cmdPrintPictures); }},
      {"flash cards, side 1", [&] { platform::push(centre->cmdFlash1); }},
      {"flash cards, side 2", [&] { platform::push(centre->cmdFlash2); }},
  };
  std::printf("One question of the length printed into a PDF file (Letter)\n");
  std::printf("%-28s %11s %10s %12s %10s %8s %6s\n", "printout", "characters", "ms", "ms per 1000", "stall ms",
              "show ms", "pages");
  for (const auto& [name, press] : printouts) {
    for (const Size& size : sizes) {
      // The quiz window's set: the one question of this size.
      quiz->rs = quiz->QV2D->select("SELECT * FROM Questions WHERE Chapter = ?", {size.chapter()});
      quiz->rs.moveFirst();
      quiz->UpdateDisplay();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      const double show = bench::msOf([&] { quiz->UpdateDisplay(); });
      const auto [ms, stall] = watched(press);
      std::printf("%-28s %10d%c %10.1f %12.2f %10.1f %8.1f %6d\n", name, size.length, size.blanks ? ' ' : 'n', ms,
                  ms * 1000 / size.length, stall, show, pdfPages(pdf));
      std::fflush(stdout);
    }
  }
  std::printf("(n: a text without a blank; stall: the longest time the event loop stood still during\n"
              " the press; show: the quiz window showing the question once, which the press does at its\n"
              " start and its end)\n");
  std::_Exit(0);
}
