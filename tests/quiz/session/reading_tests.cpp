// Reading the shown question aloud, Stop, and the "Use Voice Assist" label.
#include <QTest>

#include "QuizRun.h"
#include "support/TestMain.h"

using quizrun::QuizRun;

// Checks what the Read and Stop buttons hand to the test speech double, and that clicking the "Use
// Voice Assist" label toggles its check box. Each case fills the question, the four choices and
// the answer letter on a running quiz, pushes a button, then rebuilds the handed-over pieces in
// order, each with its interrupt flag.
class ReadingTests : public QObject {
  Q_OBJECT
 private slots:
  // What Read hands over, by mode, letter and choice D; "|" separates the
  // pieces and a leading "!" marks an interrupting piece.
  void reading_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("choiceD");
    QTest::addColumn<QString>("pieces");
    // In "Use Answer Button" mode Read opens with an interrupting blank, says each letter as an
    // interrupting piece and adds a full stop to each choice, so "All the above." becomes "All the
    // above..".
    QTest::newRow("letters") << "Use Answer Button" << "D" << "All the above."
                             << "! |Q|A!|a.|B!|b.|C!|c.|D!|All the above..";
    QTest::newRow("only correct, C") << "Show Only Correct Answer" << "C" << "d" << "Q|c.";
    // The mode in small letters still matches, and a D whose text is "ALL THE ABOVE." reads all
    // four choices.
    QTest::newRow("only correct, D all") << "show only correct answer" << "D" << "ALL THE ABOVE."
                                         << "Q|a.|b.|c.|ALL THE ABOVE..";
    QTest::newRow("only correct, D all of") << "Show Only Correct Answer" << "D" << "All of the above"
                                            << "Q|All of the above.";
    QTest::newRow("only correct, A") << "Show Only Correct Answer" << "A" << "All the above." << "Q|a.";
    // With no answer letter, only the question is read.
    QTest::newRow("only correct, no letter") << "Show Only Correct Answer" << "" << "d" << "Q";
  }
  void reading() {
    QFETCH(QString, mode);
    QFETCH(QString, answer);
    QFETCH(QString, choiceD);
    QFETCH(QString, pieces);
    QuizRun run("Anatomy", mode);
    run.w->txtQuestion->setText("Q");
    run.w->txtA->setText("a");
    run.w->txtB->setText("b");
    run.w->txtC->setText("c");
    run.w->txtD->setText(choiceD);
    run.w->txtAnswer->setText(answer);
    platform::push(run.w->cmdRead);
    QStringList got;
    for (const auto& s : run.env.speech->said) got << (s.interrupt ? "!" : "") + s.text;
    QCOMPARE(got.join('|'), pieces);
  }

  void stopAndVoiceAssist() {
    QuizRun run;
    platform::push(run.w->cmdStop);
    QCOMPARE(run.env.speech->said.size(), 1);
    // Stop hands over a single interrupting blank.
    QVERIFY(run.env.speech->said[0].text == " " && run.env.speech->said[0].interrupt);
    QVERIFY(!run.w->chkSpeak->value());
    run.w->lblSpeak_MouseDown(0, 0);
    QVERIFY(run.w->chkSpeak->value());
    run.w->lblSpeak_MouseDown(0, 0);
    QVERIFY(!run.w->chkSpeak->value());
    // Toggling the label twice adds nothing to what was said.
    QCOMPARE(run.env.speech->said.size(), 1);
  }
};

QUORVANE_TEST(ReadingTests)
#include "reading_tests.moc"
