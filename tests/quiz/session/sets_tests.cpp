// New question sets: answer modes, level and order filters, random tests
// with the count dialog, finding a question and the tagged questions. Every
// new set starts at its first question with position, mark cursor and
// progress bar in step.
#include <QtTest>

#include "SessionFixture.h"
#include "quiz/session/frmInput.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"

using namespace sessiontest;

namespace {
// The window as if the user had walked to the given row.
void standOn(frmMain* w, int row) {
  // Both cursors take the zero-based row while the set box and progress bar take its one-based
  // number (row 3 gives "4"). UpdateDisplay runs last so the screen is redrawn from the moved
  // cursors rather than the old ones.
  w->rs.moveTo(row);
  w->wq.moveTo(row);
  w->txtSet->setText(QString::number(row + 1));
  w->ProgressBar1->setValue(row + 1);
  w->UpdateDisplay();
}
// A fresh set reads 1 in the set box, key box and progress bar, and the bar's maximum equals the
// count. rs stands at 0, or at -1 when the set is empty (count 0), while wq is expected at 0
// either way.
void verifyAtStart(frmMain* w, int count) {
  QCOMPARE(w->txtCount->text(), QString::number(count));
  QCOMPARE(w->txtSet->text(), QString("1"));
  QCOMPARE(w->rs.position(), count ? 0 : -1);
  QCOMPARE(w->wq.position(), 0);
  QCOMPARE(w->txtKey->text(), QString("1"));
  QCOMPARE(w->ProgressBar1->value(), 1);
  QCOMPARE(w->ProgressBar1->maximum(), count);
}
}  // namespace

class QuizSetTests : public QObject {
  Q_OBJECT
 private slots:
  // Each row names a menu item, the text that item must store under "state" and show in txtOption,
  // whether the answer button, score group and cheat button show, and the letters of the choice
  // areas left in sight.
  void answerModeCommandsStoreAndShow_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("answerButton");
    QTest::addColumn<bool>("scoreGroup");
    QTest::addColumn<bool>("cheat");
    QTest::addColumn<QString>("choices");  // the choices left in sight
    QTest::newRow("use") << "mnuUserAnswerButton" << "Use Answer Button" << true << true << false << "ABCD";
    QTest::newRow("bypass") << "mnuBipassAnswerButton" << "Bypass Answer Button" << false << true << false << "ABCD";
    QTest::newRow("turbo") << "OptionsTurboAnswer" << "Turbo-Answer" << false << true << false << "ABCD";
    QTest::newRow("don't tell") << "OptionsDontTell" << "Don't Tell Me How I'm Doing" << false << false << true << "ABCD";
    // Only B stays, because the first Trauma question's answer is "b"; every other mode brings all
    // four back.
    QTest::newRow("only correct") << "OptionShowCorrect" << "Show Only Correct Answer" << false << true << false << "B";
  }
  void answerModeCommandsStoreAndShow() {
    QFETCH(QString, item);
    QFETCH(QString, stored);
    QFETCH(bool, answerButton);
    QFETCH(bool, scoreGroup);
    QFETCH(bool, cheat);
    QFETCH(QString, choices);
    Session s;
    // Starting in "Show Only Correct Answer" means every row but the last changes the mode, so A,
    // C and D must reappear.
    s.setSetting("state", "Show Only Correct Answer");
    frmMain* w = s.open("Trauma");  // answer "b": only B in sight
    QVERIFY(!w->runMenuHandler(item));
    QCOMPARE(s.setting("state"), stored);
    QCOMPARE(w->txtOption->text(), stored);
    QCOMPARE(!w->cmdAnswer2->isHidden(), answerButton);
    QCOMPARE(!w->grp1->isHidden(), scoreGroup);
    QCOMPARE(!w->cmdCheat->isHidden(), cheat);
    QString shown;
    // Collects the letters of the unhidden areas in order, for example "ABCD" or "B", so one
    // comparison checks all four.
    const std::array choiceAreas{w->txtA, w->txtB, w->txtC, w->txtD};
    for (int i = 0; i < 4; ++i)
      if (!choiceAreas[i]->isHidden()) shown += QChar('A' + i);
    QCOMPARE(shown, choices);
    // OptionShowCorrect stays visible in every mode, while each other chosen item hides itself in
    // the menu.
    QVERIFY(w->OptionShowCorrect()->isVisible());
    QVERIFY(w->menuBarModel()->item(item)->isVisible() == (item == "OptionShowCorrect"));
  }

  // A mode that cannot be stored is said once and not applied: the window
  // keeps the mode it had, on screen and in its menu.
  void answerModeNotStoredIsNotApplied_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("locked") << "locked";
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("missing") << "missing";
  }
  void answerModeNotStoredIsNotApplied() {
    QFETCH(QString, fault);
    Session s;
    s.setSetting("state", "Use Answer Button");
    frmMain* w = s.open("Trauma");
    // "locked" holds the bank through a BankLocker for the rest of the test, while "corrupt" and
    // "missing" damage or drop Settings1 before the command runs.
    std::unique_ptr<testsupport::BankLocker> locker;
    if (fault == "locked") locker = std::make_unique<testsupport::BankLocker>(s.env.bankPath());
    if (fault == "corrupt") QVERIFY(testsupport::corruptTable(s.env.bankPath(), "Settings1"));
    if (fault == "missing") QVERIFY(testsupport::dropTable(s.env.bankPath(), "Settings1"));
    // With unscripted boxes declined, their texts gather in unexpected(), and exactly one must
    // name the failed save.
    s.env.dialogs->declineUnscripted = true;
    QVERIFY(!w->runMenuHandler("OptionsDontTell"));
    QCOMPARE(s.env.dialogs->unexpected().size(), 1);
    QVERIFY2(s.env.dialogs->unexpected().first().startsWith("The answer mode could not be saved"),
             qPrintable(s.env.dialogs->unexpected().first()));
    QCOMPARE(w->txtOption->text(), QString("Use Answer Button"));
    // The old mode is still applied: answer button and score group shown, cheat hidden. Its own
    // menu item stays hidden and OptionsDontTell stays offered.
    QVERIFY(!w->cmdAnswer2->isHidden() && !w->grp1->isHidden() && w->cmdCheat->isHidden());
    QVERIFY(!w->menuBarModel()->item("mnuUserAnswerButton")->isVisible());
    QVERIFY(w->menuBarModel()->item("OptionsDontTell")->isVisible());
    // Only the lock can be lifted, so only then is the stored setting read back to prove the old
    // mode is still in the bank.
    if (locker) {
      locker->release();
      QCOMPARE(s.setting("state"), QString("Use Answer Button"));
    }
  }

  void correctAnswerOnlyKeepsAllTheAbove() {
    Session s;
    frmMain* w = s.open("Trauma");
    // Row 1's answer is D with "All the above.", so all four choices must show.
    standOn(w, 1);  // answer D, "All the above."
    w->CallAnswerShow();
    for (auto* c : {w->txtA, w->txtB, w->txtC, w->txtD}) QVERIFY(!c->isHidden());
    // Only that exact wording keeps all four. "All of the above." is treated like any other D
    // answer, so A and B go.
    w->txtD->setText("All of the above.");
    w->CallAnswerShow();
    QVERIFY(w->txtA->isHidden() && w->txtB->isHidden() && !w->txtD->isHidden());
    // With no letter, the areas hidden by the previous show stay hidden and D stays in sight.
    w->txtAnswer->setText("");  // no letter: the choices stay as they are
    w->CallAnswerShow();
    QVERIFY(w->txtA->isHidden() && !w->txtD->isHidden());
  }

  void levelFiltersStartTheSetAfresh() {
    Session s;
    frmMain* w = s.open("Trauma");
    // Standing on row 3 first proves the filter resets position, key and bar to the start instead
    // of keeping them.
    standOn(w, 3);
    w->_QuestionsDisplayLevel2QuestionsOnly_Action();
    QCOMPARE(questions(w), (QStringList{"Signs of shock?", "Bleeding control?"}));
    verifyAtStart(w, 2);
    QCOMPARE(w->txtQuestion->text(), QString("Signs of shock?"));
    w->_QuestionsDisplayLevel1QuestionsOnly_Action();
    QCOMPARE(questions(w), (QStringList{"Splint first?", "Shared question"}));
    w->_QuestionsResetToDisplayBothLevels_Action();
    QCOMPARE(questions(w).size(), 4);
    // With txtK "all" the filter covers the whole bank, giving 5 level-1 questions rather than the
    // chapter's 2.
    w->txtK->setText("all");
    w->_QuestionsDisplayLevel1QuestionsOnly_Action();
    QCOMPARE(w->txtCount->text(), QString("5"));
  }

  // Both levels again: the rows and their order of the chapter as it was
  // loaded, also after a shuffle and for a level that is neither "1" nor "2".
  void bothLevelsAgainGiveTheLoadedSet_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    QTest::newRow("chapter") << "Trauma" << 4;
    QTest::newRow("chapter, small letters") << "trauma" << 4;
    QTest::newRow("whole bank") << "All" << 9;
    QTest::newRow("whole bank, small letters") << "all" << 9;
  }
  void bothLevelsAgainGiveTheLoadedSet() {
    QFETCH(QString, key);
    QFETCH(int, count);
    Session s;
    // The leading space makes this row's FF differ from "2", so the Level 2 filter leaves it out,
    // yet both levels must bring it back.
    QVERIFY(s.db()->execute("UPDATE Questions SET FF = ' 2' WHERE Question = 'Bleeding control?'"));
    frmMain* w = s.open(key);
    // Walks rs from first to eof collecting IDs, then returns to the first row so the window is
    // not left past the end.
    auto ids = [w] {
      QStringList out;
      for (w->rs.moveFirst(); !w->rs.eof(); w->rs.moveNext()) out << w->rs.field("ID");
      w->rs.moveFirst();
      return out;
    };
    const QStringList loaded = ids();
    QCOMPARE(loaded.size(), count);
    w->_QuestionsDisplayLevel2QuestionsOnly_Action();
    QVERIFY(!questions(w).contains("Bleeding control?"));
    // A shuffle between the filter and the reset must not change the outcome: the IDs return in
    // the loaded order, not the shuffled one.
    w->_QuestionsRamdomizeQuestions_Action();
    w->_QuestionsResetToDisplayBothLevels_Action();
    QCOMPARE(ids(), loaded);
    QCOMPARE(w->txtCount->text(), QString::number(loaded.size()));
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
  }

  // The box comes while the quiz window still shows, the table of contents
  // after it, and the quiz window then goes. Said in one box with what the
  // load could not store, when another program keeps the bank locked.
  void anEmptyLevelReturnsToTheContents_data() {
    QTest::addColumn<bool>("locked");
    QTest::newRow("bank free") << false;
    QTest::newRow("bank locked") << true;
  }
  void anEmptyLevelReturnsToTheContents() {
    QFETCH(bool, locked);
    Session s;
    // The empty level closes the window; QPointer turns null on deletion, so the lambda's check of
    // w stays valid afterwards.
    QPointer<frmMain> w = s.open("Pat's Notes");  // level 2 only
    frmContents::existing()->hide();  // as a launch leaves it
    std::unique_ptr<testsupport::BankLocker> locker;
    if (locked)
      locker = std::make_unique<testsupport::BankLocker>(s.env.bankPath(), testsupport::Held::Writing);
    s.env.dialogs->declineUnscripted = true;
    QStringList whileShown;
    // Records the state of both windows each time a box appears; exactly one entry is expected,
    // taken while the quiz window still shows.
    s.env.dialogs->whileShown = [&](const QString&) {
      whileShown << QString("quiz %1, contents %2")
                        .arg(w && !w->isClosed() && w->isVisible() ? "shown" : "gone",
                             frmContents::existing()->isVisible() ? "shown" : "hidden");
    };
    w->runMenuHandler("QuestionsDisplayLevel1QuestionsOnly");
    Session::settle();
    QCOMPARE(whileShown, QStringList("quiz shown, contents hidden"));
    const QStringList boxes = s.env.dialogs->unexpected();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("THERE ARE NO LEVEL 1 QUESTIONS."), qPrintable(boxes.first()));
    // The note about the other program appears in the same box only when the bank is held for
    // writing.
    QCOMPARE(boxes.first().contains("in use by another program"), locked);
    QVERIFY(!frmMain::existing());
    QVERIFY(frmContents::existing()->isVisible());
  }

  void shuffleKeepsTheQuestionsAndOrderRestoresThem() {
    Session s;
    frmMain* w = s.open("Trauma");
    // Sorting both lists proves the shuffle kept the same questions, duplicates included, without
    // depending on the random order.
    const QStringList tableOrder = questions(w);
    w->_QuestionsRamdomizeQuestions_Action();
    QStringList shuffled = questions(w);
    shuffled.sort();
    QStringList sorted = tableOrder;
    sorted.sort();
    QCOMPARE(shuffled, sorted);
    verifyAtStart(w, 4);
    w->_QuestionsOrderQuestions_Action();
    QCOMPARE(questions(w), tableOrder);
  }

  // Traced rows: "-1" and "99" each give all 4 Trauma questions, "0" gives an empty set with rs at
  // -1, and RandomFromCurrent on "All" takes all 9 bank questions.
  void countDialogBuildsRandomTests_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");  // -1: the dialog stays open
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "Trauma" << "RandomFromCurrent" << "" << -1 << "";
    QTest::newRow("not a number") << "Trauma" << "RandomFromCurrent" << "abc" << -1
                                  << "You must enter a numeric value.";
    QTest::newRow("zero") << "Trauma" << "RandomFromCurrent" << "0" << 0 << "";
    QTest::newRow("two") << "Trauma" << "RandomFromCurrent" << "2" << 2 << "";
    QTest::newRow("negative") << "Trauma" << "RandomFromCurrent" << "-1" << 4 << "";
    QTest::newRow("too many") << "Trauma" << "RandomFromCurrent" << "99" << 4 << "";
    QTest::newRow("current of All") << "All" << "RandomFromCurrent" << "50" << 9 << "";
    QTest::newRow("whole bank") << "Trauma" << "RandomAll" << "5" << 5 << "";
    // A count too large for any number takes every question there is.
    QTest::newRow("too large, chapter") << "Trauma" << "RandomFromCurrent" << QString(400, '9') << 4 << "";
    QTest::newRow("too large, bank") << "Trauma" << "RandomAll" << QString(400, '9') << 9 << "";
    QTest::newRow("twenty digits") << "Trauma" << "RandomFromCurrent" << "12345678901234567890" << 4 << "";
    QTest::newRow("exponent too large") << "Trauma" << "RandomAll" << "1e999" << 9 << "";
  }
  void countDialogBuildsRandomTests() {
    QFETCH(QString, key);
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, message);
    Session s;
    frmMain* w = s.open(key);
    standOn(w, 0);
    w->runMenuHandler(command);
    frmInput* dialog = frmInput::existing();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->lblTitle->text(), QString("How Many Questions Would Like For This Test?"));
    // txtTrace tells the dialog which command opened it: "2" for RandomAll, "1" for
    // RandomFromCurrent.
    QCOMPARE(dialog->txtTrace->text(), QString(command == "RandomAll" ? "2" : "1"));
    // The expected message is registered before OK is pushed, so the box it raises is matched as
    // it appears.
    if (!message.isEmpty()) s.env.dialogs->expectMessage(message);
    dialog->txtInput->setText(typed);
    platform::push(dialog->cmdOK);
    Session::settle();
    // A rejected entry keeps the dialog open and the set unchanged; only Trauma rows use -1, hence
    // the fixed "4".
    if (count < 0) {
      QVERIFY(frmInput::existing());
      QCOMPARE(w->txtCount->text(), QString("4"));
      return;
    }
    QVERIFY(!frmInput::existing());
    verifyAtStart(w, count);
    // The typed count is carried back into the window's own txtInput, even when it was capped or
    // negative.
    QCOMPARE(w->txtInput->text(), typed);
    if (command == "RandomAll") QCOMPARE(w->txtK->text(), QString("All"));
    // A chapter test must draw only from Trauma; the check is skipped for "All", for RandomAll and
    // for an empty set.
    if (count && key != "All" && command != "RandomAll")
      for (w->rs.moveFirst(); !w->rs.eof(); w->rs.moveNext())
        QCOMPARE(w->rs.field("Chapter"), QString("Trauma"));
  }

  void cancelLeavesTheSetAlone() {
    Session s;
    frmMain* w = s.open("Trauma");
    w->_RandomAll_Action();
    // Cancel must close the dialog without building a test: txtK still says Trauma and the count
    // stays 4.
    platform::push(frmInput::existing()->cmdCancel);
    Session::settle();
    QVERIFY(!frmInput::existing());
    QCOMPARE(w->txtK->text(), QString("Trauma"));
    QCOMPARE(w->txtCount->text(), QString("4"));
  }

  void findFastLooksAtEveryQuestion() {
    Session s;
    frmMain* w = s.open("All");
    // Row 3 is set 4, past the first "Shared question" at set 3, so the search must start after
    // the current row.
    standOn(w, 3);  // after the first "Shared question"
    // The search text comes from the contents window and differs in case, so the match ignores
    // case.
    frmContents::existing()->txtQuestion->setText("SHARED QUESTION");
    platform::push(w->cmdFindFast);
    QCOMPARE(w->txtChapter->text(), QString("Airway"));  // the first one from here on
    QCOMPARE(w->txtSet->text(), QString("8"));
    QCOMPARE(w->txtKey->text(), QString("8"));
    // From the last row the search wraps to the first and finds the Trauma copy at set 3.
    standOn(w, 8);  // the last question: the walk goes on from the first
    platform::push(w->cmdFindFast);
    QCOMPARE(w->txtChapter->text(), QString("Trauma"));
    QCOMPARE(w->txtSet->text(), QString("3"));
    // With no match, question and set number stay where the previous search left them.
    frmContents::existing()->txtQuestion->setText("No such question");
    platform::push(w->cmdFindFast);
    QCOMPARE(w->txtQuestion->text(), QString("Shared question"));  // stays where it was
    QCOMPARE(w->txtSet->text(), QString("3"));
  }

  void tagFindsSearchTheWholeBank() {
    Session s;
    frmMain* w = s.open("Pat's Notes");
    // Each find searches the whole bank by tag, yet txtK keeps "Pat's Notes" as the loaded
    // chapter.
    w->FindScene();  // the tag written in small letters
    QCOMPARE(questions(w), QStringList{"Splint first?"});
    verifyAtStart(w, 1);
    w->FindNew();
    QCOMPARE(questions(w), QStringList{"Shared question"});
    QCOMPARE(w->txtChapter->text(), QString("Trauma"));
    // FindChange moves to an Airway question, while the loaded chapter key stays unchanged.
    w->FindChange();
    QCOMPARE(w->txtChapter->text(), QString("Airway"));
    QCOMPARE(w->txtK->text(), QString("Pat's Notes"));
  }
};

QUORVANE_TEST(QuizSetTests)
#include "sets_tests.moc"
