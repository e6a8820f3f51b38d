// Moving through the set: First, Back, Next and Last keep the counter, the
// question set and the Mark cursor in step and never move past an end.
#include <QTest>

#include "QuizRun.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using quizrun::QuizRun;

class NavigationTests : public QObject {
  Q_OBJECT

  // "counter set-row mark-id progress"
  static QString where(const QuizRun& run) {
    return QStringList{run.w->txtSet->text(), QString::number(run.w->rs.position() + 1),
                       run.w->wq.field("ID"), QString::number(run.w->ProgressBar1->value())}
        .join(' ');
  }

 private slots:
  void movingAtBothEnds() {
    QuizRun run;
    run.w->txtSA->setText("Correct");
    run.w->txtSA->setVisible(true);
    run.w->cmdPrevious_Action();  // on the first position: nothing at all
    QVERIFY(run.w->txtSA->isVisibleTo(run.w));
    QCOMPARE(run.w->txtSet->text(), QString("1"));
    QVERIFY(run.env.speech->said.isEmpty());

    run.w->cmdNext_Action();
    run.w->cmdNext_Action();
    QCOMPARE(where(run), QString("3 3 3 3"));
    run.w->cmdPrevious_Action();
    QCOMPARE(where(run), QString("2 2 2 2"));
    run.w->cmdLast_Action();
    QCOMPARE(where(run), QString("4 4 4 4"));
    QCOMPARE(run.w->txtKey->text(), QString("4"));
    run.w->cmdLast_Action();  // already there: the cursor does not move
    QCOMPARE(where(run), QString("4 4 4 4"));
    for (int i = 0; i < 2; ++i) {
      run.env.dialogs->expectMessage("This is the last question.");
      run.w->cmdNext_Action();
      QCOMPARE(where(run), QString("4 4 4 4"));
    }
    run.w->cmdFirst_Action();
    QCOMPARE(where(run), QString("1 1 1 1"));
  }

  // Next never moves past the end, also when the counter is out of step
  // with the set (a set loaded without resetting the position).
  void nextNeverPassesTheEnd() {
    QuizRun run;
    run.w->txtSet->setText("7");
    run.w->rs.moveLast();
    run.env.dialogs->expectMessage("This is the last question.");
    run.w->cmdNext_Action();
    QCOMPARE(run.w->rs.position(), 3);
    QuizRun empty("No Such Chapter");
    empty.env.dialogs->expectMessage("This is the last question.");
    empty.w->cmdNext_Action();
    QVERIFY(empty.w->rs.eof());
    QCOMPARE(empty.w->txtSet->text(), QString("1"));
  }

  // Last's walk ends also when no Mark row has the set size's ID, and in the
  // whole-bank view it keeps the Mark cursor in step too.
  void lastAlwaysEnds() {
    QuizRun run("All");
    run.w->cmdLast_Action();
    QCOMPARE(where(run), QString("12 12 12 12"));
    QuizRun shortTable;
    shortTable.w->QV2D->execute("delete from Mark where CAST(ID AS INTEGER) > 2");
    shortTable.load("Anatomy");
    shortTable.w->cmdLast_Action();
    QCOMPARE(shortTable.w->txtSet->text(), QString("4"));
    QVERIFY(shortTable.w->wq.eof());
    shortTable.w->cmdPrevious_Action();  // position 3: still beyond the table
    QVERIFY(shortTable.w->wq.eof());
    shortTable.w->cmdPrevious_Action();
    QCOMPARE(shortTable.w->wq.field("ID"), QString("2"));
  }

  // A move clears the choice: at once in Turbo-Answer (the verdict stays),
  // after the handler has returned in the other modes.
  void clearingTheChoice() {
    QuizRun turbo("Anatomy", "Turbo-Answer");
    turbo.w->txtSA->setVisible(true);
    turbo.w->optA->blockSignals(true);
    turbo.w->optA->setValue(true);
    turbo.w->optA->blockSignals(false);
    turbo.w->cmdNext_Action();
    QVERIFY(!turbo.w->optA->value());
    QVERIFY(turbo.w->txtSA->isVisibleTo(turbo.w));

    QuizRun bypass;
    bypass.w->txtSA->setVisible(true);
    bypass.w->txtAnswer->setVisible(true);
    bypass.w->optA->blockSignals(true);
    bypass.w->optA->setValue(true);
    bypass.w->optA->blockSignals(false);
    bypass.w->cmdNext_Action();
    QVERIFY(!bypass.w->txtAnswer->isVisibleTo(bypass.w));
    QVERIFY(bypass.w->optA->value());  // not yet
    QTRY_VERIFY_WITH_TIMEOUT(!bypass.w->optA->value(), testsupport::kWaitBound);
    QVERIFY(!bypass.w->txtSA->isVisibleTo(bypass.w));
  }

  // The attachment buttons follow the shown question; with voice assist on
  // every move reads the question.
  void tailOfAMove() {
    QuizRun run;
    run.w->txtImage->setText("femur.jpg");  // the second question's picture
    run.w->chkSpeak->setValue(true);
    run.w->cmdNext_Action();
    QVERIFY(run.w->cmdPicture->isVisibleTo(run.w));
    QVERIFY(!run.w->cmdVideo->isVisibleTo(run.w) && !run.w->Canvas4->isVisibleTo(run.w));
    QCOMPARE(run.env.speech->said.first().text, QString(" "));
    QVERIFY(run.env.speech->texts().contains("A!"));
  }
};

QUORVANE_TEST(NavigationTests)
#include "navigation_tests.moc"
