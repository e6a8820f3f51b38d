// Leaving the quiz: the last-session record, the best score, the marks;
// and the stopwatch arrows' own record of the stopwatch state.
#include <QTest>

#include "QuizRun.h"
#include "support/TestMain.h"

using quizrun::QuizRun;

class ExitTests : public QObject {
  Q_OBJECT

  static QString bestScore(QuizRun& run, const QString& chapter) {
    app::RecordSet r = run.w->QV2D->select("select * from Chapters where Chapter = ?", {chapter});
    r.moveFirst();
    return r.field("Line");
  }

 private slots:
  void exitStoresTheRun() {
    QuizRun run("Airway");
    auto db = run.w->QV2D;
    run.w->optA->setValue(true);
    run.w->txtTimer2->setText(" 02:30 ");
    run.w->lblDate->setText("Monday, January 1, 2024");
    run.w->lblTime->setText("9:00:00 AM");
    run.w->txtQNUM->setText("1");
    run.w->txtCall->setText("9");
    QCOMPARE(run.mark(1), QString("X"));
    platform::push(run.w->cmdExit);
    QuizRun::settle();
    QVERIFY(!frmMain::existing());
    QVERIFY(frmContents::existing() && frmContents::existing()->isVisible());
    app::RecordSet s = db->select("select * from Settings1");
    s.moveFirst();
    QStringList got;
    for (const char* c : {"Correct", "Incorrect", "Score", "Count", "balloon", "Date1", "Time1",
                          "Total", "Chapter"})
      got << s.field(c);
    QCOMPARE(got.join('|'), QString("1|0|100|1|02:30|Monday, January 1, 2024|9:00:00 AM|1|Airway"));
    app::RecordSet m = db->select("select * from Mark where XX <> ''");
    QCOMPARE(m.recordCount(), 0);
    QCOMPARE(frmContents::existing()->txtK->text(), QString("Airway"));
    app::RecordSet line = db->select("select * from Chapters where Chapter = 'Airway'");
    line.moveFirst();
    QCOMPARE(line.field("Line"), QString("100"));
    QCOMPARE(run.env.speech->said.last().text, QString(" "));
  }

  // Any spelling of "All" stores the question's bank number as Total, and
  // the key as it was written.
  void wholeBankStoresTheBankNumber_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("total");
    QTest::newRow("All") << "All" << "9";
    QTest::newRow("small letters") << "all" << "9";
    QTest::newRow("capitals") << "ALL" << "9";
    QTest::newRow("chapter") << "Anatomy" << "1";
  }
  void wholeBankStoresTheBankNumber() {
    QFETCH(QString, key);
    QFETCH(QString, total);
    QuizRun run(key == "Anatomy" ? key : "All");
    auto db = run.w->QV2D;
    run.w->txtK->setText(key);
    run.w->txtQNUM->setText("1");
    run.w->txtCall->setText("9");
    platform::push(run.w->cmdExit);
    QuizRun::settle();
    app::RecordSet s = db->select("select * from Settings1");
    s.moveFirst();
    QCOMPARE(s.field("Total"), total);
    QCOMPARE(s.field("Chapter"), key);
  }

  // The best score: stored when beaten (numerically), kept when equal, an
  // empty one counts 0; File > Exit and the whole bank never store one; a
  // run on a chapter chosen in the quiz stores on that chapter.
  void bestScore_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("exitButton");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beaten") << "Anatomy" << "95" << "100" << true << "100";
    QTest::newRow("equal") << "Anatomy" << "80" << "80" << true << "80";
    QTest::newRow("lower") << "Anatomy" << "9" << "10" << true << "10";
    QTest::newRow("empty stored") << "Anatomy" << "" << "5" << true << "5";
    QTest::newRow("nothing answered") << "Anatomy" << "" << "0" << true << "";
    QTest::newRow("file exit") << "Anatomy" << "95" << "100" << false << "95";
    QTest::newRow("whole bank") << "All" << "50" << "100" << true << "50";
  }
  void bestScore() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, score);
    QFETCH(bool, exitButton);
    QFETCH(QString, expected);
    QuizRun run(key);
    auto db = run.w->QV2D;
    db->execute("update Chapters set Line = ?", {stored});
    run.w->txtScore->setText(score);
    if (exitButton) platform::push(run.w->cmdExit);
    else run.w->_FileExit_Action();
    QuizRun::settle();
    app::RecordSet r = db->select("select * from Chapters where Chapter = 'Anatomy'");
    r.moveFirst();
    QCOMPARE(r.field("Line"), key == "All" ? stored : expected);
    app::RecordSet all = db->select("select * from Chapters where Line <> ?", {stored});
    QCOMPARE(all.recordCount(), expected == stored || key == "All" ? 0 : 1);
  }

  void bestScoreGoesToTheRunsChapter() {
    QuizRun run("Anatomy");
    run.load("Airway");  // the quiz's own popup changed the chapter
    run.w->txtScore->setText("70");
    platform::push(run.w->cmdExit);
    QuizRun::settle();
    auto db = frmContents::existing()->QV2D;
    app::RecordSet r = db->select("select * from Chapters where Line <> ''");
    r.moveFirst();
    QCOMPARE(r.recordCount(), 1);
    QCOMPARE(r.field("Chapter"), QString("Airway"));
  }

  // The arrows: left stops and restarts, right resets and leaves stopped.
  void stopwatchArrows() {
    QuizRun run;
    run.w->SW = 0;
    run.w->PopupArrow1_MouseDown(0, 0);
    QCOMPARE(run.w->SW, 1);
    run.w->PopupArrow1_MouseDown(0, 0);
    QCOMPARE(run.w->SW, 0);
    run.w->elapsedTime = 150;
    run.w->PopupArrow2_MouseDown(0, 0);
    QCOMPARE(run.w->SW, 1);
    run.w->SW = 7;  // any other value: the left arrow does nothing
    run.w->PopupArrow1_MouseDown(0, 0);
    QCOMPARE(run.w->SW, 7);
    run.w->elapsedTime = 150;
    platform::push(run.w->cmdReset);
    QCOMPARE(run.w->SW, 7);
    QCOMPARE(run.w->Timer1->mode(), platform::TimerMode::Off);  // reset leaves it stopped
    QCOMPARE(run.w->txtTimer2->text(), QString("00:00"));
  }
};

QUORVANE_TEST(ExitTests)
#include "exit_tests.moc"
