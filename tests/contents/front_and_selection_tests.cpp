// The window a command shows comes to the front with the keyboard focus,
// and the chapter highlighted in the list is the one the statistics and the
// launch buttons use.
#include <QApplication>
#include <QRegularExpression>
#include <optional>

#include "ContentsFixture.h"
#include "HeldQuiz.h"
#include "support/BankFaults.h"
#include "support/Waits.h"
#include "exam/frmNR.h"
#include "exam/frmSkill.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

using namespace contentstest;

namespace {

enum class Road { Resume, PrintResults, ReviewAgain, TermsAfterPrintingCentre, ExamAgain, SkillsAgain };

// The window is the active one and holds the keyboard focus.
void verifyInFront(QWidget* window) {
  QVERIFY(window);
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, testsupport::kWaitBound);
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()),
                           testsupport::kWaitBound);
}

frmMain* loadChapter(frmContents* toc, int row) {
  toc->List1->setListIndex(row);
  toc->cmdLoadChapter_Action();
  return frmMain::existing();
}

}  // namespace

Q_DECLARE_METATYPE(Road)

class FrontAndSelectionTest : public QObject {
  Q_OBJECT
 private slots:
  void shownWindowComesToTheFront_data() {
    QTest::addColumn<Road>("road");
    QTest::newRow("Resume Test") << Road::Resume;
    QTest::newRow("Print Test Results") << Road::PrintResults;
    QTest::newRow("Review pressed again") << Road::ReviewAgain;
    QTest::newRow("printing centre's Exit back to the terms") << Road::TermsAfterPrintingCentre;
    QTest::newRow("exam launcher shown again") << Road::ExamAgain;
    QTest::newRow("skill sheets shown again") << Road::SkillsAgain;
  }
  void shownWindowComesToTheFront() {
    QFETCH(Road, road);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    f.settings("Chapter", "Airway");
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    verifyInFront(toc);
    switch (road) {
      case Road::Resume:
        f.env.dialogs->expectYesNo(true);
        platform::push(toc->cmdReLoad);
        verifyInFront(frmMain::existing());
        break;
      case Road::PrintResults:
        f.env.printing->expectCancel();
        platform::push(toc->cmdPrint);
        verifyInFront(frmMain::existing());
        break;
      case Road::ReviewAgain: {
        frmMain* quiz = loadChapter(toc, 0);
        platform::push(quiz->cmdReview);
        verifyInFront(frmRead::existing());
        platform::bringToFront(quiz);
        verifyInFront(quiz);
        platform::push(quiz->cmdReview);
        verifyInFront(frmRead::existing());
        break;
      }
      case Road::TermsAfterPrintingCentre: {
        frmMain* quiz = loadChapter(toc, 0);
        platform::push(quiz->cmdTerms);
        frmTerms* terms = frmTerms::existing();
        verifyInFront(terms);
        platform::push(terms->cmdCreate);
        verifyInFront(frmVocab::existing());
        platform::push(frmVocab::existing()->cmdPirint);
        verifyInFront(frmBuild::existing());
        platform::push(frmBuild::existing()->cmdExit);
        verifyInFront(terms);
        break;
      }
      case Road::ExamAgain:
      case Road::SkillsAgain: {
        const auto show = road == Road::ExamAgain ? &frmContents::cmdNR_Action : &frmContents::cmdSkill_Action;
        QWidget* shown = nullptr;
        (toc->*show)();
        shown = road == Road::ExamAgain ? static_cast<QWidget*>(frmNR::existing())
                                        : static_cast<QWidget*>(frmSkill::existing());
        verifyInFront(shown);
        platform::bringToFront(toc);
        verifyInFront(toc);
        (toc->*show)();
        verifyInFront(shown);
        break;
      }
    }
  }

  // "Print" of the statistics with the quiz window behind the table of
  // contents holding typing not yet stored: printed or cancelled, the table
  // of contents stays in front, and the quiz window stays behind it with the
  // typing, which nothing stores or throws away.
  void printOfTheBankLeavesATypingQuizWindowBehind_data() {
    QTest::addColumn<QString>("typing");
    QTest::addColumn<bool>("print");
    for (const char* typing : {"a change to the question", "a new question typed", "a new question not typed"}) {
      QTest::addRow("%s, printed", typing) << QString(typing) << true;
      QTest::addRow("%s, cancelled", typing) << QString(typing) << false;
    }
  }
  void printOfTheBankLeavesATypingQuizWindowBehind() {
    QFETCH(QString, typing);
    QFETCH(bool, print);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    frmContents* toc = f.open();
    frmMain* quiz = quizOverTheContents(f, toc);
    QVERIFY(quiz);
    QString typed;
    if (typing == "a change to the question") {
      typed = typeIntoTheQuestion(quiz);
    } else {
      MenuBar2()->item("QuestionsUnlockQuestions")->trigger();
      platform::push(quiz->cmdNew);
      QCOMPARE(quiz->lblState->text(), "New");
      if (typing == "a new question typed") QTest::keyClicks(quiz->txtQuestion, "Fresh?");
      typed = quiz->txtQuestion->text();
    }
    const QString state = quiz->lblState->text();
    const QStringList before = f.wholeBank();
    platform::bringToFront(toc);
    verifyInFront(toc);

    if (print)
      f.env.printing->expectPrint();
    else
      f.env.printing->expectCancel();
    platform::push(toc->cmdReport2);
    QVERIFY(f.env.printing->allAnswersUsed());
    QCOMPARE(f.env.printing->surfaces.size(), print ? 1 : 0);
    QCOMPARE(platform::windowInFront(), toc);
    verifyInFront(toc);
    QCOMPARE(frmMain::existing(), quiz);
    QVERIFY(quiz->isVisible());
    QCOMPARE(quiz->lblState->text(), state);
    QCOMPARE(quiz->txtQuestion->text(), typed);
    QCOMPARE(f.env.dialogs->messages(), QStringList());
    QCOMPARE(f.wholeBank(), before);
  }

  // Leaving a test of another chapter highlights that chapter, and "Load
  // Incorrect Questions Only" drills the chapter highlighted; "Find All"
  // leaves no chapter highlighted and none to delete.
  void highlightFollowsTheChosenChapter() {
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    f.flag("Airway q2", "X", "X");
    f.flag("Cardiac q1", "X", "X");
    f.settings("Chapter", "Cardiac");
    frmContents* toc = f.open();
    QCOMPARE(toc->List1->listIndex(), 1);  // the last test's chapter, as its statistics
    frmMain* quiz = loadChapter(toc, 1);
    quiz->cmb1->setListIndex(quiz->cmb1->findText("Airway"));
    QCOMPARE(quiz->txtK->text(), "Airway");
    platform::push(quiz->cmdExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(toc->txtK->text(), "Airway");
    QCOMPARE(toc->List1->listIndex(), 0);
    QCOMPARE(toc->txtNewChapter->text(), "Airway");
    platform::push(toc->cmdMistakes);
    frmMain* drill = frmMain::existing();
    QVERIFY(drill);
    QCOMPARE(drill->txtQuestion->text(), "Airway q2");
    QCOMPARE(drill->rs.recordCount(), 1);

    toc->Reset_MouseDown(0, 0);
    QCOMPARE(toc->List1->listIndex(), -1);
    QVERIFY(!toc->cmdDelete->isEnabled());
    QVERIFY(!toc->cmdLoadChapter->isEnabled());
  }

  // "Print Test Results" reports on the last test's chapter in a quiz
  // window left open on another one, and leaves the chosen chapter chosen.
  void printResultsKeepsTheChoice() {
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    f.flag("Airway q1", "X", "X");
    f.flag("Cardiac q3", "X", "X");
    f.settings("Chapter", "Airway");
    frmContents* toc = f.open();
    toc->List1->setListIndex(1);
    f.env.printing->expectCancel();
    platform::push(toc->cmdReport2);  // leaves the quiz window open on Cardiac
    f.env.printing->expectCancel();
    platform::push(toc->cmdPrint);
    frmMain* quiz = frmMain::existing();
    QCOMPARE(quiz->txtQuestion->text(), "Airway q1");
    QCOMPARE(toc->txtK->text(), "Cardiac");
    QCOMPARE(toc->List1->listIndex(), 1);
  }

  // "Print Test Results" reports the last test's chapter, whatever chapter
  // is chosen in the list: the questions it adds and its count of
  // incorrectly answered questions are that chapter's. The box stays as the
  // user ticked it while the statistics hold a count, 0 included; when they
  // could not be read it is unticked and no questions are added.
  void printResultsKeepsTheTick_data() {
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<bool>("statisticsRead");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("count");
    const QStringList airway{"Airway q1", "Airway q2"};
    QTest::newRow("2 wrong in the last test's chapter, none in the chosen one")
        << airway << true << true << QStringList{"1) Airway q1", "2) Airway q2"} << "2";
    QTest::newRow("wrong in the chosen chapter, none in the last test's")
        << QStringList{"Cardiac q1"} << true << true << QStringList{} << "0";
    QTest::newRow("statistics of the chosen chapter not read")
        << airway << false << false << QStringList{} << "2";
  }
  void printResultsKeepsTheTick() {
    QFETCH(QStringList, wrong);
    QFETCH(bool, statisticsRead);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    for (const QString& question : wrong) f.flag(question, "X", "X");
    f.settings("Chapter", "Airway");
    frmContents* toc = f.open();
    toc->show();
    QVERIFY(QTest::qWaitForWindowExposed(toc, testsupport::kWaitBound));
    {
      // Another program holds the bank while the chapter is chosen.
      std::optional<testsupport::BankLocker> other;
      if (!statisticsRead) other.emplace(f.env.bankPath());
      f.env.dialogs->declineUnscripted = true;
      clickRow(toc->List1, 1);
      f.env.dialogs->declineUnscripted = false;
    }
    QCOMPARE(toc->txtK->text(), "Cardiac");
    QCOMPARE(toc->txtN->text().isEmpty(), !statisticsRead);
    QTest::mouseClick(toc->chkQuestions, Qt::LeftButton);
    QVERIFY(toc->chkQuestions->value());
    f.env.printing->expectPrint();
    QTest::mouseClick(toc->cmdPrint, Qt::LeftButton);
    QVERIFY(f.env.printing->allAnswersUsed());
    QTEST(toc->chkQuestions->value(), "ticked");
    const QStringList report = f.env.printing->last().strings();
    const QString summary = report.last();
    QVERIFY(summary.startsWith("Chapter Name: " + quoted("Airway") + "\r"));
    QTEST(report.filter(QRegularExpression("^\\d+\\) ")), "printed");
    QFETCH(QString, count);
    QVERIFY2(summary.contains("\rTotal Number Of Incorrectly Answered Questions Since Last Reset: " + count +
                              "\r\r"),
             qPrintable(summary));
  }
};

QUORVANE_TEST(FrontAndSelectionTest)
#include "front_and_selection_tests.moc"
