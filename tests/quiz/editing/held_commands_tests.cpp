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
#include "support/BankFaults.h"
#include "support/Mouse.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
const QString kUpdated =
    "First+ Back+ Next+ Last+ New+ Saveh Update- Delete+ Exit+ Images+ Spell+ Teach+";
const QString kNewTyped =
    "First- Back- Next- Last- New- Save+ Updateh Delete- Exit- Images+ Spell+ Teachh";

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
  QVERIFY(QTest::qWaitForWindowExposed(list->window(), testsupport::kWaitBound));
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Where the quiz window stands: the question shown, its position, the count
// of the set and the chapter key.
QString place(frmMain* w) {
  return QStringList{w->txtQuestion->text(), w->txtSet->text(), w->txtCount->text(), w->txtK->text()}
      .join(" | ");
}
// The chapter's questions (with a new one saved) from the first.
QString traumaFromTheFirst(Edit& e) {
  return "T1? | 1 | " + QString::number(e.column("ID", "Trauma").size()) + " | Trauma";
}
QStringList sessionNumbers(Edit& e) {
  return e.env.bankColumn("select Bookmark from Clone", "Bookmark");
}
QStringList flags(Edit& e, const QString& column, const QStringList& questions) {
  QStringList out;
  for (const QString& question : questions) out << question + "=" + e.stored(question, column);
  return out;
}
void quizWindowClosed() { QVERIFY(!frmMain::existing() || frmMain::existing()->isClosed()); }

// The saved-session panel opened by R, the first session chosen and the
// button pressed.
void recall(frmMain* w, platform::PushButton* frmMain::*button) {
  QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
  testsupport::clickRow(w->List2, 0);
  QTest::mouseClick(w->*button, Qt::LeftButton);
}

// The count asked by a random test given and confirmed.
void answerTheCount(const QString& count) {
  frmInput* dialog = frmInput::existing();
  QVERIFY(dialog && dialog->isVisible());
  QCOMPARE(dialog->lblTitle->text(), QString("How Many Questions Would Like For This Test?"));
  dialog->txtInput->setText(count);
  QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
}

// A button clicked where it is offered; where it is not (disabled or
// hidden while a change waits), pressed as the program's own code presses
// it (an answer that moves on, a contextual click).
void press(platform::PushButton* button) {
  if (button->isVisible() && button->isEnabled())
    QTest::mouseClick(button, Qt::LeftButton);
  else
    platform::push(button);
}

using Step = std::function<void(Edit&, frmMain*)>;

// What the commands that do the same work show once it is done.
void airwayChosen(Edit&, frmMain* w) {
  QCOMPARE(place(w), QString("A1? | 1 | 2 | Airway"));
  QCOMPARE(w->cmb1->text(), QString("Airway"));
}
void leftWithTheRunStored(Edit& e, frmMain*) {
  quizWindowClosed();
  QCOMPARE(e.env.bankColumn("select Chapter from Settings1", "Chapter"), QStringList("Trauma"));
}
// A memory flag cleared in "Trauma" only ("T3?" or "T4?" there, "A2?" or
// "A1?" in "Airway"), and the chapter shown again from its first question.
Step clearedInTrauma(const QString& column, const QStringList& questions) {
  return [=](Edit& e, frmMain* w) {
    QCOMPARE(flags(e, column, questions), QStringList({questions[0] + "=", questions[1] + "=X"}));
    QCOMPARE(place(w), traumaFromTheFirst(e));
  };
}

// Where the change is typed: in the chapter, in a saved session loaded in
// the window, or in a whole-bank test resumed in the window (which offers
// the whole bank's commands while the questions stay unlocked).
enum class On { chapter, savedSession, resumedBankTest };

struct Command {
  Step run;              // as its user runs it
  Step worked;           // what it shows or stores once nothing is pending
  QStringList yes = {};  // the questions it then asks, answered Yes
  On on = On::chapter;   // where it is held
};

const QString kClearMemoryWhy =
    "The Question Memory remembers all the questions you incorrectly answered and displays the "
    "statitics on the Table Of Content Window.  Deleting it will reset your questions statistics "
    "to 0.";
const QString kClearElephantWhy =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you "
    "reset the Standard Question Memory.";

// The commands that would show another question or set, or close the
// window, each run as its user runs it, with what each does once the
// change is stored. What they load lies in the memories plantMemories()
// leaves.
const QMap<QString, Command>& commands() {
  static const QMap<QString, Command> all = {
      {"First",
       {.run = [](Edit&, frmMain* w) { press(w->cmdFirst); },
        .worked = [](Edit& e, frmMain* w) { QCOMPARE(place(w), traumaFromTheFirst(e)); }}},
      {"<Back<",
       {.run = [](Edit&, frmMain* w) { press(w->cmdPrevious); },
        .worked = [](Edit& e, frmMain* w) { QCOMPARE(place(w), traumaFromTheFirst(e)); }}},
      {">Next>",
       {.run = [](Edit&, frmMain* w) { press(w->cmdNext); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(place(w), traumaFromTheFirst(e).replace("T1? | 1", "T3? | 3"));
        }}},
      {"Last",
       {.run = [](Edit&, frmMain* w) { press(w->cmdLast); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(place(w), traumaFromTheFirst(e).replace("T1? | 1", "T5? | 5"));
        }}},
      {"chapter popup, arrow key",
       {.run = [](Edit&, frmMain* w) { chooseChapter(w, 2, false); }, .worked = airwayChosen}},
      {"chapter popup, click",
       {.run = [](Edit&, frmMain* w) { chooseChapter(w, 2, true); }, .worked = airwayChosen}},
      {"the chapter shown again",
       {.run = [](Edit&, frmMain* w) { chooseChapter(w, 1, true); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(place(w), traumaFromTheFirst(e));
          QCOMPARE(w->cmb1->text(), QString("Trauma"));
        }}},
      {"Order Questions",
       {.run = [](Edit&, frmMain*) { pick("QuestionsOrderQuestions"); },
        .worked = [](Edit& e, frmMain* w) { QCOMPARE(place(w), traumaFromTheFirst(e)); }}},
      {"Ramdomize Questions",
       {.run = [](Edit&, frmMain*) { pick("QuestionsRamdomizeQuestions"); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(place(w).section(" | ", 1), traumaFromTheFirst(e).section(" | ", 1));
          QCOMPARE(w->txtChapter->text(), QString("Trauma"));
        }}},
      {"Level 1 Only",
       {.run = [](Edit&, frmMain*) { pick("QuestionsDisplayLevel1QuestionsOnly"); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(place(w), "T1? | 1 | " + QString::number(e.column("ID", "Trauma").size() - 1) +
                                 " | Trauma");
        }}},
      {"Level 2 Only",
       {.run = [](Edit&, frmMain*) { pick("QuestionsDisplayLevel2QuestionsOnly"); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("T4? | 1 | 1 | Trauma")); }}},
      {"Both Levels",
       {.run = [](Edit&, frmMain*) { pick("QuestionsResetToDisplayBothLevels"); },
        .worked = [](Edit& e, frmMain* w) { QCOMPARE(place(w), traumaFromTheFirst(e)); }}},
      {"Incorrect - This Chapter",
       {.run = [](Edit&, frmMain*) { pick("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("T3? | 1 | 1 | Trauma")); }}},
      {"All Incorrect",
       {.run = [](Edit&, frmMain*) {
          pick("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase");
        },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("T3? | 1 | 2 | Trauma")); }}},
      {"Elephant - Current Chapter",
       {.run = [](Edit&, frmMain*) { pick("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("T4? | 1 | 1 | Trauma")); }}},
      {"All Elephant",
       {.run = [](Edit&, frmMain*) { pick("QuestionsAllElephant"); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("A1? | 1 | 2 | Trauma")); }}},
      {"random test of the chapter",
       {.run = [](Edit&, frmMain*) { pick("RandomFromCurrent"); },
        .worked = [](Edit&, frmMain* w) {
          answerTheCount("3");
          QCOMPARE(place(w).section(" | ", 1), QString("1 | 3 | Trauma"));
          QCOMPARE(w->txtChapter->text(), QString("Trauma"));
        }}},
      {"random test of the bank",
       {.run = [](Edit&, frmMain*) { pick("RandomAll"); },
        .worked = [](Edit&, frmMain* w) {
          answerTheCount("7");
          QCOMPARE(place(w).section(" | ", 1), QString("1 | 7 | All"));
        }}},
      {"random test of chapters",
       {.run = [](Edit&, frmMain*) { pick("RandomMultiple"); },
        .worked = [](Edit&, frmMain* w) {
          QVERIFY(w->canChapters->isVisible());
          QStringList listed;
          for (int row = 0; row < w->List11->listCount(); ++row) listed << w->List11->list(row);
          QCOMPARE(listed, editBank().chapters);
        }}},
      {"Clear Memory - This Chapter",
       {.run = [](Edit&, frmMain*) {
          pick("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter");
        },
        .worked = clearedInTrauma("X", {"T3?", "A2?"}),
        .yes = {"Are you sure you want to delete the Question Memory For This Chapter? \r\r" +
                kClearMemoryWhy}}},
      {"Clear Elephant - This Chapter",
       {.run = [](Edit&, frmMain*) { pick("ClearElephantChapter"); },
        .worked = clearedInTrauma("Elephant", {"T4?", "A1?"}),
        .yes = {"Are you sure you want to delete the Elephant Memory For This Chapter? \r\r" +
                kClearElephantWhy}}},
      {"Clear Question Markers",
       {.run = [](Edit&, frmMain*) { pick("ClearMarkers"); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(e.column("Remember"), QStringList(e.count(), "R"));
          QCOMPARE(place(w), "T1? | 1 | " + QString::number(e.count()) + " | Trauma");
        }}},
      {"Renumber Question Numbers",
       {.run = [](Edit&, frmMain*) { pick("RenumberQuestions"); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(e.column("QNUM", "Trauma"), numbers(e.column("ID", "Trauma").size()));
          QCOMPARE(place(w), traumaFromTheFirst(e));
        }}},
      {"search",
       {.run = [](Edit&, frmMain* w) {
          QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
          w->txtInput->selectAll();  // a search held keeps its text
          QTest::keyClicks(w->txtInput, "A1");
          QTest::keyClick(w->txtInput, Qt::Key_Return);
        },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("A1? | 1 | 1 | Trauma")); }}},
      {"R then Load",
       {.run = [](Edit&, frmMain* w) { recall(w, &frmMain::cmdLoad); },
        .worked = [](Edit&, frmMain* w) {
          QCOMPARE(place(w), QString("T2? | 2 | 5 | Trauma"));
          QVERIFY(w->CanRecall->isHidden());
        },
        .yes = {"Are you sure you would like to resume Saved Session " + quoted("1") + "? "}}},
      {"R then Delete",
       {.run = [](Edit&, frmMain* w) { recall(w, &frmMain::cmdDelete2); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(sessionNumbers(e), QStringList(5, "2"));
          QCOMPARE(w->List2->listCount(), 1);
          QCOMPARE(w->List2->cell(0, 0), QString("2"));
          QCOMPARE(place(w), QString("T2? | 2 | 5 | Trauma"));
        },
        .yes = {"Do you really want to delete Session ID " + quoted("1") + "? "},
        .on = On::savedSession}},
      {"R then Delete All",
       {.run = [](Edit&, frmMain* w) { recall(w, &frmMain::cmdDeleteAll); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(sessionNumbers(e), QStringList());
          QCOMPARE(w->List2->listCount(), 0);
          QCOMPARE(place(w), QString("T2? | 2 | 5 | Trauma"));
        },
        .yes = {"Do you really want to delete all save Sessions? "},
        .on = On::savedSession}},
      {"Renumber Database",
       {.run = [](Edit&, frmMain*) { pick("RenumberDatabase"); },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(e.column("Call"), numbers(e.count()));
          QCOMPARE(place(w), "T1? | 1 | " + QString::number(e.count()) + " | All");
        },
        .on = On::resumedBankTest}},
      {"File > Exit", {.run = [](Edit&, frmMain*) { pick("FileExit"); }, .worked = leftWithTheRunStored}},
      {"Exit pressed by the program",
       {.run = [](Edit&, frmMain* w) { platform::push(w->cmdExit); }, .worked = leftWithTheRunStored}},
      {"Resume Test",
       {.run = [](Edit&, frmMain* w) { platform::push(w->cmdResume2); },
        .worked = [](Edit&, frmMain* w) {
          QCOMPARE(place(w), QString("A2? | 2 | 2 | Airway"));
          QCOMPARE(w->txtScore->text(), QString("75"));
        },
        .yes = {"Are you sure you would like to resume the last saved test? "}}},
      {"Load Unanswered",
       {.run = [](Edit&, frmMain* w) { platform::push(w->cmdUnanswered); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("T5? | 1 | 1 | Trauma")); }}},
      {"contents: Load Incorrect Questions Only",
       {.run = [](Edit&, frmMain*) { platform::push(frmContents::instance()->cmdMistakes); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("A2? | 1 | 1 | Airway")); }}},
      {"contents: Load From Elephant Memory",
       {.run = [](Edit&, frmMain*) { platform::push(frmContents::instance()->PushButton2); },
        .worked = [](Edit&, frmMain* w) { QCOMPARE(place(w), QString("A1? | 1 | 1 | Airway")); }}},
      {"contents: a question found",
       {.run = [](Edit&, frmMain* w) {
          frmContents::instance()->txtQuestion->setText("T4?");
          platform::push(w->cmdFindFast);
        },
        .worked = [](Edit& e, frmMain* w) {
          QCOMPARE(place(w), traumaFromTheFirst(e).replace("T1? | 1", "T4? | 4"));
        }}},
      {"contents: Reset question memory",
       {.run = [](Edit&, frmMain*) { platform::push(frmContents::instance()->cmdReset); },
        .worked = [](Edit& e, frmMain*) {
          QCOMPARE(flags(e, "X", {"T3?", "A2?"}), QStringList({"T3?=X", "A2?="}));
          quizWindowClosed();
        },
        .yes = {"Are you sure you want to delete the Question Memory For This Chapter? \r\r" +
                kClearMemoryWhy}}},
  };
  return all;
}

// Memories for the commands to load, once nothing is pending: "T3?" and
// "A2?" answered wrong, "T4?" and "A1?" kept in the Elephant memory, only
// "T5?" unanswered, "T4?" the chapter's one level 2 question, "T5?"
// numbered out of turn, and a last test left in "Airway" at its second
// question with 3 right, 1 wrong and a score of 75.
void plantMemories(Edit& e) {
  QVERIFY(e.db()->execute(
      "UPDATE Questions SET X = CASE WHEN Question IN ('T3?', 'A2?') THEN 'X' ELSE '' END, "
      "Elephant = CASE WHEN Question IN ('T4?', 'A1?') THEN 'X' ELSE '' END, "
      "Remember = CASE WHEN Question = 'T5?' THEN 'R' ELSE '' END, "
      "FF = CASE WHEN Question = 'T4?' THEN '2' ELSE '1' END, "
      "QNUM = CASE WHEN Question = 'T5?' THEN '9' ELSE QNUM END"));
  QVERIFY(e.db()->execute("UPDATE Settings1 SET Chapter = 'Airway', Total = '2', Correct = '3', "
                          "Incorrect = '1', Score = '75', Count = '4'"));
}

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
// chosen in the popup and two sessions saved there (for R); on the first
// of them loaded again, or on "T2?" of a whole-bank test resumed (the bank
// numbered backwards, so that a renumbering shows), as on says; then
// changed as given:
// "paste" pastes "Changed?" over the question by Edit > Paste, "key" types
// " more" after it, "new" presses New and types "Fresh?". The text on
// screen afterwards, or empty when the window did not come up.
QString changeSecondQuestion(Edit& e, frmMain* w, const QString& how, On on = On::chapter) {
  if (!QTest::qWaitForWindowExposed(w, testsupport::kWaitBound)) return {};
  chooseChapter(w, 1, false);  // "Trauma"
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  for (int session = 1; session <= 2; ++session) {
    e.env.dialogs->expectMessage("Cloning Operation Completed");
    QTest::mouseClick(w->cmdClone, Qt::LeftButton);
  }
  if (on == On::resumedBankTest) {
    if (!e.db()->execute("UPDATE Questions SET Call = 100 - ID") ||
        !e.db()->execute("UPDATE Settings1 SET Chapter = 'All', "
                         "Total = (SELECT Call FROM Questions WHERE Question = 'T2?')"))
      return {};
    e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume the last saved test? ");
    platform::push(w->cmdResume2);
    if (!e.env.dialogs->allAnswersUsed() || w->txtK->text() != "All" ||
        w->txtQuestion->text() != "T2?" || w->lblState->text() != "Unlocked")
      return {};
  }
  if (on == On::savedSession) {
    e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
    recall(w, &frmMain::cmdLoad);
    if (!e.env.dialogs->allAnswersUsed() || !w->CanRecall->isHidden() ||
        w->txtQuestion->text() != "T2?")
      return {};
  }
  w->txtQuestion->setFocus(Qt::MouseFocusReason);
  if (!QTest::qWaitFor([w] { return w->txtQuestion->hasFocus(); }, testsupport::kWaitBound)) return {};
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

// The questions of the first saved session, as stored.
QStringList firstSession(Edit& e) {
  return e.env.bankColumn("select Question from Clone where Bookmark = '1'", "Question");
}

// A held command left the quiz window open as it was, and the bank and the
// saved sessions unchanged.
void checkKept(Edit& e, frmMain* w, const QString& before) {
  QCOMPARE(frmMain::existing(), w);
  QVERIFY(!w->isClosed() && w->isVisible());
  QCOMPARE(shown(w), before);
  const QStringList stored = {"T1?", "T2?", "T3?", "T4?", "T5?"};
  QCOMPARE(e.column("Question", "Trauma"), stored);
  QCOMPARE(firstSession(e), stored);
  QCOMPARE(sessionNumbers(e), QStringList(5, "1") + QStringList(5, "2"));
}

// The change stored as its user stores it: Save, after an answer letter,
// for a new question; Update for a changed one (into the saved session
// when one is loaded).
void storeTheChange(Edit& e, frmMain* w, const QString& typed, bool isNew, bool onSession) {
  if (isNew) {
    QTest::keyClicks(w->txtAnswer, "A");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(e.column("Question", "Trauma").last(), QString("Fresh?"));
  } else {
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    if (onSession)
      QCOMPARE(firstSession(e), QStringList({"T1?", typed, "T3?", "T4?", "T5?"}));
    else
      QCOMPARE(e.stored(typed, "QNUM"), QString("2"));
    QCOMPARE(buttons(w), kUpdated);
  }
}
}  // namespace

// What each test of the held commands leaves behind goes with it.
class HeldCommandsCleanUp : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    if (frmInput* dialog = frmInput::existing()) dialog->closeWindow();
    spellkit::setDialogRunner({});
  }
};

class EditHeldCommandsTests : public HeldCommandsCleanUp {
  Q_OBJECT
 private slots:

  // Each command, with the shown question changed (or a new one typed),
  // says once to store the change and leaves everything as it was; Update
  // (or Save) then stores exactly the change, and the command does its work.
  void aPendingEditHoldsTheCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how");
    for (const QString& command : commands().keys())
      QTest::newRow(qPrintable(command + ", paste")) << command << "paste";
    for (const char* command : {"chapter popup, arrow key", "Order Questions", "Level 1 Only",
                                "File > Exit", "R then Load", "R then Delete",
                                "contents: Load Incorrect Questions Only"})
      QTest::newRow(qPrintable(QString(command) + ", key")) << command << "key";
    for (const char* command : {"Order Questions", "Level 2 Only", "Clear Question Markers",
                                "File > Exit", "R then Load", "search", "All Elephant"})
      QTest::newRow(qPrintable(QString(command) + ", new question")) << command << "new";
  }
  void aPendingEditHoldsTheCommand() {
    QFETCH(QString, command);
    QFETCH(QString, how);
    const Command& c = commands()[command];
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    frmContents::instance()->txtK->setText("Airway");  // what the contents' buttons would load
    const QString typed = changeSecondQuestion(e, w, how, c.on);
    QVERIFY(!typed.isEmpty());
    const bool isNew = how == "new";
    const QString before = shown(w);
    const bool inBank = c.on == On::resumedBankTest;  // "T2?" is the bank's third question
    QCOMPARE(before, QStringList({typed, "Trauma", inBank ? "All" : "Trauma", inBank ? "3" : "2",
                                  "Trauma", isNew ? kNewTyped : kPending})
                         .join(" | "));

    e.env.dialogs->expectMessage(isNew ? kSaveFirst : kUpdateFirst);
    c.run(e, w);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QVERIFY(!frmInput::existing());
    checkKept(e, w, before);
    if (QTest::currentTestFailed()) return;

    storeTheChange(e, w, typed, isNew, c.on == On::savedSession);
    if (QTest::currentTestFailed()) return;
    // A session's copy is stored into the session, and the bank's question
    // is shown again, in its chapter.
    QCOMPARE(w->txtQuestion->text(), c.on == On::savedSession ? QString("T2?") : typed);
    QCOMPARE(e.count(), isNew ? 10 : 9);

    // Stored, the command runs (after the events of a user's pause): its
    // own questions answered Yes, its messages taken as they come.
    plantMemories(e);
    QCoreApplication::processEvents();
    e.env.dialogs->declineUnscripted = true;
    for (const QString& question : c.yes) e.env.dialogs->expectYesNo(true, question);
    const qsizetype seen = e.env.dialogs->messages().size();
    c.run(e, w);
    const QStringList after = e.env.dialogs->messages().mid(seen);
    QVERIFY2(!after.contains(kUpdateFirst) && !after.contains(kSaveFirst), qPrintable(after.join("; ")));
    QVERIFY2(e.env.dialogs->allAnswersUsed(), qPrintable(after.join("; ")));
    c.worked(e, w);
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
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), contents, testsupport::kWaitBound);

    e.env.dialogs->expectMessage(isNew ? kSaveFirst : kUpdateFirst);
    programEnds()[ending](contents);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.env.application->quits, QList<int>());
    QCOMPARE(requests.seen, 0);
    QCOMPARE(frmContents::existing(), contents);
    QVERIFY(contents->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), w, testsupport::kWaitBound);
    checkKept(e, w, before);
    if (QTest::currentTestFailed()) return;

    storeTheChange(e, w, typed, isNew, false);
    if (QTest::currentTestFailed()) return;
    platform::bringToFront(contents);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), contents, testsupport::kWaitBound);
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
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    if (state == "New") {
      QTest::mouseClick(w->cmdNew, Qt::LeftButton);
      QTest::keyClicks(w->txtQuestion, "Fresh?");
      QTest::keyClicks(w->txtAnswer, "A");
    }
    w->txtLevel->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(w->txtLevel->hasFocus(), testsupport::kWaitBound);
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

class EditRefusedChangeTests : public HeldCommandsCleanUp {
  Q_OBJECT
 private slots:
  // Where the bank refused to store the change, a command that lets the
  // change go says so in its one box: with what it could not do in its own
  // work while another program holds the bank for writing, or with its own
  // message once the bank is free again and the memories it loads or clears
  // are empty (no drill set, every flag already cleared, no level 2
  // question): no command shows two boxes (its own questions, answered Yes,
  // aside). (Load Unanswered and Resume Test, hidden buttons, are pressed by
  // the table of contents, whose launch says what it could not do in one
  // box, as its rows show.)
  void aRefusedChangeAndTheCommandsFailureInOneBox_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("heldOn");  // the bank still held for writing, the memories planted
    for (bool heldOn : {true, false})
      for (const QString& command : commands().keys())
        if (command != "Load Unanswered" && command != "Resume Test")
          QTest::newRow(qPrintable(command + (heldOn ? ", bank held" : ", bank free again"))) << command << heldOn;
  }
  void aRefusedChangeAndTheCommandsFailureInOneBox() {
    QFETCH(QString, command);
    QFETCH(bool, heldOn);
    const Command& c = commands()[command];
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    frmContents::instance()->txtK->setText("Airway");
    const QString typed = changeSecondQuestion(e, w, "key", c.on);
    QVERIFY(!typed.isEmpty());
    if (heldOn) plantMemories(e);
    testsupport::BankLocker locker(e.env.bankPath(), testsupport::Held::Writing);
    QVERIFY(locker.locked());
    e.env.dialogs->declineUnscripted = true;
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QVERIFY(e.env.dialogs->messages().last().startsWith("The question was not saved."));
    if (!heldOn) locker.release();
    const qsizetype seen = e.env.dialogs->messages().size();

    for (const QString& question : c.yes) e.env.dialogs->expectYesNo(true, question);
    c.run(e, w);
    QStringList boxes = e.env.dialogs->messages().mid(seen);
    for (const QString& question : c.yes) boxes.removeOne(question);
    QVERIFY2(boxes.size() <= 1, qPrintable(boxes.join(" | ")));
    // A change no longer shown was said not to be stored.
    QPointer<frmMain> shown = frmMain::existing();
    if (!shown || shown->isClosed() || shown->txtQuestion->text() != typed)
      QVERIFY2(boxes.value(0).startsWith("The change to this question was not stored."), qPrintable(boxes.join(" | ")));
    locker.release();
  }
};

QUORVANE_TEST(EditHeldCommandsTests)
QUORVANE_TEST(EditRefusedChangeTests)
#include "held_commands_tests.moc"
