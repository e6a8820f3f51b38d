// The quiz window's menu bar: its 64 named entries, shortcuts, one set of
// items shared by every quiz window, the command bindings, and the standard
// editing commands on the focused field.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "QuizWindowFixture.h"
#include "quiz/layout/MenuBar2.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace quizlayout;

namespace {

struct Entry {
  const char* menu;  // nullptr for a menu on the bar
  const char* name;
  const char* text;  // "-" for a separator
  const char* shortcut;
};

// The whole bar in order.
const Entry kBar[] = {
    {nullptr, "FileMenu", "&File", ""},
    {"FileMenu", "FileExit", "Exit", ""},
    {nullptr, "EditMenu", "&Edit", ""},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
    {"EditMenu", "UntitledMenu1", "-", ""},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "UntitledMenu0", "-", ""},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A"},
    {"EditMenu", "UntitledSeparator10", "-", ""},
    {"EditMenu", "SpellCheck", "Spell Check", "Ctrl+K"},
    {"EditMenu", "UntitledSeparator11", "-", ""},
    {"EditMenu", "RenumberDatabase", "Renumber Database", ""},
    {"EditMenu", "RenumberQuestions", "Renumber Question Numbers", ""},
    {nullptr, "mnuOptions", "Options", ""},
    {"mnuOptions", "mnuUserAnswerButton", "Use Answer Button", ""},
    {"mnuOptions", "mnuBipassAnswerButton", "Bypass Answer Button", ""},
    {"mnuOptions", "OptionsTurboAnswer", "Turbo-Answer", ""},
    {"mnuOptions", "OptionsDontTell", "Don't Tell Me How I'm Doing", ""},
    {"mnuOptions", "OptionShowCorrect", "Show Only Correct Answers", ""},
    {"mnuOptions", "bar3", "-", ""},
    {"mnuOptions", "OptionsReviewMode", "Review Chapter", ""},
    {"mnuOptions", "UntitledSeparator3", "-", ""},
    {"mnuOptions", "ChangeType", "Change Type Face", ""},
    {"mnuOptions", "UntitledSeparator12", "-", ""},
    {"mnuOptions", "OptionsStartStopwatch", "Start Stopwatch", ""},
    {"mnuOptions", "OptionsStopStopwatch", "Stop Stopwatch", ""},
    {"mnuOptions", "OptionsResetStopwatch", "Reset Stopwatch", ""},
    {nullptr, "mnuQuestions", "Questions", ""},
    {"mnuQuestions", "QuestionsLockQuestions", "Lock Questions", "Ctrl+L"},
    {"mnuQuestions", "QuestionsUnlockQuestions", "Unlock Questions", "Ctrl+U"},
    {"mnuQuestions", "UntitledSeparator", "-", ""},
    {"mnuQuestions", "QuestionsDisplayLevel1QuestionsOnly", "Display Level 1 Questions Only", ""},
    {"mnuQuestions", "QuestionsDisplayLevel2QuestionsOnly", "Display Level 2 Questions Only", ""},
    {"mnuQuestions", "QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", ""},
    {"mnuQuestions", "UntitledSeparator0", "-", ""},
    {"mnuQuestions", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
     "Display Incorrectly Answered Questions - This Chapter", "Ctrl+I"},
    {"mnuQuestions", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
     "Display All Incorrectly Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator1", "-", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
     "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
     "Clear Memory Of All Incorrectly  Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator2", "-", ""},
    {"mnuQuestions", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
     "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
    {"mnuQuestions", "QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Ctrl+E"},
    {"mnuQuestions", "UntitledSeparator4", "-", ""},
    {"mnuQuestions", "ClearElephantChapter", "Clear Elephant Memory - This Chapter", ""},
    {"mnuQuestions", "ClearAllElephantMemory", "Clear All Elephant Memory", ""},
    {"mnuQuestions", "UntitledSeparator5", "-", ""},
    {"mnuQuestions", "RandomFromCurrent", "Create Random Test - Current Chapter", "Ctrl+R"},
    {"mnuQuestions", "RandomMultiple", "Create Random Test - Multiple Chapters", "Ctrl+M"},
    {"mnuQuestions", "RandomAll", "Create Random Test - Entire Test Bank", ""},
    {"mnuQuestions", "UntitledSeparator6", "-", ""},
    {"mnuQuestions", "QuestionsOrderQuestions", "Order Questions", ""},
    {"mnuQuestions", "QuestionsRamdomizeQuestions", "Ramdomize Questions", ""},
    {"mnuQuestions", "UntitledSeparator9", "-", ""},
    {"mnuQuestions", "ClearMarkers", "Clear Question Markers", ""},
    {nullptr, "mnuHelp", "Help", ""},
    {"mnuHelp", "HelpVantrelWebsite", "Access Vantrel Website", ""},
    {"mnuHelp", "HelpDownloadVantrelUserGuide", "Download Vantrel User Guide", ""},
    {"mnuHelp", "Help_Videos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator7", "-", ""},
    {"mnuHelp", "HelpAboutTollan102", "About Quorvane 1.0", ""},
};

bool isCommand(const Entry& e) {
  static const QStringList unbound = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};
  return e.menu && QString(e.text) != "-" && !unbound.contains(e.name);
}

QStringList names(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << a->objectName();
  return out;
}

}  // namespace

class MenuTests : public QObject {
  Q_OBJECT

 private slots:
  void init() { openOnBank(); }
  void cleanup() {
    closeQuizWindow();
    bank.reset();
  }

  // Every menu and entry by name, with its text and shortcut, in its menu
  // and in order; the window shows the five menus in bar order.
  void entriesNamesCaptionsAndOrder() {
    frmMain* w = openQuizWindow();
    platform::MenuBar* bar = MenuBar2();
    QCOMPARE(w->menuBarModel(), bar);
    QCOMPARE(int(std::size(kBar)), 64);
    QStringList all, menus;
    QHash<QString, QStringList> entriesOf;
    for (const Entry& e : kBar) {
      all << e.name;
      (e.menu ? entriesOf[e.menu] : menus) << e.name;
      QAction* a = bar->item(e.name);
      QVERIFY2(a, e.name);
      QCOMPARE(a->objectName(), QString(e.name));
      if (QString(e.text) == "-")
        QVERIFY2(a->isSeparator(), e.name);
      else
        QCOMPARE(a->text(), QString::fromUtf8(e.text));
      QCOMPARE(a->shortcut(), QKeySequence(QString(e.shortcut)));
      // The window's opening shows and hides these by the chapter and answer mode.
      static const QStringList setByOpening{"RenumberDatabase", "RenumberQuestions",
                                            "QuestionsLockQuestions", "mnuBipassAnswerButton",
                                            "bar3", "OptionsReviewMode"};
      if (!setByOpening.contains(e.name))
        QVERIFY2(a->isEnabled() && a->isVisible() && !a->isChecked(), e.name);
    }
    QCOMPARE(bar->names(), all);
    QCOMPARE(names(w->menuBar()->actions()), menus);
    for (const QString& m : menus) QCOMPARE(names(bar->menu(m)->actions()), entriesOf[m]);
    // The window's getters reach the same items.
    QCOMPARE(w->FileExit(), bar->item("FileExit"));
    QCOMPARE(w->bar3(), bar->item("bar3"));
    QCOMPARE(w->mnuHelp(), bar->menu("mnuHelp")->menuAction());
    QVERIFY(w->HelpAboutTollan102()->text() == "About Quorvane 1.0");
  }

  // Ctrl+A belongs to Select All: pressing it runs that item alone, also
  // where no text field has the focus; no other key sequence repeats.
  void shortcutsCtrlAIsSelectAll() {
    frmMain* w = openQuizWindow();
    QSet<QKeySequence> seen;
    for (const Entry& e : kBar) {
      QKeySequence k = MenuBar2()->item(e.name)->shortcut();
      if (k.isEmpty()) continue;
      QVERIFY2(!seen.contains(k), e.name);
      seen.insert(k);
    }
    QSignalSpy selectAll(w->EditSelectAll(), &QAction::triggered);
    QSignalSpy randomAll(w->RandomAll(), &QAction::triggered);
    w->cmdRead->setFocus();
    QTest::keyClick(w->cmdRead, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectAll.count(), 1);
    QCOMPARE(randomAll.count(), 0);
  }

  // The 38 commands are bound by item name; the menus, separators and the
  // five editing commands are not. Only Select All claims its command.
  void commandBindings() {
    // The commands do their work, so the window gets a bank to work on.
    testsupport::TestEnv env;
    env.makeBank(testsupport::TestEnv::smallBank());
    // A command may leave a deferred step behind (like the question asked a
    // moment after an empty chapter opens, which closes the window on No);
    // this test is about the bindings, so no timer may fire between them.
    frmMain* w = frmMain::instance();
    auto stopTimers = [w] {
      for (auto* timer : w->findChildren<platform::Timer*>()) timer->setMode(platform::TimerMode::Off);
    };
    stopTimers();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    OpenQuestionDatabase(w->QV2D);
    env.dialogs->declineUnscripted = true;  // the commands ask and tell as they go
    int bound = 0;
    for (const Entry& e : kBar) {
      QVERIFY2(w->hasMenuHandler(e.name) == isCommand(e), e.name);
      if (!isCommand(e)) continue;
      ++bound;
      QVERIFY2(w->runMenuHandler(e.name) == (QString(e.name) == "EditSelectAll"), e.name);
      stopTimers();
    }
    QCOMPARE(bound, 38);
  }

  // Choosing Select All runs the window's handler, which selects the whole
  // text of the focused field.
  void choosingAnItemRunsTheWindowsHandler() {
    frmMain* w = openQuizWindow();
    w->CanRecall->show();
    w->txtChapter2->setText("Airway Management");
    w->txtChapter2->setFocus();
    w->txtChapter2->deselect();
    w->EditSelectAll()->trigger();
    QCOMPARE(w->txtChapter2->selectedText(), QString("Airway Management"));
    QVERIFY(!MenuBar2()->dispatch("EditCopy"));  // not a command of the window
  }

  // One bar for every quiz window: what one window sets on an item is still
  // so in the next quiz window, which starts its controls from scratch.
  void itemStateOutlivesTheWindow() {
    frmMain* w = openQuizWindow();
    QAction* review = w->OptionsReviewMode();
    w->mnuUserAnswerButton()->setCheckable(true);
    w->mnuUserAnswerButton()->setChecked(true);
    w->SpellCheck()->setEnabled(false);
    w->UntitledSeparator12()->setVisible(false);
    w->txtP->setText("3");
    w->CanRecall->show();
    closeQuizWindow();
    QVERIFY(!frmMain::existing());

    w = openQuizWindow();
    QCOMPARE(w->OptionsReviewMode(), review);
    QVERIFY(w->mnuUserAnswerButton()->isChecked());
    QVERIFY(!w->SpellCheck()->isEnabled());
    QVERIFY(!w->UntitledSeparator12()->isVisible());
    QCOMPARE(names(w->menuBar()->actions()),
             (QStringList{"FileMenu", "EditMenu", "mnuOptions", "mnuQuestions", "mnuHelp"}));
    QCOMPARE(MenuBar2()->menu("mnuOptions")->actions().size(), 13);
    QCOMPARE(w->txtP->text(), QString("txtP"));
    QVERIFY(w->CanRecall->isHidden());

    w->mnuUserAnswerButton()->setChecked(false);
    w->mnuUserAnswerButton()->setCheckable(false);
    w->SpellCheck()->setEnabled(true);
    w->UntitledSeparator12()->setVisible(true);
  }

  // Two windows showing the bar share its menus and actions; closing one
  // leaves the other's menus whole and the shortcuts working there.
  void twoWindowsShareTheActions() {
    frmMain* first = openQuizWindow();
    auto* second = new frmMain;
    second->open();
    QCOMPARE(second->menuBar()->actions(), first->menuBar()->actions());
    QCOMPARE(second->FileExit(), first->FileExit());
    QVERIFY(first->EditSelectAll()->associatedObjects().contains(first));
    QVERIFY(first->EditSelectAll()->associatedObjects().contains(second));
    closeWindow(second);

    QCOMPARE(first->menuBar()->actions().size(), 5);
    QCOMPARE(MenuBar2()->menu("EditMenu")->actions().size(), 13);
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first, testsupport::kWaitBound));
    QSignalSpy selectAll(first->EditSelectAll(), &QAction::triggered);
    first->cmdRead->setFocus();
    QTest::keyClick(first->cmdRead, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectAll.count(), 1);
  }

  // Undo, Cut, Copy, Paste and Delete act on the focused field through the
  // clipboard; they leave a read-only field as it is.
  void editingCommandsOnTheFocusedField() {
    frmMain* w = openQuizWindow();
    w->CanRecall->show();
    QClipboard* clip = QGuiApplication::clipboard();
    platform::TextField* f = w->txtChapter2;
    f->setText("Cardiology");
    f->setFocus();
    QCOMPARE(QApplication::focusWidget(), f);

    f->selectAll();
    w->EditCopy()->trigger();
    QCOMPARE(clip->text(), QString("Cardiology"));

    f->setSelection(0, 4);  // "Card"
    w->EditCut()->trigger();
    QCOMPARE(f->text(), QString("iology"));
    QCOMPARE(clip->text(), QString("Card"));

    f->setCursorPosition(6);
    w->EditPaste()->trigger();
    QCOMPARE(f->text(), QString("iologyCard"));

    f->setSelection(0, 6);
    w->EditClear()->trigger();
    QCOMPARE(f->text(), QString("Card"));
    w->EditClear()->trigger();  // nothing selected: nothing deleted
    QCOMPARE(f->text(), QString("Card"));

    w->EditUndo()->trigger();
    QCOMPARE(f->text(), QString("iologyCard"));

    // A read-only field can be copied from but not changed.
    platform::TextField* ro = w->txtID;
    ro->setText("17");
    ro->setFocus();
    QCOMPARE(QApplication::focusWidget(), ro);
    ro->selectAll();
    w->EditCopy()->trigger();
    QCOMPARE(clip->text(), QString("17"));
    clip->setText("99");
    for (QAction* a : {w->EditPaste(), w->EditCut(), w->EditClear(), w->EditUndo()}) {
      ro->selectAll();
      a->trigger();
      QVERIFY2(ro->text() == "17", qPrintable(a->objectName()));
    }
  }
};

QUORVANE_TEST(MenuTests)
#include "menu_tests.moc"
