// Opening the table of contents on a fixture bank.
#include <QAction>

#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"
#include "support/BankFaults.h"
#include "support/Waits.h"

using namespace contentstest;
using testsupport::BankFault;

// BankFault must be registered as a metatype before addColumn<BankFault> and QFETCH can store it
// in the data rows.
Q_DECLARE_METATYPE(BankFault)

class OpeningTest : public QObject {
  Q_OBJECT
 private slots:
  void opensOnTheBankAndTheLastSession() {
    Fixture f(bank({{"Airway", 3}, {"Cardiac", 2}}));
    // These settings rows stand for the last session. Each value reappears in staScores2 in the
    // order of the labels in staScores.
    f.settings("Chapter", "Cardiac");
    f.settings("Date1", "Sunday, 13 December 2026");
    f.settings("Time1", "10:00:00");
    f.settings("balloon", "03:20");
    f.settings("Correct", "7");
    f.settings("Incorrect", "2");
    f.settings("Score", "78");
    f.settings("Count", "9");
    f.settings("Total", "4");
    f.settings("First", "Ann");
    f.settings("User", "Reader");
    // Chapters.Line holds a chapter's best score, which txtLastScore shows as "88" beside "High
    // Score -->".
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '88' WHERE Chapter = 'Cardiac'"));
    QVERIFY(f.db->execute("UPDATE Recall SET Count = 'Normal'"));
    frmContents* w = f.open();

    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));
    // Cardiac is the second row, so index 1 comes from the Chapter setting.
    QCOMPARE(w->List1->listIndex(), 1);  // the last test's chapter is the one chosen
    QCOMPARE(w->txtK->text(), "Cardiac");
    QCOMPARE(w->txtChapter->text(), "Cardiac");
    QCOMPARE(w->staScores->text(),
             "Last Chapter Accessed -\rDate Of Access -\rTime Of Access -\rTime Duration -\r"
             "Number Of Questions Answered Correctly -\rNumber Of Questions Answered Incorrectly -\r"
             "Score -\rLast Question Answered -\r");
    // Each line of staScores2 ends in \r and pairs with the same line of staScores. The score gets
    // "%" added, so "78" becomes "78%".
    QCOMPARE(w->staScores2->text(),
             "Cardiac\rSunday, 13 December 2026\r10:00:00\r03:20\r7\r2\r78%\r9\r");
    QCOMPARE(w->txtUser->text(), "Ann Reader");
    QCOMPARE(w->txtQNUMLook->text(), "4");
    QCOMPARE(w->txtLastScore->text(), "88");
    QCOMPARE(w->lblScore->text(), "High Score -->");
    QVERIFY(!w->lblPercent->isHidden());
    QCOMPARE(w->txtDetect->text(), "Normal");
    // When the window opens, the title uses the "  -  Apple Version" form, with two spaces on each
    // side of the dash.
    QCOMPARE(w->windowTitle(), "Table Of Contents - Quorvane Version 1.0  -  Apple Version - Normal");
    QVERIFY(w->mnuMax()->isEnabled());
    QVERIFY(!w->mnuNormal()->isEnabled());
    QVERIFY(w->staCount->text().startsWith("Cardiac has 2 questions.\r\r"));
    // The skin box holds 19 entries and shows the prompt "Available Skins" as its text.
    QCOMPARE(w->cmbSkin->listCount(), 19);
    QCOMPARE(w->cmbSkin->text(), "Available Skins");
    QVERIFY(w->grpDrillforge->isVisible());
    QVERIFY(w->txtRename->isHidden());
    QVERIFY(w->cmdRename->isHidden());
    QVERIFY(!w->cmdSave->isEnabled());
    QVERIFY(!w->txtNewChapter->isEnabled());
    QCOMPARE(w->txtWz->text(), "1");
  }

  // A stored mode in other capitals still maximizes; the title keeps it as stored.
  void maxModeMaximizesOnceShown() {
    Fixture f(bank({{"Airway", 1}}));
    QVERIFY(f.db->execute("UPDATE Recall SET Count = 'max'"));
    frmContents* w = f.open();
    QCOMPARE(w->windowTitle(), "Table Of Contents - Quorvane Version 1.0  -  Apple Version - max");
    QVERIFY(!w->mnuMax()->isEnabled());
    QVERIFY(w->mnuNormal()->isEnabled());
    // The lower-case "max" already disables mnuMax, but the window is maximized only after it has
    // been shown, so the check polls for up to kWaitBound.
    QVERIFY(!w->isMaximized());
    QTRY_VERIFY_WITH_TIMEOUT(w->isMaximized(), testsupport::kWaitBound);
  }

  // No Recall row, no settings row, a skin that names nothing: the window opens.
  void missingRowsOpenQuietly() {
    Fixture f(bank({{"Airway", 1}}));
    QVERIFY(f.db->execute("DELETE FROM Recall"));
    QVERIFY(f.db->execute("DELETE FROM Settings1"));
    frmContents* w = f.open();
    QCOMPARE(w->txtDetect->text(), "");
    QVERIFY(w->windowTitle().endsWith("Apple Version - "));
    QVERIFY(w->mnuMax()->isEnabled());
    QVERIFY(w->mnuNormal()->isEnabled());
    QCOMPARE(w->txtK->text(), "");
    // With no settings row, all eight fields are empty, yet the score line still gets its "%".
    QCOMPARE(w->staScores2->text(), "\r\r\r\r\r\r%\r\r");
    QVERIFY(w->backdrop().isNull());
    // The chapter name is empty, so the count line begins with a space.
    QVERIFY(w->staCount->text().startsWith(" has 0 questions.\r\r"));
  }

  // Closing and referring again opens a fresh window: one list, one suffix.
  void reopeningAfterCloseStartsAfresh() {
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    w->close();
    // Flushing deferred deletes destroys the closed window. The second open then must build a new
    // window whose list, title suffix and skin list are not doubled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmContents::existing());
    w = f.open();
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(w->windowTitle(), "Table Of Contents - Quorvane Version 1.0  -  Apple Version - Normal");
    QCOMPARE(w->cmbSkin->listCount(), 19);
  }

  // Opened on a bank another program holds locked or whose chapter list or
  // settings row is damaged: what could not be read is said in one box (the
  // doubles fail on any other), the list is no empty bank, the last test is
  // no empty chapter to choose, and the summary names no empty chapter.
  void opensOnABrokenBank_data() {
    // The columns are: the kind of fault; the table to damage, empty for a lock; the one message
    // expected; the chapters listed; and the expected txtK key.
    QTest::addColumn<BankFault>("fault");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("chapters");
    QTest::addColumn<QString>("key");
    const QString chapters = "The chapters could not be read from the database.";
    const QString lastTest = "The last test could not be read from the database.";
    // A lock makes both reads fail, so both sentences and the busy sentence appear in one message,
    // the list is empty and the key falls back to "All".
    QTest::newRow("locked") << BankFault::Locked << ""
                            << chapters + " " + lastTest + testsupport::kBusySentence << QStringList()
                            << "All";
    // With Chapters damaged, the chapter list and Cardiac's best score both fail, but Settings1
    // still yields the last test, so the key is Cardiac.
    QTest::newRow("chapters damaged")
        << BankFault::Corrupt << "Chapters"
        << chapters + " The best score of chapter " + quoted("Cardiac") + " could not be read from the database."
        << QStringList() << "Cardiac";
    QTest::newRow("settings damaged") << BankFault::Corrupt << "Settings1" << lastTest
                                      << QStringList{"Airway", "Cardiac"} << "All";
  }
  void opensOnABrokenBank() {
    QFETCH(BankFault, fault);
    QFETCH(QString, table);
    QFETCH(QString, said);
    QFETCH(QStringList, chapters);
    QFETCH(QString, key);
    Fixture f(bank({{"Airway", 3}, {"Cardiac", 2}}));
    f.settings("Chapter", "Cardiac");
    f.settings("Score", "78");
    // Every chapter gets a best score of 88, so a read that succeeds would show it.
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '88'"));
    // The fixture's own connection is dropped before the file is broken.
    f.db.reset();
    testsupport::BankBreakage broken(f.env.bankPath(), fault, table);
    QVERIFY(broken.ok());
    f.env.dialogs->expectMessage(said);
    frmContents* w = f.open();
    QVERIFY(f.env.dialogs->allAnswersUsed());
    // The queued message must be used, and it must be the only message shown.
    QCOMPARE(f.env.dialogs->messages().size(), 1);
    QCOMPARE(rows(w->List1), chapters);
    QCOMPARE(w->txtK->text(), key);
    QVERIFY(!w->txtChapter->text().isEmpty());
    // The count line must not quote an empty chapter ("of  could") or start with the count of an
    // empty name (" has").
    QVERIFY2(!w->staCount->text().contains("of  could") && !w->staCount->text().startsWith(" has"),
             qPrintable(w->staCount->text()));
    if (fault == BankFault::Locked)
      QCOMPARE(w->staCount->text(),
               "The statistics of " + quoted("ALL") + " could not be read from the database." + testsupport::kBusySentence);
    // Only in the row that damages Chapters does Settings1 stay readable. In the other rows
    // staScores2 stays empty rather than showing a lone "%".
    const bool lastTestRead = table == "Chapters";
    QCOMPARE(w->staScores2->text().isEmpty(), !lastTestRead);  // no "%" of an empty score
    QCOMPARE(w->lblScore->text(), QString());
    QVERIFY(w->lblPercent->isHidden());

    // Resume Test then says the last test cannot be read, not that there is
    // none, and opens no quiz window.
    if (!lastTestRead) {
      // The busy sentence is added only when the fault is a lock.
      f.env.dialogs->expectMessage("The last test could not be read from the database." +
                                   QString(fault == BankFault::Locked ? testsupport::kBusySentence : ""));
      platform::push(w->cmdReLoad);
      QVERIFY(f.env.dialogs->allAnswersUsed());
      QVERIFY(!frmMain::existing());
    }
  }

  void cannotOpenTheDatabase() {
    Fixture f(bank({{"Airway", 1}}));
    f.db.reset();
    // With the bank file removed, opening fails: the abort message is expected, one quit with code
    // 0 is recorded, and after the flush no contents window remains.
    QVERIFY(QFile::remove(f.env.bankPath()));
    f.env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    platform::guard([&] { f.open(); });
    QCOMPARE(f.env.application->quits, QList<int>{0});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmContents::existing());
  }
};

QUORVANE_TEST(OpeningTest)
#include "opening_tests.moc"
