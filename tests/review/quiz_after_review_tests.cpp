// The quiz window after a review: the set back on its first question with
// the position, the progress bar and the mark cursor in step with it, so
// that Next goes through every question and each answer is counted and
// marked on its own question.
#include <QTest>

#include "ReaderFixture.h"
#include "support/Screen.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace reviewtest;

namespace {
constexpr int kQuestions = 20;  // chapter "Cardiac"

// What the quiz window shows of its place in the set.
QStringList shownPlace(frmMain* quiz) {
  return {quiz->txtQuestion->text(), quiz->txtSet->text(), QString::number(quiz->ProgressBar1->value()),
          QString::number(quiz->ProgressBar1->maximum())};
}
QStringList place(int n) {
  return {QString("Question %1?").arg(n), QString::number(n), QString::number(n), QString::number(kQuestions)};
}

// The stored answer letter of the chapter's n-th question, in capitals.
QString rightLetter(int n) { return readerBank().questions[n - 1].answer.toUpper(); }

// Chooses that letter by a click on it beside the options.
void answer(frmMain* quiz, const QString& letter) {
  platform::Label* letters[] = {quiz->lblA, quiz->lblB1, quiz->lblC, quiz->lblD};
  QTest::mouseClick(letters[letter.at(0).unicode() - 'A'], Qt::LeftButton);
}
}  // namespace

class QuizAfterReviewTest : public QObject {
  Q_OBJECT
 private slots:
  void quizInStepAfterTheReview_data() {
    QTest::addColumn<QString>("command");  // the reader's button pressed before Exit
    QTest::addColumn<int>("start");        // the question the quiz window shows
    const std::pair<const char*, const char*> commands[] = {
        {"opened only", ""},
        {"Number", "cmdYes"},
        {"Don't Number", "cmdNo"},
        {"Show Me All Answers", "PushButton1"},
        {"Print", "cmdPrint"},
    };
    for (auto [name, button] : commands)
      for (int start : {1, 4, kQuestions})
        QTest::addRow("%s from question %d", name, start) << QString(button) << start;
  }
  // Next to the start question, Review; a reading or Print from the start
  // question again; Exit. The quiz window shows its first question, and
  // from there Next reaches every question in turn and says it is the last
  // only on the last; every right answer is counted and marked on its own
  // question's rows.
  void quizInStepAfterTheReview() {
    QFETCH(QString, command);
    QFETCH(int, start);
    Reader r;
    frmMain* quiz = r.quiz;
    QCOMPARE(shownPlace(quiz), place(1));
    const QImage barAtFirst = testsupport::shownOnScreen(quiz->ProgressBar1);

    r.showQuestion(start);
    QCOMPARE(shownPlace(quiz), place(start));
    QTest::mouseClick(quiz->cmdReview1, Qt::LeftButton);
    frmRead* w = frmRead::existing();
    QVERIFY(w);
    QCOMPARE(w->reviewText(), r.blocks(review::BlockKind::Numbered, start, kQuestions));
    QCOMPARE(shownPlace(quiz), place(1));
    if (!command.isEmpty()) {
      r.showQuestion(start);
      if (command == "cmdPrint") r.env.printing->expectPrint();
      QTest::mouseClick(w->control<platform::PushButton>(command), Qt::LeftButton);
      if (command == "cmdPrint") QVERIFY(r.env.printing->last().finished);
    }
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QVERIFY(!frmRead::existing());

    QCOMPARE(shownPlace(quiz), place(1));
    QCOMPARE(testsupport::shownOnScreen(quiz->ProgressBar1), barAtFirst);
    for (int n = 1;; ++n) {
      QCOMPARE(shownPlace(quiz), place(n));
      answer(quiz, rightLetter(n));
      QCOMPARE(quiz->txtSA->text(), "Correct");
      if (n == kQuestions) break;
      QTest::mouseClick(quiz->cmdNext, Qt::LeftButton);
    }
    r.env.dialogs->expectMessage("This is the last question.");
    QTest::mouseClick(quiz->cmdNext, Qt::LeftButton);
    QVERIFY(r.env.dialogs->allAnswersUsed());
    QCOMPARE(shownPlace(quiz), place(kQuestions));

    QCOMPARE((QStringList{quiz->txtCorrect->text(), quiz->txtIncorrect->text(), quiz->txtCount1->text()}),
             (QStringList{QString::number(kQuestions), "0", QString::number(kQuestions)}));
    // Each question holds its own choice; each position its own mark.
    QStringList letters;
    for (int n = 1; n <= kQuestions; ++n) letters << rightLetter(n);
    const QString chapter = "SELECT * FROM Questions WHERE Chapter = 'Cardiac' ORDER BY CAST(QNUM AS INTEGER)";
    QCOMPARE(r.env.bankColumn(chapter, "Snoop"), letters);
    QCOMPARE(r.env.bankColumn(chapter, "Remember"), QStringList(kQuestions, "X"));
    QStringList positions;
    for (int n = 1; n <= kQuestions; ++n) positions << QString::number(n);
    QCOMPARE(r.env.bankColumn("SELECT * FROM Mark WHERE XX = 'X' ORDER BY CAST(ID AS INTEGER)", "ID"), positions);
  }

  // A question answered before the review opens or before its printout:
  // the first question is shown afterwards with no choice made and no
  // verdict, as the user has not answered it, and its own answer is then
  // taken and counted.
  void noChoiceOrVerdictOfTheQuestionBefore_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("opened only") << QString();
    QTest::newRow("Print") << QString("cmdPrint");
  }
  void noChoiceOrVerdictOfTheQuestionBefore() {
    QFETCH(QString, command);
    Reader r;
    frmMain* quiz = r.quiz;
    const QImage unansweredAtFirst = testsupport::shownOnScreen(quiz->Canvas1);
    // Question 5 takes the letter question 1 takes, so the same option
    // would stand chosen on the first question.
    QCOMPARE(rightLetter(5), rightLetter(1));
    const auto answerFifth = [&] {
      r.showQuestion(5);
      QVERIFY(testsupport::deferredStepsRun());  // the user reads the question: Next's own clearing is over
      answer(quiz, rightLetter(5));
      QVERIFY(quiz->txtSA->isVisible());
    };
    if (command.isEmpty()) answerFifth();
    QTest::mouseClick(quiz->cmdReview1, Qt::LeftButton);
    frmRead* w = frmRead::existing();
    QVERIFY(w);
    if (!command.isEmpty()) {
      answerFifth();
      r.env.printing->expectPrint();
      QTest::mouseClick(w->control<platform::PushButton>(command), Qt::LeftButton);
      QVERIFY(r.env.printing->last().finished);
    }
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);

    QCOMPARE(shownPlace(quiz), place(1));
    QVERIFY(!quiz->txtSA->isVisible());
    QCOMPARE(testsupport::shownOnScreen(quiz->Canvas1), unansweredAtFirst);
    answer(quiz, rightLetter(1));
    QCOMPARE(quiz->txtSA->text(), "Correct");
    QCOMPARE(quiz->txtCorrect->text(), "2");
  }
};

QUORVANE_TEST(QuizAfterReviewTest)
#include "quiz_after_review_tests.moc"
