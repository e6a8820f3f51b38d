// An edit not yet stored is never thrown away: while the shown question
// holds a change (or a new question holds typing), every command that would
// show another question or set, or close the quiz window, says once that the
// change is to be stored first and does nothing else. The typing stays on
// screen, Update (or Save) stores it, and the command then works. A level
// changed without a key gets the check a typed one gets, and a locked
// question's spelling is not corrected.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QtTest>
#include <functional>

#include "EditFixture.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "quiz/editing/SpellCheck.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/session/frmInput.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {
const QString kUpdateFirst = "Please press Update to store the change to this question first.";
const QString kSaveFirst = "Please press Save to store this new question first.";
const QString kPending =
    "First- Back- Nexth Last- New- Saveh Update+ Delete- Exit- Images+ Spell+ Teach+";
const QString kUpdated =
    "First+ Back+ Next+ Last+ New+ Saveh Update- Delete+ Exit+ Images+ Spell+ Teach+";
const QString kNewTyped =
    "First- Back- Next- Last- New- Save+ Updateh Delete- Exit- Images+ Spell+ Teachh";

void pick(const char* item) {
  QAction* action = MenuBar2()->item(item);
  QVERIFY2(action, item);
  action->trigger();
}

// A row of the chapter popup chosen as a user chooses it: by the arrow key
// on the focused popup, or by a click on the row in its open list.
void chooseChapter(frmMain* w, int row, bool byMouse) {
  if (!byMouse) {
    w->cmb1->setFocus(Qt::MouseFocusReason);
    for (int at = w->cmb1->listIndex(); at < row; ++at) QTest::keyClick(w->cmb1, Qt::Key_Down);
    return;
  }
  w->cmb1->showPopup();
  QAbstractItemView* list = w->cmb1->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The commands that would show another question or set, or close the
// window, each run as its user runs it.
using Command = std::function<void(Edit&, frmMain*)>;
const QMap<QString, Command>& commands() {
  static const QMap<QString, Command> all = {
      {"chapter popup, arrow key", [](Edit&, frmMain* w) { chooseChapter(w, 2, false); }},
      {"chapter popup, click", [](Edit&, frmMain* w) { chooseChapter(w, 2, true); }},
      {"the chapter shown again", [](Edit&, frmMain* w) { chooseChapter(w, 1, true); }},
      {"Order Questions", [](Edit&, frmMain*) { pick("QuestionsOrderQuestions"); }},
      {"Ramdomize Questions", [](Edit&, frmMain*) { pick("QuestionsRamdomizeQuestions"); }},
      {"Level 1 Only", [](Edit&, frmMain*) { pick("QuestionsDisplayLevel1QuestionsOnly"); }},
      {"Level 2 Only", [](Edit&, frmMain*) { pick("QuestionsDisplayLevel2QuestionsOnly"); }},
      {"Both Levels", [](Edit&, frmMain*) { pick("QuestionsResetToDisplayBothLevels"); }},
      {"Incorrect - This Chapter",
       [](Edit&, frmMain*) { pick("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"); }},
      {"All Incorrect",
       [](Edit&, frmMain*) { pick("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"); }},
      {"Elephant - Current Chapter",
       [](Edit&, frmMain*) { pick("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"); }},
      {"All Elephant", [](Edit&, frmMain*) { pick("QuestionsAllElephant"); }},
      {"random test of the chapter", [](Edit&, frmMain*) { pick("RandomFromCurrent"); }},
      {"random test of the bank", [](Edit&, frmMain*) { pick("RandomAll"); }},
      {"random test of chapters", [](Edit&, frmMain*) { pick("RandomMultiple"); }},
      {"Clear Memory - This Chapter",
       [](Edit&, frmMain*) { pick("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"); }},
      {"Clear Elephant - This Chapter", [](Edit&, frmMain*) { pick("ClearElephantChapter"); }},
      {"Clear Question Markers", [](Edit&, frmMain*) { pick("ClearMarkers"); }},
      {"Renumber Question Numbers", [](Edit&, frmMain*) { pick("RenumberQuestions"); }},
      {"search", [](Edit&, frmMain* w) {
         QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
         QTest::keyClicks(w->txtInput, "A1");
         QTest::keyClick(w->txtInput, Qt::Key_Return);
       }},
      {"R then Load", [](Edit&, frmMain* w) {
         QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
         testsupport::clickRow(w->List2, 0);
         QTest::mouseClick(w->cmdLoad, Qt::LeftButton);
       }},
      {"File > Exit", [](Edit&, frmMain*) { pick("FileExit"); }},
      {"Exit pressed by the program", [](Edit&, frmMain* w) { platform::push(w->cmdExit); }},
      {"Resume Test", [](Edit&, frmMain* w) { platform::push(w->cmdResume2); }},
      {"Load Unanswered", [](Edit&, frmMain* w) { platform::push(w->cmdUnanswered); }},
      {"contents: Load Incorrect Questions Only",
       [](Edit&, frmMain*) { platform::push(frmContents::instance()->cmdMistakes); }},
      {"contents: Load From Elephant Memory",
       [](Edit&, frmMain*) { platform::push(frmContents::instance()->PushButton2); }},
      {"contents: a question found", [](Edit&, frmMain* w) {
         frmContents::instance()->txtQuestion->setText("T4?");
         platform::push(w->cmdFindFast);
       }},
      {"contents: Reset question memory",
       [](Edit&, frmMain*) { platform::push(frmContents::instance()->cmdReset); }},
  };
  return all;
}

// Stands in for the application's own handling of a quit request (which
// closes every window and ends the event loop): counts the requests that
// reach it and lets none go further.
class QuitRequests : public QObject {
 public:
  int seen = 0;
  QuitRequests() { QCoreApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Quit || target != QCoreApplication::instance()) return false;
    ++seen;
    return true;
  }
};

// What ends the program from the table of contents in front, each as its
// user picks it, and the quit the platform asks the application for (the
// session ending, the last window closed).
const QMap<QString, std::function<void(frmContents*)>>& programEnds() {
  static const QMap<QString, std::function<void(frmContents*)>> all = {
      {"File > Quit", [](frmContents*) { MenuBar1::instance()->item("FileQuit")->trigger(); }},
      {"Ctrl+Q", [](frmContents* c) { QTest::keyClick(c->List1, Qt::Key_Q, Qt::ControlModifier); }},
      {"File > End", [](frmContents*) { MenuBar1::instance()->item("FileEnd")->trigger(); }},
      {"Exit", [](frmContents* c) { QTest::mouseClick(c->cmdExit, Qt::LeftButton); }},
      {"Escape", [](frmContents* c) { QTest::keyClick(c->List1, Qt::Key_Escape); }},
      {"the application's quit", [](frmContents*) {
         QEvent quit(QEvent::Quit);
         QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
       }},
  };
  return all;
}

// The second question of "Trauma" ("T2?"), unlocked, with the chapter
// chosen in the popup and a session saved (for R), then changed as given:
// "paste" pastes "Changed?" over the question by Edit > Paste, "key" types
// " more" after it, "new" presses New and types "Fresh?". The text on
// screen afterwards, or empty when the window did not come up.
QString changeSecondQuestion(Edit& e, frmMain* w, const QString& how) {
  if (!QTest::qWaitForWindowExposed(w)) return {};
  chooseChapter(w, 1, false);  // "Trauma"
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  e.env.dialogs->expectMessage("Cloning Operation Completed");
  QTest::mouseClick(w->cmdClone, Qt::LeftButton);
  w->txtQuestion->setFocus(Qt::MouseFocusReason);
  if (!QTest::qWaitFor([w] { return w->txtQuestion->hasFocus(); })) return {};
  if (how == "paste") {
    QGuiApplication::clipboard()->setText("Changed?");
    w->txtQuestion->selectAll();
    pick("EditPaste");
  } else if (how == "key") {
    w->txtQuestion->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtQuestion, " more");
  } else {
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QTest::keyClicks(w->txtQuestion, "Fresh?");
  }
  return w->txtQuestion->text();
}

// What the user sees of the question, its place and the editing buttons.
QString shown(frmMain* w) {
  return QStringList{w->txtQuestion->text(), w->txtChapter->text(), w->txtK->text(),
                     w->txtSet->text(), w->cmb1->text(), buttons(w)}
      .join(" | ");
}

// A held command left the quiz window open as it was and the bank unchanged.
void checkKept(Edit& e, frmMain* w, const QString& before) {
  QCOMPARE(frmMain::existing(), w);
  QVERIFY(!w->isClosed() && w->isVisible());
  QCOMPARE(shown(w), before);
  QCOMPARE(e.column("Question", "Trauma"), QStringList({"T1?", "T2?", "T3?", "T4?", "T5?"}));
}

// The change stored as its user stores it: Save, after an answer letter,
// for a new question; Update for a changed one.
void storeTheChange(Edit& e, frmMain* w, const QString& typed, bool isNew) {
  if (isNew) {
    QTest::keyClicks(w->txtAnswer, "A");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(e.column("Question", "Trauma").last(), QString("Fresh?"));
  } else {
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.stored(typed, "QNUM"), QString("2"));
    QCOMPARE(buttons(w), kUpdated);
  }
}
}  // namespace

class EditHeldCommandsTests : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    if (frmInput* dialog = frmInput::existing()) dialog->closeWindow();
    spellkit::setDialogRunner({});
  }

  // Each command, with the shown question changed (or a new one typed),
  // says once to store the change and leaves everything as it was; Update
  // (or Save) then stores exactly the change, and the command is no longer
  // held.
  void aPendingEditHoldsTheCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how");
    for (const QString& command : commands().keys())
      QTest::newRow(qPrintable(command + ", paste")) << command << "paste";
    for (const char* command : {"chapter popup, arrow key", "Order Questions", "Level 1 Only",
                                "File > Exit", "R then Load", "contents: Load Incorrect Questions Only"})
      QTest::newRow(qPrintable(QString(command) + ", key")) << command << "key";
    for (const char* command : {"Order Questions", "Level 2 Only", "Clear Question Markers",
                                "File > Exit", "R then Load", "search", "All Elephant"})
      QTest::newRow(qPrintable(QString(command) + ", new question")) << command << "new";
  }
  void aPendingEditHoldsTheCommand() {
    QFETCH(QString, command);
    QFETCH(QString, how);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    frmContents::instance()->txtK->setText("Airway");  // what the contents' buttons would load
    const QString typed = changeSecondQuestion(e, w, how);
    QVERIFY(!typed.isEmpty());
    const bool isNew = how == "new";
    const QString before = shown(w);
    QCOMPARE(before, QStringList({typed, "Trauma", "Trauma", "2", "Trauma",
                                  isNew ? kNewTyped : kPending})
                         .join(" | "));

    e.env.dialogs->expectMessage(isNew ? kSaveFirst : kUpdateFirst);
    commands()[command](e, w);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QVERIFY(!frmInput::existing());
    checkKept(e, w, before);
    if (QTest::currentTestFailed()) return;

    storeTheChange(e, w, typed, isNew);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(w->txtQuestion->text(), typed);
    QCOMPARE(e.count(), isNew ? 10 : 9);

    // Stored, the command runs (its own questions answered No or closed).
    e.env.dialogs->declineUnscripted = true;
    const qsizetype seen = e.env.dialogs->messages().size();
    commands()[command](e, w);
    const QStringList after = e.env.dialogs->messages().mid(seen);
    QVERIFY2(!after.contains(kUpdateFirst) && !after.contains(kSaveFirst), qPrintable(after.join("; ")));
  }

  // Whatever would end the program, with the shown question changed (or a
  // new question typed) in the quiz window behind the table of contents,
  // says once to store the change: nothing is quit or closed, and the quiz
  // window comes to the front with the typing. Stored, the program ends.
  void aPendingEditHoldsTheProgramsEnd_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("how");
    for (const QString& ending : programEnds().keys())
      for (const char* how : {"paste", "key", "new"})
        QTest::newRow(qPrintable(ending + ", " + how)) << ending << QString(how);
  }
  void aPendingEditHoldsTheProgramsEnd() {
    QFETCH(QString, ending);
    QFETCH(QString, how);
    Edit e;
    QuitRequests requests;  // before the quiz window: it asks after the window
    frmMain* w = e.openUnlocked("Trauma");
    const QString typed = changeSecondQuestion(e, w, how);
    QVERIFY(!typed.isEmpty());
    const bool isNew = how == "new";
    const QString before = shown(w);
    frmContents* contents = frmContents::instance();
    platform::bringToFront(contents);
    QTRY_COMPARE(QApplication::activeWindow(), contents);

    e.env.dialogs->expectMessage(isNew ? kSaveFirst : kUpdateFirst);
    programEnds()[ending](contents);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.env.application->quits, QList<int>());
    QCOMPARE(requests.seen, 0);
    QCOMPARE(frmContents::existing(), contents);
    QVERIFY(contents->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), w);
    checkKept(e, w, before);
    if (QTest::currentTestFailed()) return;

    storeTheChange(e, w, typed, isNew);
    if (QTest::currentTestFailed()) return;
    platform::bringToFront(contents);
    QTRY_COMPARE(QApplication::activeWindow(), contents);
    programEnds()[ending](contents);
    QCOMPARE(e.env.application->quits.size() + requests.seen, 1);
    QVERIFY(e.env.application->quits.isEmpty() || e.env.application->quits == QList<int>{0});
    QVERIFY(e.env.dialogs->allAnswersUsed());
  }

  // The chapter popup and File > Exit do their work once the change is stored.
  void storedTheCommandsWork() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(!changeSecondQuestion(e, w, "paste").isEmpty());
    e.env.dialogs->expectMessage(kUpdateFirst);
    chooseChapter(w, 2, true);
    QCOMPARE(w->cmb1->text(), QString("Trauma"));
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    chooseChapter(w, 2, true);
    QCOMPARE(w->cmb1->text(), QString("Airway"));
    QCOMPARE(w->txtQuestion->text(), QString("A1?"));
    QCOMPARE(w->txtK->text(), QString("Airway"));
    QCOMPARE(e.stored("Changed?", "Chapter"), QString("Trauma"));
    pick("FileExit");
    QVERIFY(!frmMain::existing() || frmMain::existing()->isClosed());
  }

  // Locking with a change pending keeps "Update" offered (">Next>" stays
  // hidden): a contextual click, which moves on while locked, is held; the
  // change is stored by Update, locked or unlocked again. A new question
  // typed into is not abandoned by Lock or Unlock.
  void lockingKeepsTheChangeStorable() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(!changeSecondQuestion(e, w, "paste").isEmpty());
    pick("QuestionsLockQuestions");
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(buttons(w), "First- Back- Nexth Last- New- Saveh Update+ Delete- Exit- Imagesh "
                         "Spellh Teachh");
    QPoint spot;
    for (int y = w->content()->height() - 2; y > 0 && spot.isNull(); y -= 3)
      for (int x = 1; x < w->content()->width() && spot.isNull(); x += 3)
        if (!w->content()->childAt(x, y)) spot = {x, y};
    QVERIFY(!spot.isNull());
    e.env.dialogs->expectMessage(kUpdateFirst);
    QTest::mouseClick(w->content(), Qt::RightButton, {}, spot);
    QCOMPARE(w->txtSet->text(), QString("2"));
    QCOMPARE(w->txtQuestion->text(), QString("Changed?"));
    pick("QuestionsUnlockQuestions");
    QVERIFY(!w->cmdSave2->isHidden() && w->cmdSave2->isEnabled());
    pick("QuestionsLockQuestions");
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.stored("Changed?", "QNUM"), QString("2"));
    QVERIFY(!w->cmdNext->isHidden() && w->cmdNext->isEnabled());
    QTest::mouseClick(w->content(), Qt::RightButton, {}, spot);
    QCOMPARE(w->txtQuestion->text(), QString("T3?"));

    pick("QuestionsUnlockQuestions");
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QTest::keyClicks(w->txtQuestion, "Fresh?");
    for (const char* item : {"QuestionsLockQuestions", "QuestionsUnlockQuestions"}) {
      e.env.dialogs->expectMessage(kSaveFirst);
      pick(item);
      QCOMPARE(w->lblState->text(), QString("New"));
      QCOMPARE(w->txtQuestion->text(), QString("Fresh?"));
      QCOMPARE(buttons(w), kNewTyped);
    }
  }

  // However the level changes, keyed or not, it gets the level check: a
  // level outside 1 to 2 gives its message and "1", and Update (or Save)
  // stores what the field then shows.
  void aLevelChangedWithoutAKeyIsChecked_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("brought");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const QString outside = "You must enter a level of either 1 or 2.";
    const QString notANumber = "You must enter either 1 or 2";
    QTest::newRow("Edit > Paste 7") << "Unlocked" << "EditPaste" << "7" << outside << "1";
    QTest::newRow("Edit > Paste 0") << "Unlocked" << "EditPaste" << "0" << outside << "1";
    QTest::newRow("Edit > Paste a letter") << "Unlocked" << "EditPaste" << "x" << notANumber << "1";
    QTest::newRow("Edit > Paste 1.5") << "Unlocked" << "EditPaste" << "1.5" << "" << "1.5";
    QTest::newRow("Edit > Paste 2") << "Unlocked" << "EditPaste" << "2" << "" << "2";
    QTest::newRow("Edit > Cut") << "Unlocked" << "EditCut" << "" << notANumber << "1";
    QTest::newRow("drop 3") << "Unlocked" << "drop" << "3" << outside << "1";
    QTest::newRow("new question, Edit > Paste 7") << "New" << "EditPaste" << "7" << outside << "1";
  }
  void aLevelChangedWithoutAKeyIsChecked() {
    QFETCH(QString, state);
    QFETCH(QString, way);
    QFETCH(QString, brought);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    if (state == "New") {
      QTest::mouseClick(w->cmdNew, Qt::LeftButton);
      QTest::keyClicks(w->txtQuestion, "Fresh?");
      QTest::keyClicks(w->txtAnswer, "A");
    }
    w->txtLevel->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w->txtLevel->hasFocus());
    w->txtLevel->selectAll();
    if (!brought.isEmpty()) QGuiApplication::clipboard()->setText(brought);
    if (!message.isEmpty()) e.env.dialogs->expectMessage(message);
    if (way == "drop") {
      w->txtLevel->setText("");
      QVERIFY(testsupport::dropText(w->txtLevel, w->txtLevel->rect().center(), brought));
    } else {
      pick(qPrintable(way));
    }
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(w->txtLevel->text(), stored);
    if (state == "New") {
      QTest::mouseClick(w->cmdSave, Qt::LeftButton);
      QCOMPARE(e.stored("Fresh?", "FF"), stored);
    } else if (stored == "1") {
      // The level the bank holds: nothing is pending, nothing to store.
      QVERIFY(w->cmdNext->isVisible() && w->cmdSave2->isHidden());
      QCOMPARE(e.stored("T2?", "FF"), stored);
    } else {
      QCOMPARE(buttons(w), kPending);
      QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
      QCOMPARE(e.stored("T2?", "FF"), stored);
    }
  }

  // The video shown and put away again leaves the change on screen, still
  // waiting for Update.
  void theVideoButtonKeepsTheChange() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(!changeSecondQuestion(e, w, "paste").isEmpty());
    QVERIFY(w->cmdVideo->isVisible());
    QTest::mouseClick(w->cmdVideo, Qt::LeftButton);
    QVERIFY(w->mov1->isVisible());
    QTest::mouseClick(w->cmdVideo, Qt::LeftButton);
    QVERIFY(w->mov1->isHidden());
    QCOMPARE(w->txtQuestion->text(), QString("Changed?"));
    QCOMPARE(buttons(w), kPending);
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.stored("Changed?", "QNUM"), QString("2"));
  }

  // On a locked question the full spell check corrects nothing: it says so
  // in one box, opens no dialog, and the next question shows with no word.
  void spellCheckOfALockedQuestionChangesNothing() {
    Edit e;
    e.env.spelling->ready = true;
    QVERIFY(e.db()->execute("UPDATE Questions SET Memo = 'the hart' WHERE Question = 'T1?'"));
    frmMain* w = e.open("Trauma");
    bool dialogRan = false;
    spellkit::setDialogRunner([&](spellkit::SpellCheckDialog&) { dialogRan = true; });
    e.env.dialogs->expectMessage("Please unlock the questions to check their spelling.");
    pick("SpellCheck");
    QVERIFY(!dialogRan);
    QCOMPARE(w->txtNotes->text(), QString("the hart"));
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.stored("T1?", "Memo"), QString("the hart"));
  }
};

QUORVANE_TEST(EditHeldCommandsTests)
#include "held_commands_tests.moc"
