// Choosing an answer, the answer step, the score and the position marks.
#include <QTest>

#include "QuizRun.h"
#include "support/TestMain.h"

using quizrun::QuizRun;

namespace {
const QString kQ1 = "Which chamber pumps blood to the body?";  // answer D
const QString kQ3 = "How many ribs does an adult have?";       // answer B
}

class AnswerTests : public QObject {
  Q_OBJECT
 private slots:
  // Each choice: the verdict, the counter that moves (only while the
  // position has no mark) and the flags written into the question's row.
  void judgingAChoice_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("counters");
    QTest::addColumn<QString>("flags");  // X Elephant E Snoop Remember
    QTest::newRow("right") << "D" << "" << "D" << "Correct" << "1 0 1 100" << "/ / / D X";
    QTest::newRow("wrong") << "D" << "" << "A" << "Incorrect" << "0 1 1 0" << "X X X A X";
    QTest::newRow("lower-case letter") << "b" << "" << "B" << "Correct" << "1 0 1 100" << "/ / / B X";
    QTest::newRow("empty letter") << "" << "" << "C" << "Incorrect" << "0 1 1 0" << "X X X C X";
    QTest::newRow("marked, right") << "D" << "X" << "D" << "Correct" << "0 0 0 0" << "/ / / D X";
    QTest::newRow("marked, wrong") << "D" << "X" << "B" << "Incorrect" << "0 0 0 0" << "X X X B X";
  }
  void judgingAChoice() {
    QFETCH(QString, stored);
    QFETCH(QString, mark);
    QFETCH(QString, letter);
    QFETCH(QString, verdict);
    QFETCH(QString, counters);
    QFETCH(QString, flags);
    QuizRun run;
    run.w->QV2D->execute("update Questions set Answer = ?, Remember = 'R' where Question = ?",
                         {stored, kQ1});
    run.w->QV2D->execute("update Mark set XX = ? where ID = '1'", {mark});
    run.load("Anatomy");
    platform::OptionButton* opt[] = {run.w->optA, run.w->optB, run.w->optC, run.w->optD};
    opt[letter[0].unicode() - 'A']->setValue(true);
    QCOMPARE(run.w->txtSA->text(), verdict);
    QCOMPARE(run.counters(), counters);
    QStringList got;
    for (const char* c : {"X", "Elephant", "E", "Snoop", "Remember"}) {
      const QString v = run.stored(kQ1, c);
      got << (v.isEmpty() ? "/" : v);
    }
    QCOMPARE(got.join(' '), flags);
    QCOMPARE(run.mark(1), QString("X"));
  }

  // A click on any of the four letters chooses its option and judges it.
  void clickingALetterChooses() {
    QuizRun run;
    platform::Label* letters[] = {run.w->lblA, run.w->lblB1, run.w->lblC, run.w->lblD};
    platform::OptionButton* opts[] = {run.w->optA, run.w->optB, run.w->optC, run.w->optD};
    for (int i = 0; i < 4; ++i) {
      QTest::mouseClick(letters[i], Qt::LeftButton);
      QVERIFY(opts[i]->value());
      QCOMPARE(run.stored(kQ1, "Snoop"), QString(QChar('A' + i)));
    }
    QCOMPARE(run.w->txtSA->text(), QString("Correct"));  // D is right
  }

  // On a marked position a wrong choice then the right one: X is emptied
  // again, Elephant and E stay, Snoop holds the second letter, no count.
  void changingOnesMindOnAMarkedPosition() {
    QuizRun run;
    run.w->optA->setValue(true);  // wrong, counted, marks position 1
    run.w->optD->setValue(true);  // right, not counted
    QCOMPARE(run.counters(), QString("0 1 1 0"));
    QCOMPARE(run.stored(kQ1, "X"), QString());
    QCOMPARE(run.stored(kQ1, "Elephant"), QString("X"));
    QCOMPARE(run.stored(kQ1, "E"), QString("X"));
    QCOMPARE(run.stored(kQ1, "Snoop"), QString("D"));
  }

  // "Use Answer Button": every choice before Answer counts; Answer counts the
  // position once, also when pressed twice; with nothing counted the score is 0.
  void answerButtonMode() {
    QuizRun run("Anatomy", "Use Answer Button");
    platform::push(run.w->cmdAnswer2);  // no choice yet: (0, 0) scores 0
    QCOMPARE(run.counters(), QString("0 0 1 0"));
    QCOMPARE(run.mark(1), QString("X"));
    run.w->QV2D->execute("update Mark set XX = ''");
    run.load("Anatomy");
    run.w->optA->setValue(true);
    run.w->optD->setValue(true);
    QCOMPARE(run.w->txtSA->text(), QString("Correct"));
    QCOMPARE(run.counters(), QString("1 1 0 0"));
    platform::push(run.w->cmdAnswer2);
    platform::push(run.w->cmdAnswer2);
    QCOMPARE(run.counters(), QString("1 1 1 50"));
    QVERIFY(run.w->txtAnswer->isVisibleTo(run.w) && run.w->txtSA->isVisibleTo(run.w));
  }

  // The score: 0 with no answers, otherwise rounded half away from zero.
  void percentageScore_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("score");
    QTest::newRow("2 of 3") << 2 << 1 << "67";
    QTest::newRow("97 of 97") << 97 << 0 << "100";
    QTest::newRow("0 of 3") << 0 << 3 << "0";
    QTest::newRow("none") << 0 << 0 << "0";
    QTest::newRow("1 of 8") << 1 << 7 << "13";
  }
  void percentageScore() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, score);
    QuizRun run("Anatomy", "Use Answer Button");
    run.w->txtCorrect->setText(QString::number(right));
    run.w->txtIncorrect->setText(QString::number(wrong));
    platform::push(run.w->cmdAnswer2);
    QCOMPARE(run.w->txtScore->text(), score);
  }

  // Turbo-Answer and Don't Tell Me move on; the last question stays with
  // its message. Show Only Correct Answer neither reveals nor moves.
  void fastModesMoveOn() {
    QuizRun run("Anatomy", "Turbo-Answer");
    run.w->optA->setValue(true);
    QCOMPARE(run.w->txtSet->text(), QString("2"));
    QCOMPARE(run.w->rs.field("Question"), QString("Where is the femur?"));
    QVERIFY(run.w->txtSA->isVisibleTo(run.w));
    QVERIFY(!run.w->optA->value());  // cleared at once in Turbo-Answer

    QuizRun quiet("Anatomy", "Don't Tell Me How I'm Doing");
    quiet.w->cmdLast_Action();
    quiet.show();
    quiet.env.dialogs->expectMessage("This is the last question.");
    quiet.w->optC->setValue(true);
    QCOMPARE(quiet.w->txtSet->text(), QString("4"));
    QVERIFY(quiet.w->grp1->isVisibleTo(quiet.w));
    QVERIFY(!quiet.w->cmdCheat->isVisibleTo(quiet.w));

    QuizRun only("Anatomy", "Show Only Correct Answer");
    only.w->optD->setValue(true);
    QCOMPARE(only.w->txtSet->text(), QString("1"));
    QCOMPARE(only.counters(), QString("1 0 1 100"));
    QVERIFY(!only.w->txtAnswer->isVisibleTo(only.w));
  }

  // Positions beyond the last Mark row count once, like any other.
  void positionBeyondTheMarkTable() {
    QuizRun run;
    run.w->QV2D->execute("delete from Mark where CAST(ID AS INTEGER) > 2");
    run.load("Anatomy");
    run.w->cmdNext_Action();
    run.w->cmdNext_Action();  // position 3 has no Mark row
    run.show();
    QVERIFY(run.w->wq.eof());
    run.w->optB->setValue(true);
    run.w->optB->setValue(false);
    run.w->optB->setValue(true);
    QCOMPARE(run.counters(), QString("1 0 1 100"));
    QCOMPARE(run.w->lblX->text(), QString("X"));
    QCOMPARE(run.mark(1), QString());  // no other position was marked
    QCOMPARE(run.mark(2), QString());
  }

  // The spoken verdict after a move names the question just answered.
  void spokenVerdictNamesTheAnsweredQuestion() {
    QuizRun run("Anatomy", "Turbo-Answer");
    run.w->chkSpeak->setValue(true);
    run.w->optA->setValue(true);  // wrong: the answer was D
    const QStringList said = run.env.speech->texts();
    QVERIFY2(said.contains("Incorrect!"), qPrintable(said.join("|")));
    QVERIFY(said.contains("The Correct Answer was D! "));
    QVERIFY(said.join("|").contains(kQ1 + " - choice D"));
    QCOMPARE(run.w->txtAnswer->text(), QString("A"));  // the next question's letter is back
  }

  // The authoring check counts on every press, sets Remember without a
  // choice, and writes to the question it checked.
  void authoringCheck() {
    QuizRun run("Anatomy", "Bypass Answer Button");
    run.w->QV2D->execute("update Questions set Remember = 'R'");
    run.w->cmdNext_Action();
    run.show();
    platform::push(run.w->cmdAnswer);  // no choice set
    QCOMPARE(run.counters(), QString("0 0 1 0"));
    QCOMPARE(run.stored("Where is the femur?", "Remember"), QString("X"));
    run.w->optB->blockSignals(true);
    run.w->optB->setValue(true);
    run.w->optB->blockSignals(false);
    platform::push(run.w->cmdAnswer);
    platform::push(run.w->cmdAnswer);
    QCOMPARE(run.counters(), QString("0 2 3 0"));
    QCOMPARE(run.stored("Where is the femur?", "Elephant"), QString("X"));
    QCOMPARE(run.stored("Where is the femur?", "Snoop"), QString("B"));
    QCOMPARE(run.stored(kQ1, "Remember"), QString("R"));
  }

  // With no question on screen the check says so once, through Update, and
  // counts nothing.
  void authoringCheckWithoutAQuestion() {
    QuizRun run("Anatomy");
    run.w->rs.moveLast();
    run.w->rs.moveNext();  // past the end
    const QString none = "There is no question shown to change.";
    run.env.dialogs->expectMessage(none);
    platform::push(run.w->cmdAnswer);
    QCOMPARE(run.env.dialogs->messages(), QStringList{none});
    QCOMPARE(run.counters(), QString("0 0 0 0"));
  }
};

QUORVANE_TEST(AnswerTests)
#include "answer_tests.moc"
