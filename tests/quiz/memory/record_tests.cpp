// The record of the last test stays true: the high-score row beside the
// chosen chapter shows that chapter's own state after a test that moved to
// another chapter, and a window opened only to print the last test's report
// leaves that test's record as it was.
#include "MemoryFixture.h"
#include "support/TestMain.h"

using namespace memorytest;

namespace {
void leave(frmMain* w, bool exitButton) {
  if (exitButton)
    platform::push(w->cmdExit);
  else
    w->_FileExit_Action();
  Memory::settle();
}

// The high-score row as the user reads it: label, score and whether "%" shows.
QString highScoreRow(const frmContents* toc) {
  return toc->lblScore->text() + toc->txtLastScore->text() + (toc->lblPercent->isHidden() ? "" : "%");
}
}  // namespace

class RecordTests : public QObject {
  Q_OBJECT
 private slots:
  // A first test beats Trauma's best; a second one, begun in Trauma and
  // finished in Airway (best 60) with a lower score, leaves the row showing
  // Airway's stored best, not the earlier new high score.
  void highScoreRowFollowsTheChosenChapter_data() {
    QTest::addColumn<bool>("exitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("File Exit") << false;
  }
  void highScoreRowFollowsTheChosenChapter() {
    QFETCH(bool, exitButton);
    Memory m;
    QVERIFY(m.db()->execute("UPDATE Chapters SET Line = '40' WHERE Chapter = 'Trauma'"));
    QVERIFY(m.db()->execute("UPDATE Chapters SET Line = '60' WHERE Chapter = 'Airway'"));
    frmContents* toc = m.contents("Trauma");
    toc->GetLastScore();
    QCOMPARE(highScoreRow(toc), QString("High Score -->40%"));

    platform::push(toc->cmdLoadChapter);
    frmMain* w = frmMain::existing();
    w->optB->setValue(true);  // "Splint first?": b is right
    leave(w, true);
    QCOMPARE(highScoreRow(toc), QString("New High Score --> 100%"));
    QCOMPARE(m.bestScores(), QString("100||||60"));

    platform::push(toc->cmdLoadChapter);
    w = frmMain::existing();
    w->cmb1->setListIndex(w->cmb1->findText("Airway"));
    QCOMPARE(w->txtK->text(), QString("Airway"));
    w->optA->setValue(true);  // "Shared question" of Airway: B is right
    QCOMPARE(w->txtScore->text(), QString("0"));
    leave(w, exitButton);
    QCOMPARE(toc->txtChapter->text(), QString("Airway"));
    QCOMPARE(highScoreRow(toc), QString("High Score -->60%"));
    QCOMPARE(m.bestScores(), QString("100||||60"));
  }

  // Print Test Results, then leaving the window it opened: the record of
  // the test reported is kept byte for byte, and the panel still shows it.
  // An answer given after the report makes it a test of its own, stored.
  void reportLeavesTheRecord_data() {
    QTest::addColumn<bool>("exitButton");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Exit button") << true << false;
    QTest::newRow("File Exit") << false << false;
    QTest::newRow("answered after the report") << true << true;
  }
  void reportLeavesTheRecord() {
    QFETCH(bool, exitButton);
    QFETCH(bool, answer);
    Memory m;
    m.storeLastTest();
    m.flag("Signs of shock?", "X", "X");
    QVERIFY(m.db()->execute("UPDATE Chapters SET Line = '10'"));
    const QString before = m.lastTestRecord();
    frmContents* toc = m.contents("Airway");
    const QString panel = toc->staScores2->text();
    m.env.clock->date = "Sunday, December 13, 2026";
    m.env.clock->time = "4:00:00 AM";
    m.env.printing->expectPrint();
    platform::push(toc->cmdPrint);
    frmMain* w = frmMain::existing();
    QVERIFY(w && w->isVisible());
    m.env.clock->advanceSeconds(90);
    if (answer) w->optD->setValue(true);  // "Signs of shock?": D is right
    leave(w, exitButton);
    QVERIFY(!frmMain::existing());
    if (!answer) {
      QCOMPARE(m.lastTestRecord(), before);
      QCOMPARE(toc->staScores2->text(), panel);
      QCOMPARE(m.bestScores(), QString("10|10|10|10|10"));
    } else {
      QCOMPARE(m.setting("Count"), QString("5"));
      QCOMPARE(m.setting("Date1"), QString("Sunday, December 13, 2026"));
      QCOMPARE(m.setting("Time1"), QString("4:00:00 AM"));
    }
  }
};

QUORVANE_TEST(RecordTests)
#include "record_tests.moc"
