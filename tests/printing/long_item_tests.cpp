// A question longer than a page and a choice wider than a line, printed by
// the printouts of the quiz window's set into real PDF files on Letter, A4
// and A5 and read back: every word reaches the sheets, once and in order,
// inside the printable area and the body's column, above the footer, and no
// word lies on another.
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "PaperPlacement.h"
#include "PrintingFixture.h"
#include "support/PdfOutput.h"
#include "support/TestMain.h"

using namespace printtest;
using testsupport::PdfWord;

namespace {
// Where a printout puts its body, in points of the Letter page.
struct Printout {
  QString name;
  std::function<void(frmBuild*)> press;
  int left = 50;    // the column's left edge
  int wrap = 468;   // its width
  bool framed = true;
};

const QList<Printout> kPrintouts = {
    {"test without answers", [](frmBuild* w) { w->PrintQuestions(); }},
    {"test with answers and notes", [](frmBuild* w) { w->PrintAnswersAndNotes(); }},
    {"question and correct answer", [](frmBuild* w) { platform::push(w->PushButton1); }},
    {"questions with images", [](frmBuild* w) { platform::push(w->cmdPrintPictures); }},
    {"flash cards, side 1", [](frmBuild* w) { platform::push(w->cmdFlash1); }, 150, 288, false},
    {"flash cards, side 2", [](frmBuild* w) { platform::push(w->cmdFlash2); }, 150, 288, false},
    {"glossary", [](frmBuild* w) { platform::push(w->cmdGlossary); }},
    // Its answer line is drawn 504 points wide.
    {"random jeopardy test", [](frmBuild* w) { w->txtJep->setText("2"); platform::push(w->cmdRanJep); }, 50, 504},
};

const QList<QPageSize::PageSizeId> kPapers = {QPageSize::Letter, QPageSize::A4, QPageSize::A5};

// "w1 w2 ... " up to 200,000 characters, and the count of its words.
constexpr int kLongLength = 200000;
QString longQuestion(int* words) {
  QString text;
  int n = 0;
  while (text.size() < kLongLength) text += QStringLiteral("w%1 ").arg(++n);
  text.chop(1);
  *words = n;
  return text;
}

// 5,000 characters with no blank, of letters no other text prints alone.
const QString kWideWord = QString("KLMNOPQRST").repeated(500);

QString describe(const PdfWord& w) {
  return QString("\"%1\" on page %2 at %3, %4 - %5, %6")
      .arg(w.text.left(20)).arg(w.page).arg(w.box.left()).arg(w.box.top()).arg(w.box.right()).arg(w.box.bottom());
}

// The words of the PDF on the given paper, each box moved back onto the
// Letter page the printouts lay out (after checking it lies on the sheet).
QList<PdfWord> wordsOnLetter(const QString& path, const QPageSize& paper) {
  const Placement& placed = placementOn(paper.id());
  const qreal s = placed.scale;
  QList<PdfWord> words = testsupport::pdfWords(path);
  for (PdfWord& w : words) {
    if (!QRectF(QPointF(0, 0), w.pageSize).contains(w.box)) {
      QTest::qFail(qPrintable("off the sheet: " + describe(w)), __FILE__, __LINE__);
      return {};
    }
    w.box = QRectF((w.box.topLeft() - QPointF(placed.left, placed.top)) / s, w.box.size() / s);
  }
  return words;
}

// Every word lies in the printout's column, between the title and the
// footer on a framed page, and on no other word. The first fault found, or
// an empty text.
QString misplaced(const QList<PdfWord>& words, const Printout& p) {
  QHash<int, QList<QRectF>> body;  // per page
  QHash<int, qreal> footerTop;
  for (const PdfWord& w : words)
    if (w.text == "Vantrel") footerTop[w.page] = w.box.top();
  static const QStringList titles = {"Printed", "Title", "Long", "Wide"};
  static const QRegularExpression number("^\\d+$");
  for (const PdfWord& w : words) {
    const bool footer = w.box.top() > 700 && (w.text == "Vantrel" || w.text == "Software" ||
                                              (number.match(w.text).hasMatch() && qAbs(w.box.left() - 300) < 2));
    const bool title = w.box.bottom() < 50 && titles.contains(w.text);
    if (p.framed && (footer || title)) continue;
    if (w.box.left() < p.left - 1 || w.box.right() > p.left + p.wrap + 1) return "out of the column: " + describe(w);
    if (w.box.top() < 0 || w.box.bottom() > 792) return "off the page: " + describe(w);
    if (p.framed && !(w.box.bottom() <= footerTop.value(w.page, -1))) return "over the footer: " + describe(w);
    body[w.page] << w.box;
  }
  for (const QList<QRectF>& boxes : body)
    for (int i = 0; i < boxes.size(); ++i)
      for (int j = i + 1; j < boxes.size(); ++j)
        if (boxes[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(boxes[j]))
          return QString("words overlap at %1, %2").arg(boxes[i].x()).arg(boxes[i].y());
  return {};
}

// Prints with the printout onto the paper; the PDF file's path.
QString printTo(Centre& c, frmBuild* w, const Printout& p, QPageSize::PageSizeId id) {
  const QPageSize paper(id);
  const QString path = c.env.home() + "/" + paper.key() + ".pdf";
  QFile::remove(path);
  testsupport::printToPdf(path, paper);
  p.press(w);
  return path;
}

void addPrintoutsOnPapers(const QStringList& names, const QList<QPageSize::PageSizeId>& papers = kPapers) {
  QTest::addColumn<int>("printout");
  QTest::addColumn<int>("paper");
  for (int i = 0; i < kPrintouts.size(); ++i)
    if (names.contains(kPrintouts[i].name))
      for (QPageSize::PageSizeId id : papers)
        QTest::addRow("%s on %s", qPrintable(kPrintouts[i].name), qPrintable(QPageSize(id).key())) << i << int(id);
}

// A question with short choices (B the correct one) and a short question
// after it; the printing centre over them, its title "Printed Title".
app::BankContent twoQuestions(const QString& chapter, const QString& first) {
  app::BankContent b;
  b.chapters = {chapter};
  b.questions << testsupport::question(chapter, first, "B") << testsupport::question(chapter, "Second question?", "A");
  b.questions[0].a = "First choice";
  b.questions[0].b = "Second choice";
  b.questions[0].c = "Third choice";
  b.questions[0].d = "Fourth choice";
  b.questions[0].notes = "Notes of the first question.";
  return b;
}
frmBuild* openOn(Centre& c, const QString& chapter) {
  frmBuild* w = c.open(chapter);
  w->txtTestTitle->setText("Printed Title");
  return w;
}
}  // namespace

// The long question printed on each paper is a test class of its own.
class EveryWordOfALongItemTests : public QObject {
  Q_OBJECT
 public:
  explicit EveryWordOfALongItemTests(QPageSize::PageSizeId paper) : paper_(paper) {}

 private slots:
  // A question (or a term's definition) of 200,000 characters and a short
  // one after it: every numbered word of the long one is printed once, in
  // order, and the short one after it, on no word of the long one.
  void everyWordOfALongQuestion_data() {
    addPrintoutsOnPapers({"test without answers", "test with answers and notes", "question and correct answer",
                          "questions with images", "flash cards, side 1", "glossary", "random jeopardy test"},
                         {paper_});
  }
  void everyWordOfALongQuestion() {
    QFETCH(int, printout);
    QFETCH(int, paper);
    int count = 0;
    app::BankContent b = twoQuestions("Long", longQuestion(&count));
    // The term printouts print the same long text as a definition.
    b.terms = {{"Alpha", b.questions[0].question}, {"Beta", "Second question?"}};
    Centre c(b);
    frmBuild* w = openOn(c, "Long");
    const Printout& p = kPrintouts[printout];
    // Timers run while the long item is paged, not only after it.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    const QString path = printTo(c, w, p, QPageSize::PageSizeId(paper));
    timer.stop();
    const QList<PdfWord> words = wordsOnLetter(path, QPageSize(QPageSize::PageSizeId(paper)));
    QVERIFY(!words.isEmpty());
    const int pages = words.last().page;
    QVERIFY2(pages >= 20, qPrintable(QString::number(pages)));
    QVERIFY2(ticks >= pages / 2, qPrintable(QString("%1 ticks over %2 pages").arg(ticks).arg(pages)));

    int expected = 1;
    for (const PdfWord& word : words)
      if (word.text.size() > 1 && word.text[0] == 'w' && word.text[1].isDigit()) {
        QCOMPARE(word.text, QString("w%1").arg(expected));
        ++expected;
      }
    QCOMPARE(expected - 1, count);
    QVERIFY(std::any_of(words.begin(), words.end(), [](const PdfWord& x) { return x.text == "question?"; }));
    const QString fault = misplaced(words, p);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

 private:
  QPageSize::PageSizeId paper_;
};
using EveryWordOfALongItemOnLetterTests = testsupport::TestShare<EveryWordOfALongItemTests, QPageSize::Letter>;
using EveryWordOfALongItemOnA4Tests = testsupport::TestShare<EveryWordOfALongItemTests, QPageSize::A4>;
using EveryWordOfALongItemOnA5Tests = testsupport::TestShare<EveryWordOfALongItemTests, QPageSize::A5>;

class LongItemTests : public QObject {
  Q_OBJECT
 private slots:
  // A first item longer than a page starts at the top of the first page's
  // body (its first words there, no page left empty before it), as much in
  // the question printouts as in the term printouts.
  void aLongFirstItemStartsOnTheFirstPage_data() {
    addPrintoutsOnPapers({"test without answers", "test with answers and notes", "question and correct answer",
                          "questions with images", "glossary", "random jeopardy test"},
                         {QPageSize::Letter});
  }
  void aLongFirstItemStartsOnTheFirstPage() {
    QFETCH(int, printout);
    QFETCH(int, paper);
    int count = 0;
    app::BankContent b = twoQuestions("Long", longQuestion(&count).left(20000));
    // One term, so that the random test has no other to put first.
    b.terms = {{"Alpha", b.questions[0].question}};
    Centre c(b);
    frmBuild* w = openOn(c, "Long");
    const QString path = printTo(c, w, kPrintouts[printout], QPageSize::PageSizeId(paper));
    const QList<PdfWord> words = wordsOnLetter(path, QPageSize(QPageSize::PageSizeId(paper)));
    const auto first = std::find_if(words.begin(), words.end(), [](const PdfWord& x) { return x.text == "w1"; });
    QVERIFY(first != words.end());
    QVERIFY2(first->page == 1 && first->box.top() < 60, qPrintable(describe(*first)));
    const auto second = std::find_if(words.begin(), words.end(), [](const PdfWord& x) { return x.text == "w2"; });
    QVERIFY(second != words.end());
    QCOMPARE(second->page, 1);
    QVERIFY2(words.last().page >= 3, qPrintable(QString::number(words.last().page)));
  }

  // The backs of the cards keep to the places of their fronts: the long
  // question's front takes many places, and so does its back, so the next
  // card's back lies where its front does.
  void cardBacksStayInStep() {
    int count = 0;
    app::BankContent b = twoQuestions("Long", longQuestion(&count).left(20000));
    b.questions[1].a = "Back of the second";
    Centre c(b);
    frmBuild* w = openOn(c, "Long");
    const auto find = [](const QList<PdfWord>& words, const QString& text) {
      for (const PdfWord& x : words)
        if (x.text == text) return x;
      return PdfWord{};
    };
    const QList<PdfWord> fronts = wordsOnLetter(printTo(c, w, kPrintouts[4], QPageSize::Letter), QPageSize(QPageSize::Letter));
    const QList<PdfWord> backs = wordsOnLetter(printTo(c, w, kPrintouts[5], QPageSize::Letter), QPageSize(QPageSize::Letter));
    const PdfWord front = find(fronts, "Second"), back = find(backs, "Back");
    QVERIFY(front.page >= 2);
    QCOMPARE(back.page, front.page);
    QVERIFY2(qAbs(back.box.top() - front.box.top()) < 1, qPrintable(describe(back) + " / " + describe(front)));
    // The long question's short back on the first card, then nothing until
    // the second card.
    QCOMPARE(backs.first().text, "Second");
    QCOMPARE(backs[1].text, "choice");
    QCOMPARE(backs[2].text, "Back");
  }

  // A question going on over a page that holds a quote of its own, an
  // isolate opened before the page ends with an override in it after: the
  // part on the next page (or card) opens the isolate again, so that the
  // override turns there what it turned in the whole text ("END" reads
  // "DNE") and ends with the isolate: the words after it read left to right.
  void aMarkedQuestionGoesOnOverAPage_data() {
    addPrintoutsOnPapers({"test without answers", "flash cards, side 1"}, {QPageSize::Letter});
  }
  void aMarkedQuestionGoesOnOverAPage() {
    QFETCH(int, printout);
    QFETCH(int, paper);
    const QString question = testsupport::kFirstStrongIsolate + QString("Trauma care ").repeated(400) +
                             testsupport::kRightToLeftOverride + "END" + testsupport::kPopIsolate + " Splint first?";
    Centre c(twoQuestions("Marked", question));
    frmBuild* w = openOn(c, "Marked");
    const QString path = printTo(c, w, kPrintouts[printout], QPageSize::PageSizeId(paper));
    const QList<PdfWord> words = testsupport::pdfWords(path);
    QVERIFY(!words.isEmpty());
    // The page the override is printed on; a word turned around is read
    // letter by letter.
    int page = 1;
    QString read;
    for (; page <= words.last().page; ++page)
      if ((read = testsupport::pdfLines(words, page).join(" | ")).contains("care D N E")) break;
    QVERIFY2(page > 1 && page <= words.last().page, qPrintable(QString("on page %1").arg(page)));
    const qsizetype turned = read.indexOf("care D N E");
    QVERIFY2(read.indexOf("Splint", turned) > turned, qPrintable(read.right(500)));
  }

  // A choice of 5,000 characters with no blank is broken across lines
  // within the column, every character printed once, in order.
  void aWordWiderThanTheColumn_data() {
    addPrintoutsOnPapers({"test with answers and notes", "question and correct answer", "questions with images",
                          "flash cards, side 2"});
  }
  void aWordWiderThanTheColumn() {
    QFETCH(int, printout);
    QFETCH(int, paper);
    app::BankContent b = twoQuestions("Wide", "Which is wide?");
    b.questions[0].b = kWideWord;
    Centre c(b);
    frmBuild* w = openOn(c, "Wide");
    const Printout& p = kPrintouts[printout];
    const QString path = printTo(c, w, p, QPageSize::PageSizeId(paper));
    const QList<PdfWord> words = wordsOnLetter(path, QPageSize(QPageSize::PageSizeId(paper)));
    QString joined;
    int pieces = 0;
    for (const PdfWord& word : words)
      if (QRegularExpression("^[K-T]+$").match(word.text).hasMatch()) joined += word.text, ++pieces;
    QCOMPARE(joined, kWideWord);
    QVERIFY2(pieces >= 10, qPrintable(QString::number(pieces)));
    const QString fault = misplaced(words, p);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

class LongTitleTests : public QObject {
  Q_OBJECT
 private slots:
  // A title too long for its line stays on the paper: smaller on its one
  // line while a size above the smallest holds it, else wrapped above the
  // body in the smallest size, cut with "…" when even that is too little
  // room; its words in order, between the page's margins, and none on the
  // body.
  void aLongTitleStaysOnThePaper_data() {
    QTest::addColumn<int>("printout");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("oneLine");
    const auto words = [](int n) {
      QStringList list;
      for (int i = 1; i <= n; ++i) list << QString("Tt%1").arg(i);
      return list.join(' ');
    };
    const struct {
      const char* name;
      QString title;
      bool whole, oneLine;
    } titles[] = {
        {"smaller", words(20), true, true},  // too wide in size 15, fits one line in a smaller size
        {"wrapped", words(50), true, false},  // wrapped, whole
        {"cut", words(600), false, false},    // more than the lines above the body hold
        {"one word", QString("TtX").repeated(300), false, false},  // 900 characters, no blank
    };
    for (const char* name : {"test without answers", "test with answers and notes", "glossary"})
      for (int i = 0; i < kPrintouts.size(); ++i)
        if (kPrintouts[i].name == name)
          for (QPageSize::PageSizeId id : kPapers)
            for (const auto& t : titles)
              QTest::addRow("%s, %s title on %s", name, t.name, qPrintable(QPageSize(id).key()))
                  << i << int(id) << t.title << t.whole << t.oneLine;
  }
  void aLongTitleStaysOnThePaper() {
    QFETCH(int, printout);
    QFETCH(int, paper);
    QFETCH(QString, title);
    QFETCH(bool, whole);
    QFETCH(bool, oneLine);
    app::BankContent b = twoQuestions("Titled", "Which is first?");
    b.terms = {{"Alpha", "The first term."}};
    Centre c(b);
    frmBuild* w = c.open("Titled");
    w->optCustomTitle->setValue(true);
    const Printout& p = kPrintouts[printout];
    // The titles' words are of "T", "t", "X" and digits; no other word is.
    static const QRegularExpression titleWord("^[TtX0-9\u2026]*[TtX][TtX0-9\u2026]*$");
    struct Page {
      QString title;  // the title's words as printed on page 1
      QList<QRectF> titleBoxes;
      qreal titleBottom = 0, bodyTop = 792;
      QList<PdfWord> rest;
    };
    const auto print = [&](const QString& shown) {
      w->txtTestTitle->setText(shown);
      Page page;
      const QString path = printTo(c, w, p, QPageSize::PageSizeId(paper));
      for (const PdfWord& x : wordsOnLetter(path, QPageSize(QPageSize::PageSizeId(paper)))) {
        if (x.page != 1) continue;
        if (!titleWord.match(x.text).hasMatch()) {
          if (x.box.top() < 700) page.bodyTop = std::min(page.bodyTop, x.box.top());
          page.rest << x;
          continue;
        }
        if (!(x.box.left() >= 49 && x.box.right() <= 612 - 49 && x.box.top() >= 0))
          QTest::qFail(qPrintable("off the paper: " + describe(x)), __FILE__, __LINE__);
        page.titleBottom = std::max(page.titleBottom, x.box.bottom());
        page.titleBoxes << x.box;
        page.title += (shown.contains(' ') ? " " : "") + x.text;
      }
      page.title = page.title.trimmed();
      return page;
    };
    // Where a title of a few letters ends: the test without answers has its
    // title so low that its one line reaches into the body's first.
    const Page plain = print("Tt1");
    const qreal shortBottom = plain.titleBottom;
    const Page page = print(title);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(page.titleBottom <= std::max(page.bodyTop, shortBottom),
             qPrintable(QString("title to %1, body from %2").arg(page.titleBottom).arg(page.bodyTop)));
    QString printed = page.title;
    if (whole) {
      QCOMPARE(printed, title);
    } else {
      QVERIFY2(printed.endsWith(QChar(0x2026)), qPrintable(printed.right(20)));
      printed.chop(1);
      QVERIFY2(printed.size() > 200 && title.startsWith(printed), qPrintable(printed));
    }
    if (oneLine) {
      // One line, in a size between the smallest and 15, told from the
      // height of its words against that of the short title's, in size 15.
      QVERIFY(!page.titleBoxes.isEmpty() && plain.titleBoxes.size() == 1);
      for (const QRectF& box : page.titleBoxes)
        QVERIFY2(qAbs(box.top() - page.titleBoxes.first().top()) < 1, "the title takes more than one line");
      const qreal size = 15 * page.titleBoxes.first().height() / plain.titleBoxes.first().height();
      QVERIFY2(size > 7.5 && size < 14.5, qPrintable(QString("title in size %1").arg(size)));
    }
    const QString fault = misplaced(page.rest, p);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

QUORVANE_TEST(LongItemTests)
QUORVANE_TEST(LongTitleTests)
QUORVANE_TEST(EveryWordOfALongItemOnLetterTests)
QUORVANE_TEST(EveryWordOfALongItemOnA4Tests)
QUORVANE_TEST(EveryWordOfALongItemOnA5Tests)
#include "long_item_tests.moc"
