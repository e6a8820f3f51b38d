// One click, one box: Resume Test, Print Test Results, Load All Chapters and
// the quiz window's Exit on a bank another program holds locked or whose
// tables are damaged or missing say what was not done in exactly one
// message box (the doubles fail the test on any other), with the sentence of
// the lock when locked; a launch whose questions could not be read leaves
// no quiz window, and the table of contents stays in use.
#include "MemoryFixture.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"

using namespace memorytest;
using testsupport::BankFault;

namespace {
const QString kAsk = "Are you sure you would like to resume the last saved test? ";
const QString kQuestions = "The questions could not be read from the database.";
const QString kSettings = "The settings could not be read from the database.";
}  // namespace

Q_DECLARE_METATYPE(BankFault)

class OneBoxTests : public QObject {
  Q_OBJECT
 private slots:
  void launchSaysOnce_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<BankFault>("fault");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("asked");     // the resume question comes first
    QTest::addColumn<QString>("said");   // the one box
    QTest::addColumn<bool>("quizLeft");  // a quiz window is open afterwards
    const QString busy = testsupport::kBusySentence;
    QTest::newRow("resume, locked") << "resume" << BankFault::Locked << "" << false
                                    << kQuestions + busy << false;
    QTest::newRow("resume, questions damaged") << "resume" << BankFault::Corrupt << "Questions"
                                               << false << kQuestions << false;
    QTest::newRow("resume, settings damaged")
        << "resume" << BankFault::Corrupt << "Settings1" << true
        << kSettings + " The last test could not be read from the database." << false;
    QTest::newRow("print, locked") << "print" << BankFault::Locked << "" << false
                                   << kQuestions + busy << false;
    QTest::newRow("print, questions damaged") << "print" << BankFault::Corrupt << "Questions"
                                              << false << kQuestions << false;
    QTest::newRow("print, settings damaged")
        << "print" << BankFault::Corrupt << "Settings1" << false
        << kSettings + " The results of the last test could not be read from the database." << true;
    QTest::newRow("load all, locked") << "load all" << BankFault::Locked << "" << false
                                      << kQuestions + busy << false;
    QTest::newRow("load all, questions damaged") << "load all" << BankFault::Corrupt << "Questions"
                                                 << false << kQuestions << false;
  }
  void launchSaysOnce() {
    QFETCH(QString, command);
    QFETCH(BankFault, fault);
    QFETCH(QString, table);
    QFETCH(bool, asked);
    QFETCH(QString, said);
    QFETCH(bool, quizLeft);
    Memory m;
    m.storeLastTest();
    frmContents* toc = m.contents("Airway");
    const QString before = m.lastTestRecord();
    testsupport::BankBreakage broken(m.env.bankPath(), fault, table);
    QVERIFY(broken.ok());
    if (asked) m.env.dialogs->expectYesNo(true, kAsk);
    m.env.dialogs->expectMessage(said);
    platform::push(command == "resume" ? toc->cmdReLoad
                   : command == "print" ? toc->cmdPrint
                                        : toc->cmdLoadAll);
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(m.env.dialogs->messages().size(), asked ? 2 : 1);
    QCOMPARE(m.env.printing->dialogsShown, 0);
    QCOMPARE(bool(frmMain::existing()), quizLeft);
    QVERIFY(toc->isVisible());
    broken.release();
    if (fault == BankFault::Locked) QCOMPARE(m.lastTestRecord(), before);
  }

  // Leaving the quiz window under a fault: the marks, the results and the
  // best score that could not be handled, and the last test the table of
  // contents could not read back, in one box.
  void exitSaysOnce_data() {
    QTest::addColumn<BankFault>("fault");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("said");
    const QString marks = "The answered-question marks could not be cleared.";
    const QString results = "The results of this test could not be saved.";
    const QString best = "The best score of chapter " + quoted("Trauma") + " could not be read from the database.";
    const QString lastTest = "The last test could not be read from the database.";
    QTest::newRow("locked") << BankFault::Locked << ""
                            << marks + " " + results + " " + best + " " + lastTest +
                                   testsupport::kBusySentence;
    QTest::newRow("settings damaged") << BankFault::Corrupt << "Settings1" << results + " " + lastTest;
    QTest::newRow("settings missing") << BankFault::Missing << "Settings1" << results + " " + lastTest;
    QTest::newRow("marks missing") << BankFault::Missing << "Mark" << marks;
    QTest::newRow("chapters missing") << BankFault::Missing << "Chapters" << best;
  }
  void exitSaysOnce() {
    QFETCH(BankFault, fault);
    QFETCH(QString, table);
    QFETCH(QString, said);
    Memory m;
    m.storeLastTest();
    frmContents* toc = m.contents("Trauma");
    platform::push(toc->cmdLoadChapter);
    frmMain* w = frmMain::existing();
    QVERIFY(w && w->isVisible());
    const QString before = m.lastTestRecord();
    testsupport::BankBreakage broken(m.env.bankPath(), fault, table);
    QVERIFY(broken.ok());
    m.env.dialogs->expectMessage(said);
    platform::push(w->cmdExit);
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(m.env.dialogs->messages().size(), 1);
    Memory::settle();
    QVERIFY(!frmMain::existing());
    QVERIFY(toc->isVisible());
    broken.release();
    if (fault == BankFault::Locked) QCOMPARE(m.lastTestRecord(), before);
  }
};

QUORVANE_TEST(OneBoxTests)
#include "one_box_tests.moc"
