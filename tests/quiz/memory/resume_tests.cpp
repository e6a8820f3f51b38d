// "Resume Test": the last test's chapter (or the whole bank) reloaded at the
// question where it stopped, with its counts; a stored question that is gone.
#include "MemoryFixture.h"
#include "support/TestMain.h"

using namespace memorytest;

namespace {
const QString kAsk = "Are you sure you would like to resume the last saved test? ";

void storeLastTest(Memory& m, const QString& chapter, const QString& total) {
  m.setSetting("Chapter", chapter);
  m.setSetting("Total", total);
  m.setSetting("Correct", "2");
  m.setSetting("Incorrect", "1");
  m.setSetting("Score", "67");
  m.setSetting("Count", "12");
}
}  // namespace

class ResumeTests : public QObject {
  Q_OBJECT
 private slots:
  void resumes_data() {
    QTest::addColumn<QString>("chapter");  // stored key
    QTest::addColumn<QString>("total");    // stored question number
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");  // the quiz window's key afterwards
    QTest::newRow("chapter in other letters") << "tRAUMA" << "3" << 4 << 2 << "tRAUMA";
    QTest::newRow("aLL") << "aLL" << "8" << 9 << 7 << "All";
    QTest::newRow("question gone") << "Trauma" << "99" << 4 << 0 << "Trauma";
    QTest::newRow("chapter with a quote") << "x' OR 'a'='a" << "1" << 1 << 0 << "x' OR 'a'='a";
  }
  void resumes() {
    QFETCH(QString, chapter);
    QFETCH(QString, total);
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QString, key);
    Memory m;
    storeLastTest(m, chapter, total);
    frmContents* toc = m.contents("Airway");
    m.env.dialogs->expectYesNo(true, kAsk);
    toc->cmdReLoad_Action();
    frmMain* w = frmMain::existing();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->rs.recordCount(), count);
    verifyInStep(w, row);
    QCOMPARE(w->txtK->text(), key);
    QCOMPARE(QStringList({w->txtCorrect->text(), w->txtIncorrect->text(), w->txtScore->text(),
                          w->txtCount1->text()}),
             QStringList({"2", "1", "67", "12"}));
    const bool all = key == "All";
    QCOMPARE(w->RenumberDatabase()->isVisible(), all);
    QCOMPARE(w->RenumberQuestions()->isVisible(), !all);
    QVERIFY(m.env.dialogs->allAnswersUsed());
  }

  // From the resumed question the run goes on: Next to the last question,
  // Back, and answers counted on from the stored counts.
  void goesOnFromTheResumedQuestion() {
    Memory m;
    storeLastTest(m, "Trauma", "3");
    frmContents* toc = m.contents("Trauma");
    m.env.dialogs->expectYesNo(true, kAsk);
    toc->cmdReLoad_Action();
    frmMain* w = frmMain::existing();
    w->optA->setValue(true);  // "Shared question": A is right
    QCOMPARE(w->txtCount1->text(), QString("13"));
    QCOMPARE(w->txtCorrect->text(), QString("3"));
    platform::push(w->cmdNext);
    verifyInStep(w, 3);
    m.env.dialogs->expectMessage("This is the last question.");
    platform::push(w->cmdNext);
    platform::push(w->cmdPrevious);
    platform::push(w->cmdPrevious);
    verifyInStep(w, 1);
  }

  // A chapter named with blanks at its ends, or with blanks only (a bank
  // made elsewhere), is left through Exit and resumed by the name the bank
  // gives it.
  void chapterNamedWithBlanksResumes_data() {
    QTest::addColumn<QString>("chapter");
    QTest::newRow("a blank at its end") << "Trauma ";
    QTest::newRow("two blanks at its end") << "Trauma  ";
    QTest::newRow("a blank at its start") << " Trauma";
    QTest::newRow("only blanks") << "   ";
  }
  void chapterNamedWithBlanksResumes() {
    QFETCH(QString, chapter);
    Memory m;
    m.renameChapter("Trauma", chapter);
    frmContents* toc = m.contents(chapter);
    platform::push(toc->cmdLoadChapter);
    frmMain* w = frmMain::existing();
    QVERIFY(w);
    platform::push(w->cmdNext);
    w->optB->setValue(true);
    platform::push(w->cmdExit);
    Memory::settle();
    QCOMPARE(m.setting("Chapter"), chapter);
    m.env.dialogs->expectYesNo(true, kAsk);
    toc->cmdReLoad_Action();
    w = frmMain::existing();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->txtK->text(), chapter);
    QCOMPARE(w->rs.recordCount(), 4);
    verifyInStep(w, 1);
    QCOMPARE(w->txtCount1->text(), QString("1"));
    QVERIFY(m.env.dialogs->allAnswersUsed());
  }

  void noGoesBack() {
    Memory m;
    storeLastTest(m, "Trauma", "3");
    frmContents* toc = m.contents("Airway");
    m.env.dialogs->expectYesNo(false, kAsk);
    toc->cmdReLoad_Action();
    QVERIFY(!frmMain::existing());
    QVERIFY(toc->isVisible());
  }

  // A chapter without questions any more: said, and then, as after No, the
  // table of contents is in use again and the quiz window closed; nothing
  // is written.
  void chapterGone() {
    Memory m;
    storeLastTest(m, "Renamed", "2");
    const QString record = m.lastTestRecord();
    const QString remembered = m.column("Remember");
    frmContents* toc = m.contents("Airway");
    m.env.dialogs->expectYesNo(true, kAsk);
    m.env.dialogs->expectMessage("The questions of the last test (" + quoted("Renamed") + ") are no longer in the database.");
    toc->cmdReLoad_Action();
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QVERIFY(!frmMain::existing());
    QVERIFY(toc->isVisible());
    QCOMPARE(m.lastTestRecord(), record);
    QCOMPARE(m.column("Remember"), remembered);
  }
};

QUORVANE_TEST(ResumeTests)
#include "resume_tests.moc"
