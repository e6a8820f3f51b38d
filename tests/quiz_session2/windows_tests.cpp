// "Terminology" and "Review" of the quiz window: each opens its one window
// in front of the quiz, which stays open; Review refuses the whole bank.
#include <QTest>

#include "QuizRun.h"
#include "review/frmRead.h"
#include "support/TestMain.h"
#include "terms/frmTerms.h"

using quizrun::QuizRun;

// Each test builds its own QuizRun and shows its quiz window, so the checks that the quiz stays
// visible are made against a window known to be shown.
class QuizWindowsTests : public QObject {
  Q_OBJECT
 private slots:
  void terminologyOpensTheLibraryOnce() {
    QuizRun run;
    run.w->show();
    QTest::mouseClick(run.w->cmdTerms, Qt::LeftButton);
    frmTerms* terms = frmTerms::existing();
    QVERIFY(terms && terms->isVisible());
    QCOMPARE(terms->windowTitle(), "Terminology Library");
    QVERIFY(run.w->isVisible());
    // A second press, this time through platform::push, must bring back the library already open:
    // the pointer compared next is the one from the first press.
    platform::push(run.w->cmdTerms);
    QCOMPARE(frmTerms::existing(), terms);
  }

  // Only a single chapter key opens the reader; "All" is refused whatever its letter case, so each
  // spelling gets its own row.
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
    // The refusal box is expected only on the refused rows.
    if (!opens)
      run.env.dialogs->expectMessage("Cannot Use Review Mode When Selecting All Chapters. Select a "
                                     "single chapter to use this feature");
    QTest::mouseClick(run.w->cmdReview1, Qt::LeftButton);
    // The reader exists exactly when the row says it opens, and the quiz window stays visible
    // either way.
    QCOMPARE(frmRead::existing() != nullptr, opens);
    QVERIFY(run.w->isVisible());
    if (opens) {
      QVERIFY(frmRead::existing()->isVisible());
      // The title is compared exactly, including the two blanks after "Chapter".
      QCOMPARE(frmRead::existing()->windowTitle(), "Review of Chapter  - Anatomy");
    }
  }
};

QUORVANE_TEST(QuizWindowsTests)
#include "windows_tests.moc"
