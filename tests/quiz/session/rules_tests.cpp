// The window-free rules of a quiz session: numbers typed by the user, the
// stopwatch reading, the answer modes, "Show Only Correct Answer", the
// spoken feedback, SQL quoting and the skin tables.
#include <QtTest>

#include "platform/Numbers.h"
#include "quiz/session/AnswerRules.h"
#include "quiz/session/Skins.h"
#include "support/TestMain.h"

using namespace quiz;

// Checks the window-free quiz rules: reading typed numbers, formatting the stopwatch, looking up
// answer modes and skins by name, choosing which choices "Show Only Correct Answer" keeps,
// building the spoken feedback, doubling quotes for SQL, and the label colour schemes. Each check
// calls a free function directly on fixed inputs, so no bank or window is involved.
class SessionRulesTests : public QObject {
  Q_OBJECT
 private slots:
  void numbersReadLikeACalculator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<int>("int32");
    QTest::newRow("plain") << "12" << 12.0 << true << 12;
    // The leading number is still read as 14, but text with trailing letters does not count as
    // numeric.
    QTest::newRow("trailing letters") << "14abc" << 14.0 << false << 14;
    QTest::newRow("letters") << "abc" << 0.0 << false << 0;
    QTest::newRow("empty") << "" << 0.0 << false << 0;
    QTest::newRow("negative") << "-3" << -3.0 << true << -3;
    QTest::newRow("blanks around") << "  7 " << 7.0 << true << 7;
    // int32Value drops the fraction: 2.9 gives 2, not 3.
    QTest::newRow("fraction cut off") << "2.9" << 2.9 << true << 2;
    QTest::newRow("exponent") << "1e3" << 1000.0 << true << 1000;
    QTest::newRow("lone sign") << "-" << 0.0 << false << 0;
    // Values outside the 32-bit range are clamped to 2147483647 and -2147483648, while
    // numericValue keeps the full value.
    QTest::newRow("beyond 32 bits") << "99999999999" << 99999999999.0 << true << 2147483647;
    QTest::newRow("far below") << "-99999999999" << -99999999999.0 << true << -2147483647 - 1;
  }
  void numbersReadLikeACalculator() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, numeric);
    QFETCH(int, int32);
    QCOMPARE(numericValue(text), value);
    QCOMPARE(isNumeric(text), numeric);
    QCOMPARE(int32Value(text), int32);
  }

  void stopwatchReading() {
    QCOMPARE(stopwatchText(0), QString("00:00"));
    QCOMPARE(stopwatchText(187), QString("03:07"));
    QCOMPARE(stopwatchText(3599), QString("59:59"));
    // Minutes do not wrap at 60: 6000 seconds is 100 minutes and 7500 is 125 minutes, shown as
    // "125:00".
    QCOMPARE(stopwatchText(6000), QString("100:00"));
    QCOMPARE(stopwatchText(7500), QString("125:00"));
  }

  void answerModesAreFoundIgnoringCase() {
    // There are exactly five answer modes.
    QCOMPARE(answerModes().size(), size_t(5));
    const AnswerMode* m = findAnswerMode("don't tell me how i'm doing");
    QVERIFY(m);
    QCOMPARE(m->hiddenMenuItem, QString("OptionsDontTell"));
    QVERIFY(!m->scoreGroup && m->cheatButton && !m->answerButton);
    QVERIFY(findAnswerMode("Use Answer Button")->answerButton);
    // The menu says "Answers", the stored mode "Answer".
    QVERIFY(!findAnswerMode("Show Only Correct Answers"));
    QVERIFY(findAnswerMode("Show Only Correct Answer")->onlyCorrectChoice);
    QVERIFY(!findAnswerMode(""));
    // Only case is ignored: a leading blank prevents a match, and so does an empty name.
    QVERIFY(!findAnswerMode(" Turbo-Answer"));
  }

  void onlyTheCorrectChoiceIsShown_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("choiceD");
    // The "shown" column lists the kept letters A to D in order.
    QTest::addColumn<QString>("shown");  // letters shown, or "-" for no change
    QTest::newRow("A") << "A" << "x" << "A";
    QTest::newRow("small b") << "b" << "x" << "B";
    QTest::newRow("C") << "C" << "All the above." << "C";
    QTest::newRow("D plain") << "D" << "Splint it" << "D";
    // Only a D whose text is exactly "All the above." or "All of the above", in any case, keeps
    // all four choices. The rows below show that a dropped or added full stop, or a trailing
    // blank, keeps only D.
    QTest::newRow("D all the above.") << "D" << "All the above." << "ABCD";
    QTest::newRow("D other capitals") << "d" << "ALL THE ABOVE." << "ABCD";
    QTest::newRow("D all of the above") << "D" << "All of the above" << "ABCD";
    QTest::newRow("D all the above, no stop") << "D" << "All the above" << "D";
    QTest::newRow("D all of the above.") << "D" << "All of the above." << "D";
    QTest::newRow("D with blank") << "D" << "All the above. " << "D";
    // If the letter is not exactly one of A to D, in either case, choicesToShow returns no result
    // and the choices are left as they are.
    QTest::newRow("empty letter") << "" << "x" << "-";
    QTest::newRow("other letter") << "E" << "x" << "-";
    QTest::newRow("letter with blank") << "A " << "x" << "-";
  }
  void onlyTheCorrectChoiceIsShown() {
    QFETCH(QString, answer);
    QFETCH(QString, choiceD);
    QFETCH(QString, shown);
    auto show = choicesToShow(answer, choiceD);
    if (shown == "-") {
      QVERIFY(!show);
      return;
    }
    QVERIFY(show);
    QString letters;
    for (int i = 0; i < 4; ++i)
      if ((*show)[i]) letters += QChar('A' + i);
    QCOMPARE(letters, shown);
  }

  void spokenFeedbackAfterAnAnswer_data() {
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("correct") << "Correct" << "B" << QStringList{"Correct!"};
    // A wrong answer adds the named correct letter and then that choice's text. The letter
    // sentence ends in a blank for A, B and D but not for C.
    QTest::newRow("wrong A") << "Incorrect" << "A"
                             << QStringList{"Incorrect!", "The Correct Answer was A! ", "ca"};
    QTest::newRow("wrong b") << "incorrect" << "b"
                             << QStringList{"Incorrect!", "The Correct Answer was B! ", "cb"};
    QTest::newRow("wrong C, no blank") << "Incorrect" << "C"
                                       << QStringList{"Incorrect!", "The Correct Answer was C!", "cc"};
    QTest::newRow("wrong D") << "Incorrect" << "D"
                             << QStringList{"Incorrect!", "The Correct Answer was D! ", "All the above."};
    // A wrong verdict with no letter says only the verdict, and an empty verdict says nothing.
    QTest::newRow("wrong, no letter") << "Incorrect" << "" << QStringList{"Incorrect!"};
    QTest::newRow("no verdict") << "" << "A" << QStringList{};
  }
  void spokenFeedbackAfterAnAnswer() {
    QFETCH(QString, verdict);
    QFETCH(QString, answer);
    QFETCH(QStringList, said);
    // The choice texts are passed in the order A, B, C, D.
    QCOMPARE(spokenFeedback(verdict, answer, {"ca", "cb", "cc", "All the above."}), said);
  }

  void escapeDoublesEverySingleQuote() {
    QCOMPARE(EscapeSQLData("Pat's Notes"), QString("Pat''s Notes"));
    QCOMPARE(EscapeSQLData("x' OR 'a'='a"), QString("x'' OR ''a''=''a"));
    QCOMPARE(EscapeSQLData("Trauma"), QString("Trauma"));
    QCOMPARE(EscapeSQLData(""), QString(""));
    // Each quote is doubled on its own, so two quotes become four.
    QCOMPARE(EscapeSQLData("''"), QString("''''"));
  }

  void skinsAreFoundByNameIgnoringCaseOnly() {
    QCOMPARE(skins().size(), size_t(18));
    const Skin* b = findSkin("beach 1");
    QVERIFY(b);
    QCOMPARE(b->windowPicture, QString("beach1"));
    QCOMPARE(b->canvasPicture, QString("beach1C"));
    // Skin names match only apart from case: a leading blank or a missing space finds nothing.
    QVERIFY(!findSkin(" Beach 1"));
    QVERIFY(!findSkin("Beach1"));
    QVERIFY(!findSkin(""));
    QCOMPARE(findSkin("Dune")->paintedPicture, QString("Dune2"));
    QCOMPARE(findSkin("Dune")->windowPicture, QString("Dune3"));
    // Two different skins share one canvas picture.
    QCOMPARE(findSkin("White")->canvasPicture, findSkin("Vantrel 1")->canvasPicture);
    int mixed = 0;
    for (const Skin& s : skins()) mixed += s.scheme == LabelScheme::Mix;
    // Exactly one of the 18 skins uses the Mix label scheme.
    QCOMPARE(mixed, 1);
    QCOMPARE(findSkin("Breakers")->scheme, LabelScheme::Mix);
  }

  void labelSchemesColourThirtySixLabels() {
    QCOMPARE(schemeLabels().size(), size_t(36));
    int white = 0;
    for (const SchemeLabel& l : schemeLabels()) {
      QCOMPARE(schemeColor(LabelScheme::White, l), QColor(255, 255, 255));
      QCOMPARE(schemeColor(LabelScheme::Black, l), QColor(0, 0, 0));
      QCOMPARE(schemeColor(LabelScheme::Gray, l), QColor(120, 125, 129));
      white += schemeColor(LabelScheme::Mix, l) == QColor(255, 255, 255);
    }
    // The White, Black and Gray schemes give one colour to all 36 labels, while Mix makes 23 of
    // them white.
    QCOMPARE(white, 23);
  }
};

QUORVANE_TEST(SessionRulesTests)
#include "rules_tests.moc"
