// The quiz window opened on a chapter without questions asks, a moment
// later, whether to add some; the question comes while another box or
// dialog of the window is still up: the resume question, an empty drill's
// box, the print dialog of a report. No to it ends that box or dialog as its
// Cancel or No would: the table of contents is shown, the quiz window closed
// (and deleted once the box has returned, never under it), nothing printed
// and nothing else changed. Yes to it leaves the quiz window in front, ready
// for the chapter's first question, unless the resume under it finds no
// question of the last test to stand on.
#include <QApplication>
#include <QPointer>

#include "ContentsFixture.h"
#include "platform/Window.h"
#include "quiz/layout/frmMain.h"
#include "support/Waits.h"

using namespace contentstest;

namespace {
enum class Road { Resume, Elephant, Incorrect, PrintBank, PrintResults };
}  // namespace

Q_DECLARE_METATYPE(Road)

class EmptyChapterQuestionOverABoxTest : public QObject {
  Q_OBJECT
 private slots:
  void noClosesTheQuizWindowAndChangesNothing_data() {
    QTest::addColumn<Road>("road");
    QTest::newRow("over the resume question") << Road::Resume;
    QTest::newRow("over the empty Elephant drill's box") << Road::Elephant;
    QTest::newRow("over the empty incorrect drill's box") << Road::Incorrect;
    QTest::newRow("over the print dialog of the bank's report") << Road::PrintBank;
    QTest::newRow("over the print dialog of the last test's results") << Road::PrintResults;
  }
  void noClosesTheQuizWindowAndChangesNothing() {
    QFETCH(Road, road);
    Fixture f(bank({{"Airway", 2}, {"Emptied", 0}}));
    // A last test on record; for the results, of the chapter now empty.
    f.settings("Chapter", road == Road::PrintResults ? "Emptied" : "Airway");
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    toc->List1->setListIndex(1);
    const QStringList before = f.wholeBank();
    const QString fill = "There are no questions in Chapter " + quoted("Emptied") + ", would you like to add some?";

    // Under the road's box or dialog the quiz window's question comes, and
    // is answered No; the window is closed, but still there.
    QPointer<frmMain> quiz;
    bool thereAfterTheQuestion = false;
    const auto underTheBox = [&] {
      quiz = frmMain::existing();
      const bool asked =
          QTest::qWaitFor([&] { return f.env.dialogs->messages().contains(fill); }, testsupport::kWaitBound);
      thereAfterTheQuestion = asked && quiz && quiz->isClosed();
    };
    f.env.dialogs->whileShown = [&](const QString& text) {
      if (text != fill) underTheBox();
    };
    f.env.printing->whileShown = underTheBox;
    switch (road) {
      case Road::Resume:
        f.env.dialogs->expectYesNo(true, "Are you sure you would like to resume the last saved test? ");
        break;
      case Road::Elephant:
        f.env.dialogs->expectMessage(
            "You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
        break;
      case Road::Incorrect:
        f.env.dialogs->expectMessage("You have no incorrectly answered questions currently stored.");
        break;
      case Road::PrintBank:
      case Road::PrintResults:
        f.env.printing->expectPrint();
        break;
    }
    f.env.dialogs->expectYesNo(false, fill);
    switch (road) {
      case Road::Resume: platform::push(toc->cmdReLoad); break;
      case Road::Elephant: platform::push(toc->PushButton2); break;
      case Road::Incorrect: platform::push(toc->cmdMistakes); break;
      case Road::PrintBank: platform::push(toc->cmdReport2); break;
      case Road::PrintResults: platform::push(toc->cmdPrint); break;
    }
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QVERIFY(f.env.printing->allAnswersUsed());
    QVERIFY(thereAfterTheQuestion);
    QVERIFY(!frmMain::existing());
    QTRY_VERIFY_WITH_TIMEOUT(quiz.isNull(), testsupport::kWaitBound);
    QVERIFY(toc->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), toc, testsupport::kWaitBound);
    QCOMPARE(toc->txtK->text(), "Emptied");
    QCOMPARE(toc->txtChapter->text(), "Emptied");
    QVERIFY(f.env.printing->surfaces.isEmpty());
    // The road's own box (a print dialog is none of them), then the question.
    QCOMPARE(f.env.dialogs->messages().size(), f.env.printing->dialogsShown ? 1 : 2);
    QCOMPARE(f.wholeBank(), before);
  }

  // Yes to the question under the resume question, then Yes to the resume.
  // A last test of the chapter now empty: that is said, the quiz window is
  // closed and the table of contents is in use again, as after No, so that
  // no new question can be typed into a window that names no chapter; the
  // bank is unchanged. A last test of a chapter that holds questions: the
  // resume stands on its question.
  void yesThenTheResume_data() {
    QTest::addColumn<QString>("lastTest");
    QTest::newRow("of the chapter now empty") << "Emptied";
    QTest::newRow("of a chapter that holds questions") << "Airway";
  }
  void yesThenTheResume() {
    QFETCH(QString, lastTest);
    Fixture f(bank({{"Airway", 2}, {"Emptied", 0}}));
    f.settings("Chapter", lastTest);
    f.settings("Total", "2");
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    toc->List1->setListIndex(1);
    const QStringList before = f.wholeBank();
    const QString resume = "Are you sure you would like to resume the last saved test? ";
    const QString fill = "There are no questions in Chapter " + quoted("Emptied") + ", would you like to add some?";
    const QString gone = "The questions of the last test (" + quoted("Emptied") + ") are no longer in the database.";
    QPointer<frmMain> quiz;
    bool openUnderTheResume = false;
    f.env.dialogs->whileShown = [&](const QString& text) {
      if (text != resume) return;
      quiz = frmMain::existing();
      openUnderTheResume = quiz && quiz->isVisible();
      QVERIFY(QTest::qWaitFor([&] { return f.env.dialogs->messages().contains(fill); }, testsupport::kWaitBound));
    };
    f.env.dialogs->expectYesNo(true, resume);
    f.env.dialogs->expectYesNo(true, fill);
    const bool emptied = lastTest == "Emptied";
    if (emptied) f.env.dialogs->expectMessage(gone);
    platform::push(toc->cmdReLoad);
    QVERIFY(openUnderTheResume);
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QCOMPARE(f.env.dialogs->messages().size(), emptied ? 3 : 2);
    if (emptied) {
      QVERIFY(!frmMain::existing());
      QTRY_VERIFY_WITH_TIMEOUT(quiz.isNull(), testsupport::kWaitBound);
      QVERIFY(toc->isVisible());
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), toc, testsupport::kWaitBound);
      QCOMPARE(toc->txtK->text(), "Emptied");
    } else {
      QVERIFY(quiz && quiz->isVisible());
      QCOMPARE(quiz->txtK->text(), "Airway");
      QCOMPARE(quiz->txtQuestion->text(), "Airway q2");
      QCOMPARE(quiz->txtChapter->text(), "Airway");
      QCOMPARE(quiz->txtSet->text(), "2");
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), quiz.data(), testsupport::kWaitBound);
    }
    QCOMPARE(f.wholeBank(), before);
  }

  // Yes to the question under a print dialog, then Cancel in the dialog:
  // nothing is printed, and the quiz window, ready for the chapter's first
  // question, is the window in front, over the table of contents, on the
  // bank's report's road as on the last test's results'.
  void yesThenCancelLeavesTheQuizWindowInFront_data() {
    QTest::addColumn<Road>("road");
    QTest::newRow("the print dialog of the bank's report") << Road::PrintBank;
    QTest::newRow("the print dialog of the last test's results") << Road::PrintResults;
  }
  void yesThenCancelLeavesTheQuizWindowInFront() {
    QFETCH(Road, road);
    Fixture f(bank({{"Airway", 2}, {"Emptied", 0}}));
    f.settings("Chapter", "Emptied");
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    toc->List1->setListIndex(1);
    const QStringList before = f.wholeBank();
    const QString fill = "There are no questions in Chapter " + quoted("Emptied") + ", would you like to add some?";
    f.env.printing->whileShown = [&] {
      QVERIFY(QTest::qWaitFor([&] { return f.env.dialogs->messages().contains(fill); }, testsupport::kWaitBound));
    };
    f.env.printing->expectCancel();
    f.env.dialogs->expectYesNo(true, fill);
    platform::push(road == Road::PrintBank ? toc->cmdReport2 : toc->cmdPrint);
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QVERIFY(f.env.printing->allAnswersUsed());
    QCOMPARE(f.env.dialogs->messages(), QStringList(fill));
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->lblState->text(), "New");
    QCOMPARE(quiz->txtChapter->text(), "Emptied");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), quiz, testsupport::kWaitBound);
    QCOMPARE(platform::windowInFront(), quiz);
    QVERIFY(f.env.printing->surfaces.isEmpty());
    QCOMPARE(f.wholeBank(), before);
  }
};

QUORVANE_TEST(EmptyChapterQuestionOverABoxTest)
#include "empty_chapter_question_tests.moc"
