// Launching the quiz window from the table of contents: the guards and their
// messages, the key handed over, the hidden button pressed, and whether the
// table of contents hides.
#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"
#include "support/BankFaults.h"

using namespace contentstest;

namespace {
using Handler = void (frmContents::*)();
using QuizButton = platform::PushButton* frmMain::*;

// Replaces the quiz window's hidden buttons with recorders of the key the
// table of contents holds when each is pressed.
QStringList* recordPresses(frmMain* quiz) {
  static QStringList log;
  log.clear();
  const QList<QPair<const char*, QuizButton>> buttons = {
      {"cmdElephant", &frmMain::cmdElephant},   {"cmdUnanswered", &frmMain::cmdUnanswered},
      {"cmdResume2", &frmMain::cmdResume2},     {"cmdResume3", &frmMain::cmdResume3},
      {"cmdReport", &frmMain::cmdReport},       {"cmdReport2", &frmMain::cmdReport2},
      {"cmdFindFast", &frmMain::cmdFindFast}};
  for (const auto& [name, member] : buttons)
    (quiz->*member)->hooks.action = [n = QString(name)] {
      log << n + " " + frmContents::instance()->txtK->text();
    };
  return &log;
}
}  // namespace

Q_DECLARE_METATYPE(Handler)

class LaunchingTest : public QObject {
  Q_OBJECT
 private slots:
  void launches_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("hides");
    QTest::newRow("Load Chapter") << &frmContents::cmdLoadChapter_Action << "" << true;
    QTest::newRow("Load All Chapters") << &frmContents::cmdLoadAll_Action << "" << true;
    QTest::newRow("unanswered") << &frmContents::PushButton1_Action << "cmdUnanswered Cardiac" << true;
    QTest::newRow("Elephant") << &frmContents::PushButton2_Action << "cmdElephant Cardiac" << true;
    QTest::newRow("incorrect") << &frmContents::cmdMistakes_Action << "cmdResume3 Cardiac" << false;
    QTest::newRow("resume") << &frmContents::cmdReLoad_Action << "cmdResume2 Cardiac" << false;
    QTest::newRow("print results") << &frmContents::cmdPrint_Action << "cmdReport Airway" << false;
    QTest::newRow("print bank") << &frmContents::cmdReport2_Action << "cmdReport2 Cardiac" << false;
    QTest::newRow("chapter double-click") << &frmContents::List1_DoubleClick << "" << true;
    QTest::newRow("question double-click") << &frmContents::List2_DoubleClick << "cmdFindFast Cardiac" << false;
  }
  void launches() {
    QFETCH(Handler, handler);
    QFETCH(QString, pressed);
    QFETCH(bool, hides);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    f.settings("Chapter", "Airway");
    f.flag("Cardiac q2", "X", "X");
    frmContents* w = f.open();
    w->show();
    w->List1->setListIndex(1);
    QStringList* log = recordPresses(frmMain::instance());
    if (handler == &frmContents::List2_DoubleClick)
      doubleClickAt(w->List2, rowCentre(w->List2, 0));
    else
      (w->*handler)();
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    QCOMPARE(log->join("|"), pressed);
    QCOMPARE(w->isHidden(), hides);
    if (handler == &frmContents::cmdLoadChapter_Action) QCOMPARE(quiz->txtK->text(), "Cardiac");
    if (handler == &frmContents::cmdLoadAll_Action) {
      QCOMPARE(w->txtK->text(), "All");
      QVERIFY(!w->cmdLoadChapter->isEnabled());
    }
    if (handler == &frmContents::List2_DoubleClick) QCOMPARE(w->txtQuestion->text(), "Cardiac q2");
    if (handler == &frmContents::cmdPrint_Action) QCOMPARE(w->txtChapter->text(), "Cardiac");
    if (handler == &frmContents::cmdReport2_Action) QCOMPARE(quiz->txtK->text(), "Cardiac");
  }

  void guards() {
    Fixture f(bank({{"Airway", 2}, {"Empty", 0}}));
    for (int i = 1; i <= 2; ++i) f.flag(QString("Airway q%1").arg(i), "Remember", "X");
    frmContents* w = f.open();
    w->show();

    w->txtChapter->setText("");
    f.env.dialogs->expectMessage("There is no chapter selected. Please create or select a chapter first.");
    w->cmdLoadChapter_Action();

    w->List1->setListIndex(0);
    QCOMPARE(w->txtUn->text(), "0");
    f.env.dialogs->expectMessage("There are no unanswered questions for Airway .");
    w->PushButton1_Action();

    // A double-click on the empty row after each question, or on an empty
    // part of the list, does nothing, also after a question was clicked.
    f.flag("Airway q1", "X", "X");
    platform::push(w->cmdGet);
    QCOMPARE(rows(w->List2), (QStringList{"Airway q1", ""}));
    doubleClickAt(w->List2, rowCentre(w->List2, 1));
    clickRow(w->List2, 0);
    QCOMPARE(w->List2->listIndex(), 0);
    const QRect viewport = w->List2->viewport()->rect();
    const QPoint belowTheRows(viewport.center().x(), viewport.bottom() - 4);
    QVERIFY(!w->List2->itemAt(belowTheRows));
    // The double-click's own place decides, not the row an earlier click
    // left selected (whether a click beside the rows clears the selection is
    // the toolkit's affair).
    QTest::mouseDClick(w->List2->viewport(), Qt::LeftButton, {}, belowTheRows);
    QTest::mouseRelease(w->List2->viewport(), Qt::LeftButton, {}, belowTheRows);
    doubleClickAt(w->List2, belowTheRows);
    QCOMPARE(w->txtQuestion->text(), "txtQuestion");
    QVERIFY(!frmMain::existing());
    QVERIFY(w->isVisible());
  }

  void loadAllOnAnEmptyBank() {
    Fixture f(bank({{"Empty", 0}}));
    frmContents* w = f.open();
    w->show();
    f.env.dialogs->expectMessage(
        "Does not appear to be any questions available.  Please make sure you have created a "
        "chapter and have added questions.");
    w->cmdLoadAll_Action();
    QCOMPARE(w->txtChapter->text(), "All");
    QVERIFY(!w->cmdLoadChapter->isEnabled());
    QVERIFY(!frmMain::existing());
    QVERIFY(w->isVisible());
  }

  void exitQuitsAtOnce() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    platform::push(w->cmdExit);
    QCOMPARE(f.env.application->quits, QList<int>{0});
  }

  // Reset Stats clears only the chapter's memory; No still closes the quiz
  // window and recounts.
  void resetStats() {
    Fixture f(bank({{"Bob's", 2}, {"Other", 2}}));
    for (const char* q : {"Bob's q1", "Other q1"}) {
      f.flag(q, "X", "X");
      f.flag(q, "Remember", "X");
    }
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '50'"));
    frmContents* w = f.open();
    w->List1->setListIndex(0);
    f.env.dialogs->expectYesNo(false,
        "Are you sure you want to delete the Question Memory For This Chapter? \r\rThe Question "
        "Memory remembers all the questions you incorrectly answered and displays the statitics on "
        "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
    w->cmdReset_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmMain::existing());
    QCOMPARE(f.column("SELECT * FROM Questions", "X"), (QStringList{"X", "", "X", ""}));

    f.env.dialogs->expectYesNo(true);
    w->cmdReset_Action();
    QCOMPARE(f.column("SELECT * FROM Questions", "X"), (QStringList{"", "", "X", ""}));
    QCOMPARE(f.column("SELECT * FROM Questions", "Remember"), (QStringList{"R", "R", "X", "R"}));
    QCOMPARE(f.column("SELECT * FROM Chapters", "Line"), (QStringList{"50", "50"}));
    QVERIFY(w->staCount->text().startsWith("Bob's has 2 questions.\r\r0  Incorrectly"));
  }

  // With the whole bank selected, Reset Stats asks about the entire
  // database; Yes clears every question's memory but no chapter's best
  // score, No clears nothing. Either way the quiz window closes and the
  // statistics are counted again.
  void resetStatsOfTheWholeBank_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QStringList>("remember");
    QTest::addColumn<QString>("counted");
    QTest::newRow("Yes") << true << QStringList{"", "", "", ""} << QStringList{"R", "R", "R", "R"}
                         << "All has 4 questions.\r\r0  Incorectly";
    QTest::newRow("No") << false << QStringList{"X", "", "X", ""}
                        << QStringList{"X", "X", "X", "R"} << "All has 4 questions.\r\r2  Incorectly";
  }
  void resetStatsOfTheWholeBank() {
    QFETCH(bool, yes);
    QFETCH(QStringList, wrong);
    QFETCH(QStringList, remember);
    QFETCH(QString, counted);
    Fixture f(bank({{"Bob's", 2}, {"Other", 2}}));
    for (const char* q : {"Bob's q1", "Other q1"}) f.flag(q, "X", "X");
    for (const char* q : {"Bob's q1", "Bob's q2", "Other q1"}) f.flag(q, "Remember", "X");
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '50'"));
    frmContents* w = f.open();
    w->Reset_MouseDown(0, 0);
    frmMain::instance();  // a quiz window is open
    w->staCount->setText("stale");
    f.env.dialogs->expectYesNo(yes,
        "Are you sure you want to delete the Question Memory For The Entire Database? \r\rThe "
        "Question Memory remembers all the questions you incorrectly answered and displays the "
        "statitics on the Table Of Content Window.  Deleting it will reset your questions "
        "statistics to 0.");
    platform::push(w->cmdReset);
    QCOMPARE(f.column("SELECT * FROM Questions", "X"), wrong);
    QCOMPARE(f.column("SELECT * FROM Questions", "Remember"), remember);
    QCOMPARE(f.column("SELECT * FROM Chapters", "Line"), (QStringList{"50", "50"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmMain::existing());
    QVERIFY2(w->staCount->text().startsWith(counted), qPrintable(w->staCount->text()));
  }

  // Reset Stats on a bank it cannot write says once that nothing was
  // cleared, and clears nothing.
  void resetStatsOnABrokenBank_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("key");
    QTest::newRow("locked, whole bank") << "locked" << "All";
    QTest::newRow("locked, chapter") << "locked" << "Other";
    QTest::newRow("corrupt, whole bank") << "corrupt" << "All";
    QTest::newRow("corrupt, chapter") << "corrupt" << "Other";
    QTest::newRow("missing, chapter") << "missing" << "Other";
  }
  void resetStatsOnABrokenBank() {
    QFETCH(QString, fault);
    QFETCH(QString, key);
    Fixture f(bank({{"Bob's", 2}, {"Other", 2}}));
    for (const char* q : {"Bob's q1", "Other q1"}) f.flag(q, "X", "X");
    f.db.reset();
    // A damaged page is damaged before the window first reads it.
    if (fault == "corrupt") QVERIFY(testsupport::corruptTable(f.env.bankPath(), "Questions"));
    frmContents* w = f.open();
    w->txtK->setText(key);
    std::unique_ptr<testsupport::BankLocker> locker;
    if (fault == "locked") locker = std::make_unique<testsupport::BankLocker>(f.env.bankPath());
    if (fault == "missing") QVERIFY(testsupport::dropTable(f.env.bankPath(), "Questions"));
    QString expected = "The question memory could not be cleared. Nothing was changed.";
    if (fault == "locked")
      expected += " The question database is in use by another program; try again in a moment.";
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage(expected);
    platform::push(w->cmdReset);
    locker.reset();
    if (fault != "locked") return;  // the damaged bank cannot be read back
    f.db = app::Connection::open(f.env.bankPath());
    QCOMPARE(f.column("SELECT * FROM Questions", "X"), (QStringList{"X", "", "X", ""}));
  }

  // On a bank that another program is writing, Resume Test and Print Test
  // Results still read and show the last test. What they could not store,
  // the quiz window's opening included (it clears the marks a lost session
  // left), is said in one box, with the sentence that the bank is in use
  // once at its end; the opening stores no settings.
  void lastTestCommandsOnABankBeingWrittenSayOneBox_data() {
    QTest::addColumn<Handler>("handler");
    QTest::newRow("Resume Test") << &frmContents::cmdReLoad_Action;
    QTest::newRow("Print Test Results") << &frmContents::cmdPrint_Action;
  }
  void lastTestCommandsOnABankBeingWrittenSayOneBox() {
    QFETCH(Handler, handler);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    f.settings("Chapter", "Airway");
    f.settings("fontbold", "0");
    QVERIFY(f.db->execute("UPDATE Mark SET XX = 'X' WHERE ID = '1'"));
    frmContents* w = f.open();
    w->show();
    testsupport::BankLocker other(f.env.bankPath(), testsupport::Held::Writing);
    QVERIFY(other.locked());
    f.env.dialogs->declineUnscripted = true;
    QStringList shown;
    if (handler == &frmContents::cmdReLoad_Action) {
      shown << "Are you sure you would like to resume the last saved test? ";
      f.env.dialogs->expectYesNo(true, shown.last());
    } else {
      f.env.printing->expectPrint();
    }
    (w->*handler)();
    shown << "The answered-question marks could not be cleared." + testsupport::kBusySentence;
    QCOMPARE(f.env.dialogs->messages(), shown);
    QVERIFY(f.env.printing->allAnswersUsed());
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->txtK->text(), "Airway");
    other.release();
    QCOMPARE(f.column("SELECT * FROM Settings1", "fontbold"), QStringList{"0"});
    QCOMPARE(f.column("SELECT * FROM Mark WHERE ID = '1'", "XX"), QStringList{"X"});  // not written
  }
};

QUORVANE_TEST(LaunchingTest)
#include "launching_tests.moc"
