// An answer is saved as one transaction with one durable commit: all of it
// or, when a write fails or the bank is locked, none of it, said once.
#include <sqlite3.h>

#include <QTest>

#include "QuizRun.h"
#include "quiz/session/frmInput.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"

using quizrun::QuizRun;

namespace {
const QString kQ1 = "Which chamber pumps blood to the body?";  // answer D
const char* const kFlags[] = {"X", "Elephant", "E", "Snoop", "Remember"};

int countCommit(void* commits) {
  ++*static_cast<int*>(commits);
  return 0;
}

QStringList flags(const QuizRun& run) {
  QStringList out;
  for (const char* c : kFlags) out << run.stored(kQ1, c);
  return out + QStringList{run.mark(1)};
}
QStringList flagsInMemory(const QuizRun& run) {
  QStringList out;
  for (const char* c : kFlags) out << run.w->rs.field(c);
  return out + QStringList{run.w->wq.field("XX")};
}

}  // namespace

class AnswerTransactionTests : public QObject {
  Q_OBJECT
 private slots:
  // The flags, Snoop, Remember and the position mark arrive in one commit.
  void anAnswerIsOneCommit_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("commitsForChoice");
    QTest::newRow("bypass") << "Bypass Answer Button" << 1;
    QTest::newRow("turbo") << "Turbo-Answer" << 1;
    QTest::newRow("answer button") << "Use Answer Button" << 1;  // Answer commits its mark itself
  }
  void anAnswerIsOneCommit() {
    QFETCH(QString, mode);
    QFETCH(int, commitsForChoice);
    QuizRun run("Anatomy", mode);
    int commits = 0;
    sqlite3_commit_hook(run.w->QV2D->handle(), countCommit, &commits);
    run.w->optA->setValue(true);
    QCOMPARE(commits, commitsForChoice);
    if (mode == "Use Answer Button") {
      platform::push(run.w->cmdAnswer2);
      QCOMPARE(commits, 2);
    }
    sqlite3_commit_hook(run.w->QV2D->handle(), nullptr, nullptr);
    QCOMPARE(flags(run), (QStringList{"X", "X", "X", "A", "X", "X"}));
  }

  // A write that fails in the middle of an answer (the mark, after the
  // question's flags) leaves every column, the loaded rows and the counters
  // as they were, and is said once; the next answer is saved whole.
  void aFailureInTheMiddleUndoesTheWholeAnswer() {
    QuizRun run;
    QVERIFY(run.w->QV2D->execute("UPDATE Questions SET X = '', Elephant = '', E = '', Snoop = '', "
                                 "Remember = 'R'"));
    run.load("Anatomy");
    QVERIFY(run.w->QV2D->execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Mark BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList before = flags(run);
    run.env.dialogs->expectMessage("The answer to this question could not be saved.");
    run.w->optA->setValue(true);  // wrong
    QVERIFY(run.env.dialogs->allAnswersUsed());
    QCOMPARE(run.env.dialogs->messages().size(), 1);
    QCOMPARE(flags(run), before);
    QCOMPARE(flagsInMemory(run), before);
    QCOMPARE(run.counters(), QString("0 0 0 0"));
    QCOMPARE(run.w->lblX->text(), QString());
    QCOMPARE(run.w->txtSet->text(), QString("1"));

    QVERIFY(run.w->QV2D->execute("DROP TRIGGER refuse"));
    run.w->optD->setValue(true);  // right, and counted once
    QCOMPARE(run.counters(), QString("1 0 1 100"));
    QCOMPARE(flags(run), (QStringList{"", "", "", "D", "X", "X"}));
  }

  // A bank that another program keeps locked: one message after the bounded
  // wait, the run and its counters stay, nothing quits (not even a second
  // connection opened meanwhile), and once the bank is free answers save.
  void aLockedBankIsSaidOnceAndTheRunGoesOn() {
    QuizRun run("Anatomy", "Bypass Answer Button");
    run.w->optD->setValue(true);  // right, saved
    platform::push(run.w->cmdNext);
    QuizRun::settle();
    run.show();
    testsupport::BankLocker other(run.env.bankPath());
    const QStringList before = {run.stored("Where is the femur?", "Snoop"), run.mark(2)};
    run.env.dialogs->expectMessage(
        "The answer to this question could not be saved. The question database is in use by "
        "another program; try again in a moment.");
    run.w->optA->setValue(true);
    QVERIFY(run.env.dialogs->allAnswersUsed());
    QCOMPARE(run.counters(), QString("1 0 1 100"));

    // The count dialog opens its own connection on the locked bank.
    run.w->_RandomFromCurrent_Action();
    frmInput::existing()->txtInput->setText("2");
    run.env.dialogs->expectMessage(
        "The questions could not be read from the database. The question database is in use by "
        "another program; try again in a moment.");
    platform::push(frmInput::existing()->cmdOK);
    QVERIFY(run.env.dialogs->allAnswersUsed());
    QCOMPARE(run.w->rs.recordCount(), 4);  // the set of the run stays
    QVERIFY(!run.env.application->quitRequested());
    QVERIFY(frmMain::existing());
    QCOMPARE(run.counters(), QString("1 0 1 100"));

    other.release();
    QuizRun::settle();  // the program goes idle: the next lock is waited for again
    QCOMPARE(QStringList({run.stored("Where is the femur?", "Snoop"), run.mark(2)}), before);
    run.load("Anatomy");
    run.w->optB->setValue(true);
    QCOMPARE(run.stored(kQ1, "Snoop"), QString("B"));
  }
};

QUORVANE_TEST(AnswerTransactionTests)
#include "answer_transaction_tests.moc"
