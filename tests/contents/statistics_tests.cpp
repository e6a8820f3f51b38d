// The statistics of a chapter and of the whole bank, and choosing the selection.
#include "ContentsFixture.h"
#include "support/BankFaults.h"

using namespace contentstest;

namespace {
// Marks the first `answered` questions of a chapter answered, the first
// `wrong` of them also wrong.
void answer(Fixture& f, const QString& chapter, int answered, int wrong) {
  for (int i = 1; i <= answered; ++i) f.flag(QString("%1 q%2").arg(chapter).arg(i), "Remember", "X");
  for (int i = 1; i <= wrong; ++i) f.flag(QString("%1 q%2").arg(chapter).arg(i), "X", "X");
}
const QString kRule = QString(36, '-');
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
    // Wrong flags kept after the answered flags were reset: negative counts.
    QTest::newRow("negative, nothing answered") << "Single"
        << "Single has 1 question.\r\r1  Incorrectly Answered Questions.\r-1  Correctly Answered "
           "Questions.\r" + kRule + "\r0  Total Questions Answered.\r\r0 Unanswered Questions.\r\r"
           "There are 250 Questions in  Quorvane Version 1.0\r\r"
        << 2;
    QTest::newRow("negative percentage") << "Trio"
        << "Trio has 3 questions.\r\r3  Incorrectly Answered Questions.\r-2  Correctly Answered "
           "Questions.\r" + kRule + "\r1  Total Questions Answered.\r\r2 Unanswered Questions.\r\r"
           "-200%  From All Questions Answered\r\rThere are 250 Questions in  Quorvane Version 1.0\r\r"
        << 6;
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
