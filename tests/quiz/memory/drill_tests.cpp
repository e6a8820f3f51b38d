// Drilling the unanswered questions, the question memory and the Elephant
// memory: from the table of contents' launch buttons and from the Questions
// menu, with and without matching questions.
#include "MemoryFixture.h"
#include "support/TestMain.h"

using namespace memorytest;

namespace {
using Launch = void (frmContents::*)();
const QString kNoIncorrect = "You have no incorrectly answered questions currently stored.";
}  // namespace

Q_DECLARE_METATYPE(Launch)

class DrillTests : public QObject {
  Q_OBJECT
 private slots:
  // Flags are compared in capitals; the buttons take the whole bank for the
  // table of contents' "All" and the chapter otherwise.
  void fromTheContents_data() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("flagged");  // "question=value"
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("hides");
    const QStringList unanswered{"Signs of shock?=r", "Bleeding control?=R", "Pat one?=R"};
    const QStringList incorrect{"Splint first?=x", "Suction when?=X", "Pat two?=Y"};
    const QStringList elephant{"Shared question=X", "Injected?=x"};
    QTest::newRow("unanswered, chapter") << &frmContents::PushButton1_Action << "Remember" << unanswered
        << "Trauma" << QStringList{"Signs of shock?", "Bleeding control?"} << true;
    QTest::newRow("unanswered, all") << &frmContents::PushButton1_Action << "Remember" << unanswered
        << "All" << QStringList{"Signs of shock?", "Bleeding control?", "Pat one?"} << true;
    QTest::newRow("incorrect, chapter") << &frmContents::cmdMistakes_Action << "X" << incorrect
        << "Airway" << QStringList{"Suction when?"} << false;
    QTest::newRow("incorrect, all") << &frmContents::cmdMistakes_Action << "X" << incorrect
        << "all" << QStringList{"Splint first?", "Suction when?"} << false;
    QTest::newRow("Elephant, chapter with a quote") << &frmContents::PushButton2_Action << "Elephant"
        << elephant << "x' OR 'a'='a" << QStringList{"Injected?"} << true;
    QTest::newRow("Elephant, all") << &frmContents::PushButton2_Action << "Elephant" << elephant
        << "All" << QStringList{"Shared question", "Injected?", "Shared question"} << true;
  }
  void fromTheContents() {
    QFETCH(Launch, launch);
    QFETCH(QString, column);
    QFETCH(QStringList, flagged);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    QFETCH(bool, hides);
    Memory m;
    if (column == "Remember") m.flagAll("Remember", "X");
    for (const QString& f : flagged) m.flag(f.section('=', 0, 0), column, f.section('=', 1));
    frmContents* toc = m.contents(key);
    (toc->*launch)();
    frmMain* w = frmMain::existing();
    QVERIFY(w && w->isVisible());
    QCOMPARE(questions(w), expected);
    verifyInStep(w, 0);
    QCOMPARE(toc->isHidden(), hides);
    QCOMPARE(m.env.dialogs->messages(), QStringList());
  }

  // An empty unanswered or incorrect drill says so and goes back to the
  // table of contents, which stays shown; the Elephant button reloads the
  // chapter (or the bank) and keeps the quiz window.
  void emptyFromTheContents() {
    Memory m;
    frmContents* toc = m.contents("Trauma");  // counts 4 unanswered
    m.flagAll("Remember", "X");
    m.env.dialogs->expectMessage("You have no unanswered questions currently stored.");
    toc->PushButton1_Action();
    QVERIFY(!frmMain::existing());
    QVERIFY(toc->isVisible());

    m.env.dialogs->expectMessage(kNoIncorrect);
    toc->cmdMistakes_Action();
    QVERIFY(!frmMain::existing());
    QVERIFY(toc->isVisible());

    for (const QString& key : {QString("Trauma"), QString("All")}) {
      toc = m.contents(key);
      m.env.dialogs->expectMessage(
          "You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
      toc->PushButton2_Action();
      frmMain* w = frmMain::existing();
      QVERIFY(w && w->isVisible());
      QCOMPARE(w->rs.recordCount(), key == "All" ? 9 : 4);
      verifyInStep(w, 0);
      QVERIFY(toc->isHidden());
      w->closeWindow();
      Memory::settle();
    }
    QVERIFY(m.env.dialogs->allAnswersUsed());
  }

  // The menu's items take their own scope; a drill loaded in the middle of
  // a run starts at its first question in step, the counts go on.
  void fromTheMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("incorrect, chapter") << "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"
                                        << "Trauma" << QStringList{"Splint first?"};
    QTest::newRow("incorrect, all") << "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"
                                    << "Trauma" << QStringList{"Splint first?", "Suction when?"};
    QTest::newRow("Elephant, chapter") << "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"
                                       << "Airway" << QStringList{"Shared question"};
    QTest::newRow("Elephant, all") << "QuestionsAllElephant" << "Airway"
                                   << QStringList{"Shared question", "Shared question"};
  }
  void fromTheMenu() {
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    Memory m;
    m.flag("Splint first?", "X", "x");
    m.flag("Suction when?", "X", "X");
    m.flag("Shared question", "Elephant", "X");
    frmMain* w = m.open(key);
    platform::push(w->cmdNext);
    w->txtCorrect->setText("2");
    QVERIFY(!w->runMenuHandler(item));
    QCOMPARE(questions(w), expected);
    verifyInStep(w, 0);
    QCOMPARE(w->txtCorrect->text(), QString("2"));
    QCOMPARE(w->txtK->text(), key);
  }

  // Both Elephant items report an empty memory with the question memory's
  // words; a chapter item on the whole bank finds a chapter named "All".
  void emptyFromTheMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::newRow("Elephant, chapter") << "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter" << "Trauma";
    QTest::newRow("Elephant, all") << "QuestionsAllElephant" << "Trauma";
    QTest::newRow("incorrect, all") << "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase" << "Trauma";
    QTest::newRow("chapter item on All") << "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter" << "All";
  }
  void emptyFromTheMenu() {
    QFETCH(QString, item);
    QFETCH(QString, key);
    Memory m;
    if (key == "All") m.flagAll("X", "X");
    frmMain* w = m.open(key);
    frmContents::instance()->hide();
    m.env.dialogs->expectMessage(kNoIncorrect);
    QVERIFY(!w->runMenuHandler(item));
    QVERIFY(!frmMain::existing());
    QVERIFY(frmContents::existing()->isVisible());
  }

  // A new set starts with no position answered: an answer at a position
  // answered in the set before counts again, the mark shown is empty, and
  // the table keeps no mark from before.
  void aNewSetStartsWithNoPositionAnswered() {
    Memory m;
    m.flag("Pat one?", "X", "X");
    frmMain* w = m.open("Trauma");
    w->optB->setValue(true);  // "Splint first?": b is right
    QCOMPARE(w->txtCorrect->text(), QString("1"));
    QCOMPARE(w->lblX->text(), QString("X"));
    QVERIFY(!w->runMenuHandler("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"));
    QCOMPARE(w->lblX->text(), QString());
    QCOMPARE(m.db()->count("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), 0);
    w->optA->setValue(true);  // "Pat one?": A is right
    QCOMPARE(w->txtCorrect->text(), QString("2"));
  }
};

QUORVANE_TEST(DrillTests)
#include "drill_tests.moc"
