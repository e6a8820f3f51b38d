// Choosing another chapter from the popup, and searching the bank.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "QuizRun.h"
#include "platform/MenuBar.h"
#include "quiz/layout/MenuBar2.h"
#include "support/QuizLaunch.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using quizrun::QuizRun;

class ChapterAndSearchTests : public QObject {
  Q_OBJECT

  static void pick(QuizRun& run, const QString& row) {
    run.w->cmb1->quietly([&] {
      run.w->cmb1->deleteAllRows();
      for (const char* r : {"List Of Chapters", "Anatomy", "Pat's Notes", "Airway", "all"})
        run.w->cmb1->addRow(r);
    });
    const int i = run.w->cmb1->findText(row);
    if (i == run.w->cmb1->listIndex()) run.w->cmb1_Change();
    else run.w->cmb1->setListIndex(i);
  }

  static void search(QuizRun& run, const QString& text) {
    platform::push(run.w->cmdSearch);
    run.w->txtInput->setText(text);
    run.w->txtInput_KeyDown("\r");
    QuizRun::settle();
  }

 private slots:
  // A new chapter starts a new run: marks emptied, counters, score and
  // position reset, the renumbering commands switched by key.
  void chapterPopupStartsANewRun() {
    QuizRun run;
    run.w->optA->setValue(true);
    run.w->cmdNext_Action();
    run.show();
    run.w->optA->setValue(true);
    QCOMPARE(run.mark(2), QString("X"));
    pick(run, "Pat's Notes");
    QCOMPARE(run.w->txtK->text(), QString("Pat's Notes"));
    QCOMPARE(run.w->rs.recordCount(), 4);
    QCOMPARE(run.w->rs.field("Chapter"), QString("Pat's Notes"));
    QCOMPARE(run.counters() + " " + run.w->txtSet->text(), QString("0 0 0 0 1"));
    QCOMPARE(run.mark(1) + run.mark(2) + run.w->lblX->text(), QString());
    QCOMPARE(run.w->wq.field("ID"), QString("1"));
    QCOMPARE(run.w->txtSqlCall->text(), QString("12"));
    QCOMPARE(run.w->ProgressBar1->maximum(), 4);
    QVERIFY(run.w->RenumberQuestions()->isVisible() && !run.w->RenumberDatabase()->isVisible());
    run.show();
    run.w->optA->setValue(true);  // position 1 counts again
    QCOMPARE(run.counters(), QString("1 0 1 100"));

    pick(run, "all");  // the whole bank, whatever the letter case
    QCOMPARE(run.w->rs.recordCount(), 12);
    QVERIFY(run.w->RenumberDatabase()->isVisible() && !run.w->RenumberQuestions()->isVisible());
  }

  // The new chapter's first question shows the buttons of its picture and
  // teach text at once; a first question without them hides them.
  void chapterPopupShowsTheFirstQuestionsAttachments() {
    QuizRun run;
    QVERIFY(run.w->QV2D->execute(
        "UPDATE Questions SET Picture = 'mask.png', Teach = 'Seal the mask.' "
        "WHERE Question = 'Which airway fits an unconscious patient?'"));
    run.w->cmdPicture->hide();
    run.w->cmdTeach2->hide();
    pick(run, "Airway");
    QVERIFY(!run.w->cmdPicture->isHidden());
    QVERIFY(!run.w->cmdTeach2->isHidden());
    QCOMPARE(run.w->cmdVideo->isHidden(), run.w->txtVideo->text().isEmpty());
    pick(run, "Pat's Notes");
    QVERIFY(run.w->cmdPicture->isHidden());
    QVERIFY(run.w->cmdTeach2->isHidden());
  }

  void pickingTheHeadingChangesNothing() {
    QuizRun run;
    run.w->txtCorrect->setText("3");
    pick(run, "Airway");
    pick(run, "List Of Chapters");
    QCOMPARE(run.w->txtK->text(), QString("Airway"));
    QCOMPARE(run.w->txtCorrect->text(), QString("0"));
    run.w->txtCorrect->setText("3");
    pick(run, "List Of Chapters");
    QCOMPARE(run.w->txtCorrect->text(), QString("3"));
  }

  // Hits come from the whole bank (notes and choices included); a miss
  // brings the chapter back from its first question; a quote is plain text
  // and "%" and "_" stay wildcards.
  void searching_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstHit");
    QTest::addColumn<int>("count");
    QTest::newRow("in the notes") << "left ventricle" << "Which chamber pumps blood to the body?" << 1;
    QTest::newRow("in a choice") << "suction used? - choice C" << "When is suction used?" << 1;
    QTest::newRow("a quote") << "O'Brien" << "Pat's fourth note: sugar O'Brien's rule?" << 1;
    QTest::newRow("underscore") << "f_mur" << "Where is the femur?" << 1;
    QTest::newRow("percent") << "Pat%shock" << "Pat's third note: what is shock?" << 1;
    QTest::newRow("empty") << "" << "Which chamber pumps blood to the body?" << 13;
    QTest::newRow("nowhere") << "zebra" << "Airway: Which airway fits an unconscious patient?" << 4;
    QTest::newRow("a lone quote") << "'" << "Pat's first note: what is a pulse?" << 4;
    QTest::newRow("empty question text") << "zanzibar" << "Airway: Which airway fits an unconscious patient?" << 4;
    // Texts no question can hold find nothing, without a message.
    QTest::newRow("a NUL") << QString("fe") + QChar(0) + "mur" << "Airway: Which airway fits an unconscious patient?" << 4;
    QTest::newRow("too long for SQLite") << QString(60000, 'a') << "Airway: Which airway fits an unconscious patient?" << 4;
  }
  void searching() {
    QFETCH(QString, text);
    QFETCH(QString, firstHit);
    QFETCH(int, count);
    QuizRun run("Airway");
    // A question of another chapter whose question text is empty.
    QVERIFY(run.w->QV2D->execute(
        "INSERT INTO Questions (Question, A, Chapter, Answer) VALUES ('', 'zanzibar', 'Anatomy', 'A')"));
    run.w->cmdNext_Action();
    run.w->cmdNext_Action();
    search(run, text);
    QCOMPARE(run.w->lblB->text(), QString("3"));
    QCOMPARE(run.w->rs.field("Question"), firstHit.section("Airway: ", -1));
    QCOMPARE(run.w->rs.recordCount(), count);
    QCOMPARE(run.w->txtSet->text(), QString("1"));
    QCOMPARE(run.w->wq.field("ID"), QString("1"));
    QCOMPARE(run.w->txtInput->text(), QString());
    QVERIFY(run.w->cmdSearch->isEnabled());
    QCOMPARE(run.w->txtK->text(), QString("Airway"));
  }

  // The search keeps the run: the progress bar's maximum stays, a position
  // answered before shows its mark and does not count again, and the
  // counters go on from where they were.
  void aSearchKeepsTheRun() {
    QuizRun run;
    run.w->ProgressBar1->setMaximum(4);  // as the opening leaves it
    run.w->optD->setValue(true);         // right at position 1
    QCOMPARE(run.counters(), QString("1 0 1 100"));
    search(run, "choice");
    QCOMPARE(run.w->rs.recordCount(), 12);
    QCOMPARE(run.w->ProgressBar1->maximum(), 4);
    QCOMPARE(run.w->lblX->text(), QString("X"));
    run.w->optD->setValue(true);  // the first hit is the question answered before
    QCOMPARE(run.counters(), QString("1 0 1 100"));
    run.w->cmdNext_Action();
    QuizRun::settle();
    QCOMPARE(run.w->txtQuestion->text(), QString("Where is the femur?"));
    run.w->optB->setValue(true);  // wrong
    QCOMPARE(run.counters(), QString("1 1 2 50"));
    QCOMPARE(run.w->ProgressBar1->maximum(), 4);
  }

  // Edit > Paste brings line breaks into the search field as every paste
  // into a one-line field does: a lone CR or a CR LF as one line feed.
  void editPasteIntoTheSearchField_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("lone CR") << "B\rC\r";
    QTest::newRow("CR LF") << "B\r\nC\r\n";
  }
  void editPasteIntoTheSearchField() {
    QFETCH(QString, pasted);
    testsupport::TestEnv env;
    env.makeBank(testsupport::TestEnv::smallBank());
    frmMain* w = testsupport::openQuizOn("Anatomy");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->txtInput->hasFocus(), testsupport::kWaitBound);
    QGuiApplication::clipboard()->setText(pasted);
    MenuBar2()->item("EditPaste")->trigger();
    QCOMPARE(w->txtInput->text(), QString("B\nC\n"));
  }

  // Any key but Return changes nothing; leaving the field closes it.
  void otherKeysAndLeaving() {
    QuizRun run;
    platform::push(run.w->cmdSearch);
    QVERIFY(!run.w->cmdSearch->isEnabled());
    run.w->txtInput->setText("femur");
    QVERIFY(!run.w->txtInput_KeyDown("\x1b"));
    QCOMPARE(run.w->rs.recordCount(), 4);
    run.w->txtInput_LostFocus();
    QVERIFY(run.w->cmdSearch->isEnabled() && !run.w->txtInput->isVisibleTo(run.w));
    QCOMPARE(run.w->txtInput->text(), QString("femur"));
  }
};

QUORVANE_TEST(ChapterAndSearchTests)
#include "chapter_search_tests.moc"
