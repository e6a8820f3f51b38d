// "Terminology" and "Review" of the quiz window: each opens its one window
// in front of the quiz, which stays open; Review refuses the whole bank.
#include <QTest>

#include "QuizRun.h"
#include "review/frmRead.h"
#include "support/QuotedNames.h"
#include "support/TestMain.h"
#include "terms/frmTerms.h"

using quizrun::QuizRun;

class QuizWindowsTests : public QObject {
  Q_OBJECT
 private slots:
  // Cheat in "Don't Tell Me How I'm Doing": No changes nothing, Yes shows the
  // score, the next press hides it; the caption outlives a change of mode.
  void cheatShowsAndHidesTheScore() {
    QuizRun run("Anatomy");
    run.w->_OptionsDontTell_Action();
    QVERIFY(run.w->grp1->isHidden());
    const QString ask =
        "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ";
    run.env.dialogs->expectYesNo(false, ask);
    run.env.dialogs->expectMessage("You are truly bold?");
    QTest::mouseClick(run.w->cmdCheat, Qt::LeftButton);
    QVERIFY(run.w->grp1->isHidden());
    QCOMPARE(run.w->cmdCheat->text(), QString("Cheat"));

    run.env.dialogs->expectYesNo(true, ask);
    run.env.dialogs->expectMessage("I am disappointed");
    platform::push(run.w->cmdCheat);
    QVERIFY(!run.w->grp1->isHidden());
    QCOMPARE(run.w->cmdCheat->text(), QString("Hide score?"));

    // Another mode and back hides the score but keeps the caption: the next
    // press only hides, the one after asks again.
    run.w->_mnuBipassAnswerButton_Action();
    run.w->_OptionsDontTell_Action();
    QVERIFY(run.w->grp1->isHidden());
    QCOMPARE(run.w->cmdCheat->text(), QString("Hide score?"));
    platform::push(run.w->cmdCheat);
    QVERIFY(run.w->grp1->isHidden());
    QCOMPARE(run.w->cmdCheat->text(), QString("Cheat"));
    QVERIFY(run.env.dialogs->allAnswersUsed());
  }

  void terminologyOpensTheLibraryOnce() {
    QuizRun run;
    run.w->show();
    QTest::mouseClick(run.w->cmdTerms, Qt::LeftButton);
    frmTerms* terms = frmTerms::existing();
    QVERIFY(terms && terms->isVisible());
    QCOMPARE(terms->windowTitle(), "Terminology Library");
    QVERIFY(run.w->isVisible());
    platform::push(run.w->cmdTerms);
    QCOMPARE(frmTerms::existing(), terms);
  }

  void reviewOpensTheReaderOnAChapter_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("chapter") << "Anatomy" << true;
    QTest::newRow("All") << "All" << false;
    QTest::newRow("ALL") << "ALL" << false;
    QTest::newRow("all") << "all" << false;
  }
  void reviewOpensTheReaderOnAChapter() {
    QFETCH(QString, key);
    QFETCH(bool, opens);
    QuizRun run("Anatomy");
    run.w->show();
    run.w->txtK->setText(key);
    if (!opens)
      run.env.dialogs->expectMessage("Cannot Use Review Mode When Selecting All Chapters. Select a "
                                     "single chapter to use this feature");
    QTest::mouseClick(run.w->cmdReview1, Qt::LeftButton);
    QCOMPARE(frmRead::existing() != nullptr, opens);
    QVERIFY(run.w->isVisible());
    if (opens) {
      QVERIFY(frmRead::existing()->isVisible());
      QCOMPARE(frmRead::existing()->windowTitle(), "Review of Chapter  - " + testsupport::quoted("Anatomy"));
    }
  }
};

QUORVANE_TEST(QuizWindowsTests)
#include "windows_tests.moc"
