// Chapter and student names quoted by the quiz window's boxes, the review
// reader's title and the two printed score reports, whatever direction
// controls and line breaks they hold: each line of a name stands in its own
// isolate and the text after it stays outside, so that the values of a
// report read left to right ("Score: 75", not "57 :erocS") and no box is
// turned around.
#include <QRegularExpression>
#include <functional>

#include "ReportFixture.h"
#include "review/frmRead.h"
#include "support/BankFaults.h"
#include "support/Mouse.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace memorytest;
using testsupport::MarkedName;

namespace {

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The text of the last box shown.
QString lastShown(Memory& m) {
  const QStringList& shown = m.env.dialogs->messages();
  return shown.isEmpty() ? QString() : shown.last();
}

// The chapter renamed in the bank behind the program's back, as a bank made
// elsewhere names it.
void rename(Memory& m, const QString& chapter, const QString& as) { m.renameChapter(chapter, as); }
// The chapter without questions named so, Trauma (which the plain name is)
// gone.
void nameEmpty(Memory& m, const QString& as) {
  m.removeChapter("Trauma");
  m.renameChapter("Empty", as);
}

void refuse(Memory& m, const QString& change, const QString& table) {
  QVERIFY(m.db()->execute("CREATE TRIGGER refused BEFORE " + change + " ON " + table +
                          " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
}

// The question the quiz window asks a moment after it opens.
void waitForTheQuestion(Memory& m) {
  QTRY_VERIFY_WITH_TIMEOUT(m.env.dialogs->allAnswersUsed(), testsupport::kWaitBound);
}

// The quiz window on the chapter, launched by "Load Chapter".
frmMain* launch(Memory& m, const QString& chapter) {
  frmContents* toc = m.contents(chapter);
  click(toc->cmdLoadChapter);
  return frmMain::existing();
}

// Trauma (four questions) is named `name`; a box's command is run and the
// box's text returned.
using Run = std::function<QString(Memory&, const QString& name)>;
struct Box {
  const char* what;
  Run run;
  std::function<QString(const QString& quotedName)> expected;
};

QList<Box> boxes() {
  return {
      {"no questions in the chapter",
       [](Memory& m, const QString& chapter) {
         nameEmpty(m, chapter);
         m.env.dialogs->expectYesNo(false);
         launch(m, chapter);
         waitForTheQuestion(m);
         return lastShown(m);
       },
       [](const QString& q) { return "There are no questions in Chapter " + q + ", would you like to add some?"; }},
      {"question not copied into the chapter",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         frmMain* w = launch(m, "Airway");
         w->_QuestionsUnlockQuestions_Action();
         click(w->cmdTransfer);
         int row = 0;
         while (row < w->List1->listCount() && w->List1->list(row) != chapter) ++row;
         testsupport::clickRow(w->List1, row);
         refuse(m, "INSERT", "Questions");
         m.env.dialogs->expectMessage(QString());
         click(w->cmdAdd);
         return lastShown(m);
       },
       [](const QString& q) { return "The question was not copied into " + q + ".\r\rThe statement failed: refused"; }},
      {"last test no longer in the bank",
       [](Memory& m, const QString& chapter) {
         nameEmpty(m, chapter);
         m.setSetting("Chapter", chapter);
         frmContents* toc = m.contents("Airway");
         m.env.dialogs->expectYesNo(true);
         m.env.dialogs->expectMessage(QString());
         click(toc->cmdReLoad);
         return lastShown(m);
       },
       [](const QString& q) { return "The questions of the last test (" + q + ") are no longer in the database."; }},
      {"saved question no longer in the bank",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         frmMain* w = launch(m, chapter);
         click(w->cmdNext);
         click(w->cmdNext);
         m.env.dialogs->expectMessage("Cloning Operation Completed");
         click(w->cmdClone);
         click(w->cmdRecall);
         testsupport::clickRow(w->List2, 0);
         m.env.dialogs->expectYesNo(true);
         click(w->cmdLoad);
         click(w->optB);
         click(w->cmdTransfer);
         m.setInChapter(chapter, "Shared question", "Question", "Shared question, reworded");
         m.env.dialogs->expectMessage(QString());
         click(w->cmdAnswer);
         return lastShown(m);
       },
       [](const QString& q) {
         return "Question 3 of chapter " + q +
                ", as saved in this session, is no longer in the question bank. The answer was not checked.";
       }},
      {"best score not read on the way out",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         frmMain* w = launch(m, chapter);
         testsupport::BankBreakage broken(m.env.bankPath(), testsupport::BankFault::Missing, "Chapters");
         m.env.dialogs->expectMessage(QString());
         click(w->cmdExit);
         return lastShown(m);
       },
       [](const QString& q) { return "The best score of chapter " + q + " could not be read from the database."; }},
      {"new high score not saved",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         frmMain* w = launch(m, chapter);
         click(w->optB);  // "Splint first?" is answered "b"
         click(w->cmdAnswer);
         refuse(m, "UPDATE", "Chapters");
         m.env.dialogs->expectMessage(QString());
         click(w->cmdExit);
         return lastShown(m);
       },
       [](const QString& q) { return "The new high score of chapter " + q + " could not be saved."; }},
      // A window title.
      {"review reader's title",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         click(launch(m, chapter)->cmdReview1);
         return frmRead::existing() ? frmRead::existing()->windowTitle() : QString();
       },
       [](const QString& q) { return "Review of Chapter  - " + q; }},
      {"new question's chapter deleted meanwhile",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         frmMain* w = launch(m, chapter);
         w->_QuestionsUnlockQuestions_Action();
         click(w->cmdNew);
         QTest::keyClicks(w->txtQuestion, "Orphan?");
         QTest::keyClicks(w->txtAnswer, "A");
         m.removeChapter(chapter);
         m.env.dialogs->expectMessage(QString());
         click(w->cmdSave);
         return lastShown(m);
       },
       [](const QString& q) {
         return "The new question was not saved because there is no chapter " + q + " in the question bank.";
       }},
      {"copy stored, the shown question's change not saved",
       [](Memory& m, const QString& chapter) {
         rename(m, "Trauma", chapter);
         frmMain* w = launch(m, "Airway");
         w->_QuestionsUnlockQuestions_Action();
         QTest::keyClicks(w->txtQuestion, "Changed ");
         click(w->cmdTransfer);
         int row = 0;
         while (row < w->List1->listCount() && w->List1->list(row) != chapter) ++row;
         testsupport::clickRow(w->List1, row);
         refuse(m, "UPDATE", "Questions");
         m.env.dialogs->expectMessage(QString());
         click(w->cmdAdd);
         return lastShown(m);
       },
       [](const QString& q) {
         return "The copy is stored in chapter " + q +
                "; the change to the question shown was not saved.\r\rThe statement failed: refused";
       }},
  };
}

// Trauma, with two questions answered incorrectly, is named `chapter`; it is
// the last test's chapter and the one chosen, and the student's last name
// is `chapter` too. The report asked for from the table of contents, with
// the questions.
frmContents* reportOn(Memory& m, const QString& chapter) {
  markIncorrect(m);
  m.storeLastTest();
  m.setSetting("First", "Pat");
  m.setSetting("User", chapter);
  rename(m, "Trauma", chapter);
  m.setSetting("Chapter", chapter);
  frmContents* toc = m.contents(chapter);
  if (!toc->chkQuestions->value()) click(toc->chkQuestions);
  return toc;
}

// "Print Test Results" (the last session), or "Print" of the statistics (the
// incorrectly answered questions).
void print(frmContents* toc, bool lastSession) { click(lastSession ? toc->cmdPrint : toc->cmdReport2); }

// The report printed on paper: the values of its summary read left to right
// on whichever of its pages they stand.
void valuesReadLeftToRight(Memory& m, frmContents* toc, bool lastSession) {
  const QString path = m.env.home() + "/report.pdf";
  testsupport::printToPdf(path);
  print(toc, lastSession);
  const QList<PdfWord> words = testsupport::pdfWords(path);
  QVERIFY(!words.isEmpty());
  QStringList lines;
  for (int page = 1; page <= words.last().page; ++page) lines << testsupport::pdfLines(words, page);
  const QString read = lines.join(" | ");
  const QStringList values = lastSession
                                 ? QStringList{"Date Of Access:", "Score: 75", "Number Of Questions Answered Correctly: 3",
                                               "Has A Total Of 4 Questions.",
                                               "Total Number Of Questions In Application:9"}
                                 : QStringList{"has 4 questions.", "2 Incorrectly Answered Questions.",
                                               "There are 9 Questions in Quorvane Version 1.0"};
  for (const QString& value : values) QVERIFY2(read.contains(value), qPrintable(value + " in: " + read.right(3000)));
}

}  // namespace

// Each box is a test class of its own (the rows of one box over every
// marked name), and so is each report.
class QuotedNamesInABoxTests : public QObject {
  Q_OBJECT
 public:
  explicit QuotedNamesInABoxTests(int box) : box_(box) {}

 private slots:
  void eachBoxQuotesTheNameApart_data() { testsupport::addRowsForEachName(boxes().mid(box_, 1)); }
  void eachBoxQuotesTheNameApart() {
    QFETCH(int, name);
    const Box shown = boxes()[box_];
    const MarkedName marked = testsupport::markedNames()[name];
    Memory m;
    const QString text = shown.run(m, marked.name);
    const QString turned = testsupport::turnedAround(text);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(text, shown.expected(marked.quoted()));
  }

 private:
  int box_;  // into boxes()
};

// Each report over its share of the marked names: up to those broken by
// U+2029, and those broken by the other controls and U+2028.
constexpr int kNamesOfTheFirstShare = 26;

class QuotedNamesInAReportTests : public QObject {
  Q_OBJECT
 public:
  // The last session's report, or the incorrectly answered questions', over
  // the marked names from `firstName` to the end of its share.
  QuotedNamesInAReportTests(bool lastSession, int firstName) : lastSession_(lastSession), firstName_(firstName) {}

 private slots:
  // Both score reports quote the chapter's and the student's names apart:
  // as drawn, each name stands in its own isolate, the text after it
  // outside; on paper every value of the summary reads left to right.
  void reportsQuoteTheNamesApart_data() {
    QTest::addColumn<int>("name");
    const QList<MarkedName> names = testsupport::markedNames();
    const int end = firstName_ == 0 ? kNamesOfTheFirstShare : int(names.size());
    for (int n = firstName_; n < end; ++n)
      QTest::addRow("%s, %s", lastSession_ ? "last session" : "incorrect questions", names[n].what.constData()) << n;
  }
  void reportsQuoteTheNamesApart() {
    QFETCH(int, name);
    const bool lastSession = lastSession_;
    const MarkedName marked = testsupport::markedNames()[name];
    const QString q = marked.quoted();
    Memory m;
    frmContents* toc = reportOn(m, marked.name);

    m.env.printing->expectPrint();
    print(toc, lastSession);
    const testsupport::PrintRecord& drawn = m.env.printing->last();
    QCOMPARE(drawn.texts(1).first().text, q);  // the questions' page, titled with their chapter
    const QList<testsupport::PrintRecord::Op> summaryPage = drawn.texts(drawn.pages);
    QCOMPARE(summaryPage.first().text, "Report For User: " + marked.quoted("Pat "));
    const QString summary = summaryPage.last().text;
    if (lastSession) {
      QVERIFY(summary.startsWith("Chapter Name: " + q + "\r\rDate Of Access:"));
      QVERIFY(summary.contains("\r\r" + q + " Has A Total Of 4 Questions.\r"));
    } else {
      QVERIFY(summary.startsWith(q + " has 4 questions.\r\r2  Incorrectly Answered Questions.\r"));
    }

    valuesReadLeftToRight(m, toc, lastSession);
  }


 private:
  bool lastSession_;
  int firstName_;  // into testsupport::markedNames()
};

class QuotedNamesOverAPageTests : public QObject {
  Q_OBJECT
 private slots:
  // A name so long that the summary's page ends inside it, with an override
  // in the part that goes on on the next page: the override ends with the
  // name there too, and the values after it still read left to right.
  void aNameGoingOnOverAPageTurnsNothingAfterIt_data() {
    QTest::addColumn<bool>("lastSession");
    QTest::newRow("last session") << true;
    QTest::newRow("incorrect questions") << false;
  }
  void aNameGoingOnOverAPageTurnsNothingAfterIt() {
    QFETCH(bool, lastSession);
    Memory m;
    frmContents* toc = reportOn(m, QString("Trauma care ").repeated(400) + testsupport::kRightToLeftOverride + "END");
    valuesReadLeftToRight(m, toc, lastSession);
  }
};

// The boxes, in the order of boxes().
using QuotedNamesNoQuestionsBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 0>;
using QuotedNamesNotCopiedBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 1>;
using QuotedNamesLastTestGoneBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 2>;
using QuotedNamesSavedQuestionGoneBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 3>;
using QuotedNamesBestScoreUnreadBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 4>;
using QuotedNamesHighScoreUnsavedBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 5>;
using QuotedNamesReviewTitleTests = testsupport::TestShare<QuotedNamesInABoxTests, 6>;
using QuotedNamesNewQuestionsChapterGoneBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 7>;
using QuotedNamesCopyStoredChangeNotSavedBoxTests = testsupport::TestShare<QuotedNamesInABoxTests, 8>;
using QuotedNamesLastSessionReportTests = testsupport::TestShare<QuotedNamesInAReportTests, true, 0>;
using QuotedNamesLastSessionReportControlBreaksTests =
    testsupport::TestShare<QuotedNamesInAReportTests, true, kNamesOfTheFirstShare>;
using QuotedNamesIncorrectQuestionsReportTests = testsupport::TestShare<QuotedNamesInAReportTests, false, 0>;
using QuotedNamesIncorrectQuestionsReportControlBreaksTests =
    testsupport::TestShare<QuotedNamesInAReportTests, false, kNamesOfTheFirstShare>;

QUORVANE_TEST(QuotedNamesNoQuestionsBoxTests)
QUORVANE_TEST(QuotedNamesNotCopiedBoxTests)
QUORVANE_TEST(QuotedNamesLastTestGoneBoxTests)
QUORVANE_TEST(QuotedNamesSavedQuestionGoneBoxTests)
QUORVANE_TEST(QuotedNamesBestScoreUnreadBoxTests)
QUORVANE_TEST(QuotedNamesHighScoreUnsavedBoxTests)
QUORVANE_TEST(QuotedNamesReviewTitleTests)
QUORVANE_TEST(QuotedNamesNewQuestionsChapterGoneBoxTests)
QUORVANE_TEST(QuotedNamesCopyStoredChangeNotSavedBoxTests)
QUORVANE_TEST(QuotedNamesLastSessionReportTests)
QUORVANE_TEST(QuotedNamesLastSessionReportControlBreaksTests)
QUORVANE_TEST(QuotedNamesIncorrectQuestionsReportTests)
QUORVANE_TEST(QuotedNamesIncorrectQuestionsReportControlBreaksTests)
QUORVANE_TEST(QuotedNamesOverAPageTests)
#include "quoted_names_tests.moc"
