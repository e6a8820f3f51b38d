// The statistics of a chapter and of the whole bank, and choosing the selection.
#include "ContentsFixture.h"
#include "data/ChapterKey.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"
#include "support/BankFaults.h"
#include "support/Waits.h"

using namespace contentstest;

namespace {
// Marks the first `answered` questions of a chapter answered, the first
// `wrong` of them also wrong.
void answer(Fixture& f, const QString& chapter, int answered, int wrong) {
  for (int i = 1; i <= answered; ++i) f.flag(QString("%1 q%2").arg(chapter).arg(i), "Remember", "X");
  for (int i = 1; i <= wrong; ++i) f.flag(QString("%1 q%2").arg(chapter).arg(i), "X", "X");
}
const QString kRule = QString(36, '-');

// The user's road through the quiz window: "Load Chapter" on the chosen
// chapter, or "Load All Chapters" for the whole bank.
frmMain* loadQuiz(frmContents* toc, const QString& key) {
  if (app::isWholeBank(key)) {
    QTest::mouseClick(toc->cmdLoadAll, Qt::LeftButton);
  } else {
    for (int row = 0; row < toc->List1->listCount(); ++row)
      if (toc->List1->list(row) == key && toc->List1->listIndex() != row) clickRow(toc->List1, row);
    QTest::mouseClick(toc->cmdLoadChapter, Qt::LeftButton);
  }
  frmMain* quiz = frmMain::existing();
  if (quiz && !QTest::qWaitForWindowExposed(quiz, testsupport::kWaitBound)) return nullptr;
  return quiz;
}

// Answers "Pediatrics q<n>" with the letter (B is right, A wrong): the
// question is found from the first with Next, its choice clicked.
void answerQuestion(frmMain* quiz, int n, const QString& letter) {
  const QString question = QString("Pediatrics q%1").arg(n);
  platform::push(quiz->cmdFirst);
  QVERIFY(testsupport::deferredStepsRun());
  for (int i = 0; i < quiz->rs.recordCount() && quiz->txtQuestion->text() != question; ++i) {
    QTest::mouseClick(quiz->cmdNext, Qt::LeftButton);
    QVERIFY(testsupport::deferredStepsRun());
  }
  QCOMPARE(quiz->txtQuestion->text(), question);
  QTest::mouseClick(letter == "A" ? quiz->optA : quiz->optB, Qt::LeftButton);
  QCOMPARE(quiz->txtSA->text(), letter == "B" ? "Correct" : "Incorrect");
}

// Leaves the quiz window by Exit: the table of contents shows the
// statistics of the key the quiz window was on.
void leave(frmMain* quiz) {
  QTest::mouseClick(quiz->cmdExit, Qt::LeftButton);
  QVERIFY(testsupport::deferredStepsRun());
  QVERIFY(!frmMain::existing());
}

// The Question Bank Information summary of a selection with the counts
// wrong, correct, answered, unanswered and percent.
QString summary(const QString& name, int size, const QList<int>& c, int bankSize) {
  const bool all = app::isWholeBank(name);
  QString text = name + " has " + QString::number(size) + " questions.\r\r" + QString::number(c[0]) +
                 (all ? "  Incorectly" : "  Incorrectly") + " Answered Questions.\r" + QString::number(c[1]) +
                 "  Correctly Answered Questions.\r" + (all ? "\r" : "") + kRule + "\r" +
                 QString::number(c[2]) + "  Total Questions Answered.\r\r" + QString::number(c[3]) +
                 " Unanswered Questions.\r\r";
  if (c[2] != 0) text += QString::number(c[4]) + "%  From All Questions Answered\r\r";
  return text + "There are " + QString::number(bankSize) + " Questions in  Quorvane Version 1.0\r\r";
}

// What the table of contents shows of the selection: the summary, the
// hidden counts the other windows read, and the list of wrongly answered
// questions, all agreeing: none below 0, wrong and correct adding up to the
// answered, answered and unanswered within the selection, the percentage
// from 0 to 100.
void verifyStatistics(frmContents* toc, const QString& key, int size, const QList<int>& counts, int bankSize) {
  QCOMPARE(toc->txtK->text(), key);
  QCOMPARE(toc->staCount->text(), summary(key, size, counts, bankSize));
  const qint64 wrong = toc->txtN->text().toLongLong(), correct = toc->txtTC->text().toLongLong();
  const qint64 answered = toc->txtCC->text().toLongLong(), unanswered = toc->txtUn->text().toLongLong();
  QCOMPARE((QList<qint64>{wrong, correct, answered, unanswered}),
           (QList<qint64>{counts[0], counts[1], counts[2], counts[3]}));
  QVERIFY(wrong >= 0 && correct >= 0 && unanswered >= 0);
  QCOMPARE(wrong + correct, answered);
  QVERIFY(answered + unanswered <= size);
  if (answered != 0) {
    QCOMPARE(toc->txtXX->text(), QString::number(counts[4]));
    QVERIFY(counts[4] >= 0 && counts[4] <= 100);
  }
  QCOMPARE(toc->List2->listCount(), 2 * wrong);
}
}  // namespace

class StatisticsTest : public QObject {
  Q_OBJECT
 private slots:
  void summaryText_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("wrongRows");
    QTest::newRow("chapter") << "Cardiac"
        << "Cardiac has 40 questions.\r\r2  Incorrectly Answered Questions.\r10  Correctly Answered "
           "Questions.\r" + kRule + "\r12  Total Questions Answered.\r\r28 Unanswered Questions.\r\r"
           "83%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 4;
    QTest::newRow("chapter in other capitals") << "cARDIAC"
        << "cARDIAC has 40 questions.\r\r2  Incorrectly Answered Questions.\r10  Correctly Answered "
           "Questions.\r" + kRule + "\r12  Total Questions Answered.\r\r28 Unanswered Questions.\r\r"
           "83%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 4;
    QTest::newRow("whole bank") << "ALL"
        << "ALL has 250 questions.\r\r2  Incorectly Answered Questions.\r10  Correctly Answered "
           "Questions.\r\r" + kRule + "\r12  Total Questions Answered.\r\r238 Unanswered Questions.\r\r"
           "83%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 4;
    // Wrong flags kept after the answered flags were reset or emptied: a
    // wrongly answered question stays answered, and counts once.
    QTest::newRow("wrong, answered flag emptied") << "Single"
        << "Single has 1 question.\r\r1  Incorrectly Answered Questions.\r0  Correctly Answered "
           "Questions.\r" + kRule + "\r1  Total Questions Answered.\r\r0 Unanswered Questions.\r\r"
           "0%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 2;
    QTest::newRow("wrong, answered flags reset") << "Trio"
        << "Trio has 3 questions.\r\r3  Incorrectly Answered Questions.\r0  Correctly Answered "
           "Questions.\r" + kRule + "\r3  Total Questions Answered.\r\r0 Unanswered Questions.\r\r"
           "0%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 6;
    // Marks never written (no X mark; no Remember mark on the second) count
    // as what they are: not wrong, and answered only where the Remember mark
    // says so.
    QTest::newRow("marks never written") << "Other"
        << "Other has 206 questions.\r\r0  Incorrectly Answered Questions.\r1  Correctly Answered "
           "Questions.\r" + kRule + "\r1  Total Questions Answered.\r\r204 Unanswered Questions.\r\r"
           "100%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 0;
    QTest::newRow("no such chapter") << "Nowhere"
        << "Nowhere has 0 questions.\r\r0  Incorrectly Answered Questions.\r0  Correctly Answered "
           "Questions.\r" + kRule + "\r0  Total Questions Answered.\r\r0 Unanswered Questions.\r\r"
           "There are 250 Questions in  Quorvane Version 1.0\r\r"
        << 0;
  }
  void summaryText() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(int, wrongRows);
    Fixture f(bank({{"Cardiac", 40}, {"Single", 1}, {"Trio", 3}, {"Other", 206}}));
    answer(f, "Cardiac", 12, 2);
    f.flag("Single q1", "X", "X");
    f.flag("Single q1", "Remember", "");
    answer(f, "Trio", 1, 3);
    for (const char* q : {"Trio q2", "Trio q3"}) f.flag(q, "Remember", "R");
    // Wrong flags of the whole bank besides Cardiac's are cleared for the bank row.
    if (key == "ALL") QVERIFY(f.db->execute("UPDATE Questions SET X = '', Remember = 'R' WHERE Chapter IN ('Single', 'Trio')"));
    if (key == "ALL") QVERIFY(f.db->execute("UPDATE Questions SET Remember = 'x' WHERE Question = 'Cardiac q1'"));
    if (key == "Other") {
      QVERIFY(f.db->execute("UPDATE Questions SET X = NULL WHERE Chapter = 'Other'"));
      f.flag("Other q1", "Remember", "X");
      QVERIFY(f.db->execute("UPDATE Questions SET Remember = NULL WHERE Question = 'Other q2'"));
    }
    frmContents* w = f.open();
    w->txtK->setText(key);
    w->txtChapter->setText(key);
    platform::push(w->cmdGet);
    QCOMPARE(w->staCount->text(), expected);
    QCOMPARE(w->List2->listCount(), wrongRows);
    platform::push(w->cmdGet);  // a second push replaces, never appends
    QCOMPARE(w->staCount->text(), expected);
    QCOMPARE(w->List2->listCount(), wrongRows);
    if (key == "Cardiac") {
      QCOMPARE(rows(w->List2), (QStringList{"Cardiac q1", "", "Cardiac q2", ""}));
      QCOMPARE(w->txtN->text(), "2");
      QCOMPARE(w->txtCC->text(), "12");
      QCOMPARE(w->txtTC->text(), "10");
      QCOMPARE(w->txtXX->text(), "83");
      QCOMPARE(w->txtUn->text(), "28");
    }
  }

  // Questions > Clear Question Markers empties the answered markers and
  // keeps the wrong answers: a wrongly answered question stays answered, so
  // the counts of the chapter and of the whole bank agree with each other
  // after the clear and after answering again. Five of Pediatrics' eight
  // answered (three wrongly, A), the markers cleared, then the row's answers
  // given; Trauma's first question was answered wrongly before.
  void countsAgreeAfterTheMarkersAreCleared_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("again");       // "<question number><letter>"
    QTest::addColumn<QList<int>>("afterClear");  // wrong, correct, answered, unanswered, percent
    QTest::addColumn<QList<int>>("afterAgain");
    QTest::addColumn<QString>("flags");  // Pediatrics' X/Remember at the end
    const struct {
      const char* name;
      QStringList again;
      QList<int> chapter, all;
      const char* flags;
    } rows[] = {
        {"a new question right", {"6B"}, {3, 1, 4, 4, 25}, {4, 1, 5, 7, 20},
         "X/R X/R X/R /R /R /X /R /R"},
        {"a wrong one right", {"1B"}, {2, 1, 3, 5, 33}, {3, 1, 4, 8, 25}, "/X X/R X/R /R /R /R /R /R"},
        {"a wrong one wrong again", {"2A"}, {3, 0, 3, 5, 0}, {4, 0, 4, 8, 0}, "X/R X/X X/R /R /R /R /R /R"},
        {"every one right", {"1B", "2B", "3B", "4B", "5B", "6B", "7B", "8B"}, {0, 8, 8, 0, 100},
         {1, 8, 9, 3, 89}, "/X /X /X /X /X /X /X /X"},
    };
    for (const auto& r : rows) {
      QTest::addRow("chapter, %s", r.name) << "Pediatrics" << r.again << QList<int>{3, 0, 3, 5, 0} << r.chapter
                                           << QString(r.flags);
      QTest::addRow("All, %s", r.name) << "All" << r.again << QList<int>{4, 0, 4, 8, 0} << r.all
                                       << QString(r.flags);
    }
  }
  void countsAgreeAfterTheMarkersAreCleared() {
    QFETCH(QString, key);
    QFETCH(QStringList, again);
    QFETCH(QList<int>, afterClear);
    QFETCH(QList<int>, afterAgain);
    QFETCH(QString, flags);
    Fixture f(bank({{"Pediatrics", 8}, {"Trauma", 4}}));
    f.flag("Trauma q1", "X", "X");
    f.flag("Trauma q1", "Remember", "X");
    f.flag("Trauma q2", "Remember", "X");
    frmContents* toc = f.open();
    toc->show();
    const int size = app::isWholeBank(key) ? 12 : 8;

    frmMain* quiz = loadQuiz(toc, key);
    QVERIFY(quiz);
    for (int n = 1; n <= 5 && !QTest::currentTestFailed(); ++n) answerQuestion(quiz, n, n <= 3 ? "A" : "B");
    f.env.dialogs->expectMessage("Please exit out of chapter for changes to take effect.");
    MenuBar2()->item("ClearMarkers")->trigger();
    QVERIFY(f.env.dialogs->allAnswersUsed());
    leave(quiz);
    verifyStatistics(toc, key, size, afterClear, 12);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(f.column("SELECT * FROM Questions", "Remember"), QStringList(12, "R"));

    quiz = loadQuiz(toc, key);
    QVERIFY(quiz);
    for (const QString& answer : again)
      if (!QTest::currentTestFailed()) answerQuestion(quiz, answer.chopped(1).toInt(), answer.right(1));
    leave(quiz);
    verifyStatistics(toc, key, size, afterAgain, 12);
    if (QTest::currentTestFailed()) return;
    QStringList marks;
    app::RecordSet r = f.db->select("SELECT * FROM Questions");
    for (r.moveFirst(); !r.eof(); r.moveNext()) marks << r.field("X") + "/" + r.field("Remember");
    QCOMPARE(marks.join(' '), flags + " X/R /R /R /R");
    QCOMPARE(f.env.dialogs->unexpected(), QStringList());
  }

  // "Load Unanswered Questions Only" drills the questions the statistics
  // count as unanswered: a wrongly answered question whose marker was
  // cleared is answered, and is not among them.
  void unansweredDrillHoldsTheCountedQuestions_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("chapter") << "Pediatrics";
    QTest::newRow("All") << "All";
  }
  void unansweredDrillHoldsTheCountedQuestions() {
    QFETCH(QString, key);
    Fixture f(bank({{"Pediatrics", 4}, {"Trauma", 2}}));
    for (const char* q : {"Pediatrics q1", "Pediatrics q3", "Trauma q2"}) f.flag(q, "X", "X");
    f.flag("Pediatrics q2", "Remember", "X");
    frmContents* toc = f.open();
    toc->show();
    if (app::isWholeBank(key))
      toc->Reset_MouseDown(1, 1);
    else
      clickRow(toc->List1, 0);
    QCOMPARE(toc->txtUn->text(), app::isWholeBank(key) ? "2" : "1");
    QTest::mouseClick(toc->PushButton1, Qt::LeftButton);
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    QStringList drilled;
    for (int i = 0; i < quiz->rs.recordCount(); ++i) {
      quiz->rs.moveTo(i);
      drilled << quiz->rs.field("Question");
    }
    QCOMPARE(drilled, app::isWholeBank(key) ? (QStringList{"Pediatrics q4", "Trauma q1"})
                                            : (QStringList{"Pediatrics q4"}));
    QCOMPARE(QString::number(drilled.size()), toc->txtUn->text());

    // With every unmarked question of the selection answered wrongly there
    // is nothing to drill, and the button says so.
    QVERIFY(f.db->execute("UPDATE Questions SET X = 'X' WHERE Question IN ('Pediatrics q4', 'Trauma q1')"));
    quiz->closeWindow();
    QVERIFY(testsupport::deferredStepsRun());
    platform::push(toc->cmdGet);
    QCOMPARE(toc->txtUn->text(), "0");
    f.env.dialogs->expectMessage("There are no unanswered questions for " + quoted(toc->txtK->text()) + " .");
    platform::push(toc->PushButton1);
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QVERIFY(!frmMain::existing());
  }

  void choosingAndFindAll() {
    Fixture f(bank({{"Airway", 2}, {"all", 1}, {"Cardiac", 3}}));
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '75' WHERE Chapter = 'Cardiac'"));
    frmContents* w = f.open();
    w->List1->setListIndex(2);
    QCOMPARE(w->txtK->text(), "Cardiac");
    QCOMPARE(w->txtChapter->text(), "Cardiac");
    QCOMPARE(w->txtNewChapter->text(), "Cardiac");
    QVERIFY(w->cmdDelete->isEnabled());
    QVERIFY(w->cmdLoadChapter->isEnabled());
    QVERIFY(w->staCount->text().startsWith("Cardiac has 3 questions."));
    QCOMPARE(w->txtLastScore->text(), "75");

    // "Find All": the whole bank, with no chapter highlighted; the high
    // score stays.
    w->Reset_MouseDown(1, 1);
    QCOMPARE(w->txtK->text(), "All");
    QVERIFY(!w->cmdLoadChapter->isEnabled());
    QVERIFY(w->staCount->text().startsWith("All has 6 questions.\r\r0  Incorectly"));
    QCOMPARE(w->List1->listIndex(), -1);
    QCOMPARE(w->txtLastScore->text(), "75");

    // A chapter row reading "all" counts as the whole bank.
    w->List1->setListIndex(1);
    QVERIFY(!w->cmdLoadChapter->isEnabled());
    QVERIFY(w->staCount->text().startsWith("all has 6 questions."));
    QCOMPARE(w->txtLastScore->text(), "");
    QCOMPARE(w->lblScore->text(), "");
    QVERIFY(w->lblPercent->isHidden());

    // Losing the selection empties the key and disables Delete.
    w->List1->setListIndex(-1);
    QCOMPARE(w->txtK->text(), "");
    QCOMPARE(w->txtNewChapter->text(), "");
    QVERIFY(!w->cmdDelete->isEnabled());
    QVERIFY(w->cmdLoadChapter->isEnabled());
  }

  // Names with quotes are bound, not spliced: each counts its own questions.
  void quotedChapterNames() {
    Fixture f(bank({{"Bob's", 2}, {"x' OR 'a'='a", 3}, {"Other", 4}}));
    answer(f, "Bob's", 1, 1);
    frmContents* w = f.open();
    w->List1->setListIndex(0);
    QVERIFY(w->staCount->text().startsWith("Bob's has 2 questions.\r\r1  Incorrectly"));
    QCOMPARE(rows(w->List2), (QStringList{"Bob's q1", ""}));
    w->List1->setListIndex(1);
    QVERIFY(w->staCount->text().startsWith("x' OR 'a'='a has 3 questions.\r\r0  Incorrectly"));
    QCOMPARE(w->List2->listCount(), 0);
  }

  void highScoreSavedForTheChapterOnly() {
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    f.settings("Chapter", "Cardiac");
    frmContents* w = f.open();
    QCOMPARE(w->txtLastScore->text(), "");
    QVERIFY(w->lblPercent->isHidden());
    w->txtLastScore->setText(" 91 ");
    w->SaveLastScore();
    // A first best score: the new score shows, the percent sign stays hidden.
    QCOMPARE(w->lblScore->text(), "New High Score --> ");
    QCOMPARE(w->txtLastScore->text(), " 91 ");
    QVERIFY(w->lblPercent->isHidden());
    QCOMPARE(f.column("SELECT * FROM Chapters", "Line"), (QStringList{"", "91"}));
    // The whole bank has no row: nothing is stored.
    w->txtK->setText("All");
    w->txtLastScore->setText("99");
    w->SaveLastScore();
    QCOMPARE(f.column("SELECT * FROM Chapters", "Line"), (QStringList{"", "91"}));
  }

  // Statistics that cannot be read show no zeros: the summary says so, the
  // hidden counts hold no number, and "Load All Chapters" does not say the
  // bank is empty.
  void unreadableStatisticsAreNoZeros_data() {
    QTest::addColumn<bool>("missing");
    QTest::newRow("corrupt") << false;
    QTest::newRow("missing") << true;
  }
  void unreadableStatisticsAreNoZeros() {
    QFETCH(bool, missing);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    if (missing)
      QVERIFY(testsupport::dropTable(f.env.bankPath(), "Questions"));
    else
      QVERIFY(testsupport::corruptTable(f.env.bankPath(), "Questions"));
    w->List1->setListIndex(0);
    QCOMPARE(w->staCount->text(), "The statistics of " + quoted("Airway") + " could not be read from the database.");
    for (auto* count : {w->txtN, w->txtUn, w->txtCC, w->txtTC}) QCOMPARE(count->text(), "");
    QCOMPARE(w->List2->listCount(), 0);
    // No chapter chosen: the summary names no empty chapter.
    w->List1->setListIndex(-1);
    QCOMPARE(w->txtChapter->text(), "");
    QCOMPARE(w->staCount->text(), "The statistics could not be read from the database.");
    f.env.dialogs->declineUnscripted = true;
    platform::push(w->cmdLoadAll);
    for (const QString& said : f.env.dialogs->unexpected())
      QVERIFY2(!said.startsWith("Does not appear"), qPrintable(said));
  }

  // A best score that cannot be read or stored is said once; no new high
  // score is claimed and the stored one stays.
  void highScoreNotStoredIsNotClaimed_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("locked") << "locked";
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("missing") << "missing";
  }
  void highScoreNotStoredIsNotClaimed() {
    QFETCH(QString, fault);
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '40'"));
    f.settings("Chapter", "Airway");
    frmContents* w = f.open();
    QCOMPARE(w->lblScore->text(), "High Score -->");
    std::unique_ptr<testsupport::BankLocker> locker;
    if (fault == "locked") locker = std::make_unique<testsupport::BankLocker>(f.env.bankPath());
    if (fault == "corrupt") QVERIFY(testsupport::corruptTable(f.env.bankPath(), "Chapters"));
    if (fault == "missing") QVERIFY(testsupport::dropTable(f.env.bankPath(), "Chapters"));
    f.env.dialogs->declineUnscripted = true;
    w->txtLastScore->setText("91");
    w->SaveLastScore();
    QCOMPARE(f.env.dialogs->unexpected().size(), 1);
    QVERIFY2(f.env.dialogs->unexpected().first().startsWith(
                 "The new high score of chapter " + quoted("Airway") + " could not be saved."),
             qPrintable(f.env.dialogs->unexpected().first()));
    QCOMPARE(w->lblScore->text(), "High Score -->");
    if (locker) {
      locker->release();
      QCOMPARE(f.column("SELECT * FROM Chapters", "Line"), (QStringList{"40", "40"}));
    }
  }
};

QUORVANE_TEST(StatisticsTest)
#include "statistics_tests.moc"
