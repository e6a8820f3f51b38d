// A change is pending exactly while a field differs from the bank: a key
// that changes nothing holds nothing, and taking every change back frees
// the window again. New and the lock commands keep a pending change; a store
// the bank refuses never shuts the student in; and a new question never
// typed into is dropped by a command that shows another set, so that Save
// cannot store a question twice.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QtTest>
#include <functional>
#include <optional>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "contents/frmContents.h"
#include "quiz/layout/MenuBar2.h"
#include "support/BankFaults.h"
#include "support/Mouse.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {

// The buttons as offered: Save hidden is not offered, as disabled.
QString offered(frmMain* w) { return buttons(w).replace("Saveh", "Save-"); }

// The second question of "Trauma" ("T2?", answer B, level 1), unlocked, the
// caret at the end of the question.
frmMain* onSecondQuestion(Edit& e) {
  frmMain* w = e.openUnlocked("Trauma");
  if (!QTest::qWaitForWindowExposed(w, testsupport::kWaitBound)) return nullptr;
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  w->txtQuestion->setFocus(Qt::MouseFocusReason);
  w->txtQuestion->moveCursor(QTextCursor::End);
  return w;
}

// The change a test has the bank refuse: a new question typed, with its
// answer letter, or " more" after the second question.
void typeAChange(frmMain* w, bool isNew) {
  if (isNew) {
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QTest::keyClicks(w->txtQuestion, "Fresh?");
    QTest::keyClick(w->txtAnswer, Qt::Key_A);
  } else {
    QTest::keyClicks(w->txtQuestion, " more");
  }
}

// A composition an input method starts and then cancels.
void cancelledComposition(QWidget* area) {
  QInputMethodEvent start("zh", {});
  QApplication::sendEvent(area, &start);
  QInputMethodEvent cancel;
  QApplication::sendEvent(area, &cancel);
}

// The table of contents' "Load Chapter" pressed on the chapter.
void loadFromContents(const QString& chapter) {
  frmContents* contents = frmContents::instance();
  contents->txtK->setText(chapter);
  contents->txtChapter->setText(chapter);
  QTest::mouseClick(contents->cmdLoadChapter, Qt::LeftButton);
}

using Steps = std::function<void(frmMain*)>;
using Setup = std::function<void(Edit&, frmMain*)>;

// The buttons of a question reached without a change in a locked window.
const QString kLockedButtons =
    "First+ Back+ Next+ Last+ New- Save- Updateh Delete- Exit+ Imagesh Spellh Teachh";

const QString kChangeNotStored = "The change to this question was not stored.";
}  // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(testsupport::Held)

class EditExactHoldTests : public QObject {
  Q_OBJECT
 private slots:
  // Whatever leaves every field as the bank holds it starts no edit, or
  // ends the one it started: no box, ">Next>" offered, and the commands
  // work at once.
  void aChangeOfNothingHoldsNothing_data() {
    QTest::addColumn<Steps>("steps");
    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
      return Steps([list = std::vector(list)](frmMain* w) {
        for (auto [key, mods] : list) QTest::keyClick(w->txtQuestion, key, mods);
      });
    };
    QTest::newRow("arrow keys") << keys({{Qt::Key_Left, {}}, {Qt::Key_Up, {}},
                                         {Qt::Key_Right, {}}, {Qt::Key_Down, {}}});
    QTest::newRow("Home and End") << keys({{Qt::Key_Home, {}}, {Qt::Key_End, {}}});
    QTest::newRow("page keys") << keys({{Qt::Key_PageUp, {}}, {Qt::Key_PageDown, {}}});
    QTest::newRow("Shift") << keys({{Qt::Key_Shift, {}}, {Qt::Key_Left, Qt::ShiftModifier}});
    QTest::newRow("Ctrl+A, Ctrl+C") << keys({{Qt::Key_A, Qt::ControlModifier},
                                             {Qt::Key_C, Qt::ControlModifier}});
    QTest::newRow("a paste of an empty clipboard") << Steps([](frmMain*) {
      QGuiApplication::clipboard()->clear();
      pick("EditPaste");
    });
    QTest::newRow("a cancelled composition")
        << Steps([](frmMain* w) { cancelledComposition(w->txtQuestion); });
    QTest::newRow("a letter typed and undone") << Steps([](frmMain* w) {
      QTest::keyClick(w->txtQuestion, Qt::Key_X);
      QTest::keyClick(w->txtQuestion, Qt::Key_Z, Qt::ControlModifier);
    });
    QTest::newRow("a letter typed and rubbed out") << Steps([](frmMain* w) {
      QTest::keyClick(w->txtQuestion, Qt::Key_X);
      QTest::keyClick(w->txtQuestion, Qt::Key_Backspace);
    });
    QTest::newRow("a paste undone by Edit > Undo") << Steps([](frmMain*) {
      QGuiApplication::clipboard()->setText("Changed?");
      pick("EditPaste");
      pick("EditUndo");
    });
    QTest::newRow("the question typed again") << Steps([](frmMain* w) {
      w->txtQuestion->selectAll();
      QTest::keyClicks(w->txtQuestion, "T2?");
    });
    QTest::newRow("the answer letter typed again") << Steps([](frmMain* w) {
      w->txtAnswer->setFocus();
      w->txtAnswer->selectAll();
      QTest::keyClicks(w->txtAnswer, "C");
      QCOMPARE(buttons(w), kPending);  // a letter typed is a change at once
      QTest::keyClick(w->txtAnswer, Qt::Key_Backspace);
      QTest::keyClicks(w->txtAnswer, "B");
    });
    QTest::newRow("the level typed again") << Steps([](frmMain* w) {
      w->txtLevel->setFocus();
      w->txtLevel->selectAll();
      QTest::keyClick(w->txtLevel, Qt::Key_2);
      QCOMPARE(buttons(w), kPending);
      w->txtLevel->selectAll();
      QTest::keyClick(w->txtLevel, Qt::Key_1);
    });
    QTest::newRow("a key in a locked question") << Steps([](frmMain* w) {
      pick("QuestionsLockQuestions");
      QTest::keyClicks(w->txtQuestion, "xy");
      pick("QuestionsUnlockQuestions");
    });
  }
  void aChangeOfNothingHoldsNothing() {
    QFETCH(Steps, steps);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    QCOMPARE(offered(w), kUnlocked);
    e.env.dialogs->declineUnscripted = true;
    steps(w);
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    QCOMPARE(offered(w), kUnlocked);
    // The commands work without a box: the questions ordered anew, then Next.
    pick("QuestionsOrderQuestions");
    QCOMPARE(w->txtSet->text(), QString("1"));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    QCOMPARE(e.env.dialogs->messages(), QStringList());
  }

  // Each of the eight fields the student edits holds the window while it
  // differs from the bank, whichever it is: typed into, ">Next>" gives way
  // to "Update" and Next pressed all the same says to store the change
  // first; typed back to the stored text, the window goes on at once.
  void everyFieldHoldsWhileItDiffers_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("question") << "txtQuestion" << "Question" << "Changed?";
    for (const char* choice : {"A", "B", "C", "D"})
      QTest::addRow("choice %s", choice) << QString("txt") + choice << QString(choice) << "Changed";
    QTest::newRow("notes") << "txtNotes" << "Memo" << "Other notes";
    QTest::newRow("answer letter") << "txtAnswer" << "Answer" << "C";
    QTest::newRow("level") << "txtLevel" << "FF" << "2";
  }
  void everyFieldHoldsWhileItDiffers() {
    QFETCH(QString, field);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    QTest::mouseClick(w->cmdNotes, Qt::LeftButton);  // the notes in view too
    auto* control = qobject_cast<QWidget*>(w->controlNamed(field));
    QVERIFY(control && control->isVisible());
    const QString stored = e.stored("T2?", column);
    const QStringList bank = e.column(column);
    const auto typeOver = [control](const QString& text) {
      control->setFocus(Qt::MouseFocusReason);
      QMetaObject::invokeMethod(control, "selectAll");
      QTest::keyClicks(control, text);
      QCOMPARE(quiz::controlText(control), text);
    };

    typeOver(typed);
    QCOMPARE(buttons(w), kPending);
    e.env.dialogs->expectMessage(kUpdateFirst);
    platform::push(w->cmdNext);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(quiz::controlText(control), typed);
    QCOMPARE(w->txtSet->text(), QString("2"));

    typeOver(stored);
    QCOMPARE(offered(w), kUnlocked);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T3?"));
    QCOMPARE(e.env.dialogs->messages(), QStringList(kUpdateFirst));
    QCOMPARE(e.column(column), bank);
  }

  // The program's own moves are no change of the student's. After a key
  // that changed nothing, a search that finds nothing shows the chapter
  // again from its first question (once its handler has returned): no box,
  // and every field filled.
  void aSearchThatFindsNothingHoldsNothing_data() {
    QTest::addColumn<Steps>("keys");
    QTest::newRow("End in the question")
        << Steps([](frmMain* w) { QTest::keyClick(w->txtQuestion, Qt::Key_End); });
    QTest::newRow("a letter typed and rubbed out in the notes") << Steps([](frmMain* w) {
      w->txtNotes->setFocus(Qt::MouseFocusReason);
      w->txtNotes->moveCursor(QTextCursor::End);
      QTest::keyClick(w->txtNotes, Qt::Key_X);
      QTest::keyClick(w->txtNotes, Qt::Key_Backspace);
    });
  }
  void aSearchThatFindsNothingHoldsNothing() {
    QFETCH(Steps, keys);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    keys(w);
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    QTest::keyClicks(w->txtInput, "Nowhere at all");
    QTest::keyClick(w->txtInput, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(w->txtQuestion->text(), QString("T1?"), testsupport::kWaitBound);
    QVERIFY(testsupport::deferredStepsRun());  // past the second showing (the search's last First)
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));
    QCOMPARE(w->txtSet->text(), QString("1"));
    QCOMPARE(w->txtB->text(), e.stored("T1?", "B"));
    QCOMPARE(w->txtAnswer->text(), QString("A"));
    QCOMPARE(offered(w), kUnlocked);
    QCOMPARE(e.env.dialogs->messages(), QStringList());
  }

  // A change is held while it differs, whatever undid part of it: with one
  // of two changes taken back, the other still holds the commands.
  void whatStillDiffersIsHeld() {
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    QTest::keyClick(w->txtQuestion, Qt::Key_X);
    w->txtNotes->setFocus();
    w->txtNotes->moveCursor(QTextCursor::End);
    QTest::keyClick(w->txtNotes, Qt::Key_Y);
    QTest::keyClick(w->txtQuestion, Qt::Key_Backspace);
    QCOMPARE(buttons(w), kPending);
    e.env.dialogs->expectMessage(kUpdateFirst);
    pick("QuestionsOrderQuestions");
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(w->txtNotes->text(), QString("Notes of twoy"));
    QTest::keyClick(w->txtNotes, Qt::Key_Backspace);
    QCOMPARE(offered(w), kUnlocked);
  }

  // A new question whose typing is all taken back is one never typed: Lock
  // and File > Exit work at once.
  void aNewQuestionTypedBackIsNeverTyped() {
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QTest::keyClicks(w->txtQuestion, "F");
    QTest::keyClick(w->txtQuestion, Qt::Key_Backspace);
    QTest::keyClick(w->txtAnswer, Qt::Key_A);
    QTest::keyClick(w->txtAnswer, Qt::Key_Backspace);
    e.env.dialogs->declineUnscripted = true;
    pick("QuestionsLockQuestions");
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    pick("QuestionsUnlockQuestions");
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QTest::keyClick(w->txtQuestion, Qt::Key_F);
    QTest::keyClick(w->txtQuestion, Qt::Key_Z, Qt::ControlModifier);
    pick("FileExit");
    QTRY_VERIFY_WITH_TIMEOUT(!frmMain::existing() || frmMain::existing()->isClosed(), testsupport::kWaitBound);
    QCOMPARE(e.env.dialogs->messages(), QStringList());
    QCOMPARE(e.count(), 9);
  }

  // Lock and Unlock (by the menu or by the state label) keep a pending
  // change and Update with it, and turn neither New nor Delete on, so New
  // cannot empty the fields. An Update made while locked leaves the
  // questions locked; from there the window still goes on.
  void lockingKeepsTheChangeAndNewWaits_data() {
    QTest::addColumn<bool>("byLabel");
    QTest::newRow("Questions menu") << false;
    QTest::newRow("state label") << true;
  }
  void lockingKeepsTheChangeAndNewWaits() {
    QFETCH(bool, byLabel);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    const auto toggle = [&](const char* item) {
      if (byLabel)
        QTest::mouseClick(w->lblState, Qt::LeftButton);
      else
        pick(item);
    };
    QTest::keyClicks(w->txtQuestion, " more");
    toggle("QuestionsLockQuestions");
    toggle("QuestionsUnlockQuestions");
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QCOMPARE(buttons(w), kPending);
    // New pressed by the program (as Delete and the opening press it) waits too.
    e.env.dialogs->expectMessage(kUpdateFirst);
    platform::push(w->cmdNew);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QCOMPARE(w->txtQuestion->text(), QString("T2? more"));

    toggle("QuestionsLockQuestions");
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.stored("T2? more", "QNUM"), QString("2"));
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(buttons(w),
             "First+ Back+ Next+ Last+ New- Saveh Update- Delete- Exit+ Imagesh Spellh Teachh");
    QVERIFY(w->txtQuestion->isReadOnly());
    platform::push(w->cmdNew);
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QTest::keyClicks(w->txtQuestion, "x");
    QCOMPARE(w->txtQuestion->text(), QString("T2? more"));
    e.env.dialogs->declineUnscripted = true;
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T3?"));
    pick("FileExit");
    QTRY_VERIFY_WITH_TIMEOUT(!frmMain::existing() || frmMain::existing()->isClosed(), testsupport::kWaitBound);
    QCOMPARE(e.env.dialogs->messages(), QStringList(kUpdateFirst));  // New's, alone
  }

  // When the bank will not store a change, its box says so, and the next
  // command that would leave the change says once that it was not stored
  // and goes on: nothing is shown as stored, the bank is unchanged. A new
  // change after that is held again.
  void aRefusedStoreLetsTheStudentGo_data() {
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<QString>("command");
    for (bool isNew : {false, true})
      for (const char* command :
           {"Next", "File > Exit", "the application's quit", "contents: Load Chapter"})
        QTest::addRow("%s, %s", isNew ? "new question" : "change", command) << isNew
                                                                             << QString(command);
  }
  void aRefusedStoreLetsTheStudentGo() {
    QFETCH(bool, isNew);
    QFETCH(QString, command);
    Edit e;
    QuitRequests requests;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    const QStringList before = e.column("Question");
    typeAChange(w, isNew);
    e.refuseWrites();
    e.env.dialogs->declineUnscripted = true;
    QTest::mouseClick(isNew ? w->cmdSave : w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().size(), 1);
    QVERIFY(e.env.dialogs->messages().first().startsWith(
        isNew ? "The new question was not saved." : "The question was not saved."));
    QCOMPARE(w->txtQuestion->text(), QString(isNew ? "Fresh?" : "T2? more"));
    QVERIFY(w->cmdNext->isVisible() && w->cmdNext->isEnabled());

    if (command == "Next") {
      QTest::mouseClick(w->cmdNext, Qt::LeftButton);
      QCOMPARE(w->txtQuestion->text(), QString("T3?"));
      QCOMPARE(w->lblState->text(), QString("Unlocked"));
      QVERIFY(!w->cmdSave->isVisible() || !w->cmdSave->isEnabled());
    } else if (command == "contents: Load Chapter") {
      loadFromContents("Airway");
      QCOMPARE(w->txtQuestion->text(), QString("A1?"));
      QCOMPARE(w->cmb1->text(), QString("Airway"));
    } else if (command == "File > Exit") {
      pick("FileExit");
      QTRY_VERIFY_WITH_TIMEOUT(!frmMain::existing() || frmMain::existing()->isClosed(), testsupport::kWaitBound);
    } else {
      QEvent quit(QEvent::Quit);
      QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
      QCOMPARE(requests.seen, 1);
    }
    QCOMPARE(e.env.dialogs->messages().mid(1),
             QStringList(isNew ? "The new question was not stored."
                               : "The change to this question was not stored."));
    QCOMPARE(e.column("Question"), before);
    if (command != "Next") return;

    // A change of the question shown now is held as any change is, and so
    // is one typed after its store was refused; only the change refused is
    // let go.
    w->txtQuestion->setFocus();
    w->txtQuestion->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtQuestion, "!");
    pick("QuestionsOrderQuestions");
    QCOMPARE(e.env.dialogs->messages().size(), 3);
    QCOMPARE(e.env.dialogs->messages().last(), kUpdateFirst);
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);  // refused again, said again
    QCOMPARE(e.env.dialogs->messages().size(), 4);
    QTest::keyClicks(w->txtQuestion, "?");
    pick("QuestionsOrderQuestions");
    QCOMPARE(e.env.dialogs->messages().last(), kUpdateFirst);
    QCOMPARE(w->txtQuestion->text(), QString("T3?!?"));
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    pick("QuestionsOrderQuestions");
    QCOMPARE(e.env.dialogs->messages().size(), 7);
    QCOMPARE(e.env.dialogs->messages().last(), QString("The change to this question was not stored."));
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));
    QCOMPARE(e.column("Question"), before);
  }

  // Once a change the bank refused is left behind, the question then shown,
  // which nobody changed, shows the buttons it shows when reached without
  // the refusal: New and Delete on and Update not offered (off, and not
  // offered, in a locked window). A change typed then is held as any is.
  void theQuestionAfterARefusedStoreShowsItsOwnButtons_data() {
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("unchanged");  // the buttons offered
    QTest::addColumn<QString>("said");  // on leaving the change
    QTest::newRow("Update, Next") << "Update" << "Next" << "T3?" << kUnlocked << kChangeNotStored;
    QTest::newRow("Update, Back") << "Update" << "Back" << "T1?" << kUnlocked << kChangeNotStored;
    QTest::newRow("Update of a locked window, Next")
        << "Update, locked" << "Next" << "T3?" << kLockedButtons << kChangeNotStored;
    QTest::newRow("Save of a new question, Next")
        << "Save" << "Next" << "T3?" << kUnlocked << "The new question was not stored.";
    QTest::newRow("Update, the change undone") << "Update" << "undo" << "T2?" << kUnlocked << "";
  }
  void theQuestionAfterARefusedStoreShowsItsOwnButtons() {
    QFETCH(QString, store);
    QFETCH(QString, leave);
    QFETCH(QString, shows);
    QFETCH(QString, unchanged);
    QFETCH(QString, said);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    const bool isNew = store == "Save";
    typeAChange(w, isNew);
    if (store == "Update, locked") pick("QuestionsLockQuestions");
    e.refuseWrites();
    e.env.dialogs->declineUnscripted = true;
    QTest::mouseClick(isNew ? w->cmdSave : w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().size(), 1);

    // A change is said not to be stored while it is still on screen.
    QString shownWithTheBox;
    e.env.dialogs->whileShown = [&](const QString&) { shownWithTheBox = w->txtQuestion->text(); };
    if (leave == "undo") {
      w->txtQuestion->setFocus();
      QTest::keyClick(w->txtQuestion, Qt::Key_Z, Qt::ControlModifier);
    } else {
      QTest::mouseClick(leave == "Next" ? w->cmdNext : w->cmdPrevious, Qt::LeftButton);
    }
    QCOMPARE(w->txtQuestion->text(), shows);
    QCOMPARE(offered(w), unchanged);
    QCOMPARE(e.env.dialogs->messages().mid(1), said.isEmpty() ? QStringList() : QStringList(said));
    if (!isNew && !said.isEmpty()) QCOMPARE(shownWithTheBox, QString("T2? more"));
    if (store == "Update, locked") return;

    w->txtQuestion->setFocus();
    QTest::keyClicks(w->txtQuestion, "!");
    QCOMPARE(buttons(w), kPending);
  }

  // Where the bank will not store a change, a command that then fails in
  // its own work says both in one box: File > Exit and Exit when every write
  // fails, and the commands that read a set (or clear a memory) while
  // another program holds the bank, which then leave the change on screen.
  void aChangeNotStoredAndTheCommandsFailureInOneBox_data() {
    QTest::addColumn<Steps>("command");
    QTest::addColumn<testsupport::Held>("held");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("stays");  // the change is still shown on its question
    using testsupport::Held;
    const QString busy = testsupport::kBusySentence;
    const QString unread = kChangeNotStored + " The questions could not be read from the database." + busy;
    const QString unsaved = kChangeNotStored +
                            " The answered-question marks could not be cleared. The results of this "
                            "test could not be saved." + busy;
    QTest::newRow("File > Exit") << Steps([](frmMain*) { pick("FileExit"); }) << Held::Writing
                                 << unsaved << false;
    QTest::newRow("Exit") << Steps([](frmMain* w) { QTest::mouseClick(w->cmdExit, Qt::LeftButton); })
                          << Held::Writing << unsaved << false;
    QTest::newRow("Order Questions") << Steps([](frmMain*) { pick("QuestionsOrderQuestions"); })
                                     << Held::Everything << unread << true;
    QTest::newRow("chapter popup") << Steps([](frmMain* w) {
      w->cmb1->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(w->cmb1, Qt::Key_Down);
    }) << Held::Everything << unread << true;
    QTest::newRow("contents: Load Chapter") << Steps([](frmMain*) { loadFromContents("Airway"); })
                                            << Held::Everything << unread << true;
    QTest::newRow("R then Load") << Steps([](frmMain* w) {
      QTest::mouseClick(w->cmdLoad, Qt::LeftButton);
    }) << Held::Everything << unread << true;
    QTest::newRow("Incorrect - This Chapter") << Steps([](frmMain*) {
      pick("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
    }) << Held::Everything << unread << true;
    QTest::newRow("Clear Question Markers")
        << Steps([](frmMain*) { pick("ClearMarkers"); }) << Held::Everything
        << kChangeNotStored + " The question markers could not be cleared. Nothing was changed." + busy
        << true;
    QTest::newRow("Renumber Question Numbers")
        << Steps([](frmMain*) { pick("RenumberQuestions"); }) << Held::Everything
        << kChangeNotStored + " The number of questions could not be read from the database." + busy
        << true;
    QTest::newRow("search") << Steps([](frmMain* w) {
      QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
      QTest::keyClicks(w->txtInput, "A1");
      QTest::keyClick(w->txtInput, Qt::Key_Return);
    }) << Held::Everything << unread << false;
    // The bank can be read, so the numbering runs and its write fails.
    QTest::newRow("Renumber Question Numbers, writes fail")
        << Steps([](frmMain*) { pick("RenumberQuestions"); }) << Held::Writing
        << kChangeNotStored + " The question numbers were not changed." + busy << true;
  }
  void aChangeNotStoredAndTheCommandsFailureInOneBox() {
    QFETCH(Steps, command);
    QFETCH(testsupport::Held, held);
    QFETCH(QString, said);
    QFETCH(bool, stays);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    const QStringList stored = e.column("Question");
    const bool session = QByteArray(QTest::currentDataTag()) == "R then Load";
    if (session) {  // the saved-session panel open on a session, before the bank is held
      e.env.dialogs->expectMessage("Cloning Operation Completed");
      QTest::mouseClick(w->cmdClone, Qt::LeftButton);
      QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
      testsupport::clickRow(w->List2, 0);
      e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
    }
    w->txtQuestion->setFocus();
    QTest::keyClicks(w->txtQuestion, " more");
    const QString popup = w->cmb1->text();
    testsupport::BankLocker locker(e.env.bankPath(), held);
    QVERIFY(locker.locked());
    e.env.dialogs->declineUnscripted = true;
    const int before = e.env.dialogs->messages().size();
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().size(), before + 1);
    QVERIFY(e.env.dialogs->messages().last().startsWith("The question was not saved."));

    command(w);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QStringList boxes = e.env.dialogs->messages().mid(before + 1);
    if (session) boxes.removeFirst();  // the question asked first
    QCOMPARE(boxes, QStringList(said));
    if (!stays && held == testsupport::Held::Writing)
      QTRY_VERIFY_WITH_TIMEOUT(!frmMain::existing() || frmMain::existing()->isClosed(), testsupport::kWaitBound);
    if (stays) {
      QCOMPARE(w->txtQuestion->text(), QString("T2? more"));
      QCOMPARE(w->txtK->text(), QString("Trauma"));
      QCOMPARE(w->cmb1->text(), popup);
    }
    locker.release();
    QCOMPARE(e.column("Question"), stored);
  }

  // >Next> on the chapter's last question, after a store the bank refused,
  // says in one box that the change was not stored and that this is the
  // last question, however the store was refused: Update of a change (the
  // questions unlocked or locked again), Save of a new question; the bank
  // refusing every write, held by another program, or held and let go again
  // before Next. An answer that moves on presses Next as well; in "Don't
  // Tell Me How I'm Doing" the score comes into view once the box is closed.
  void nextOnTheLastQuestionSaysBothInOneBox_data() {
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("mode");  // the answer mode's item, whose answer presses Next; none: a click
    for (const char* store : {"Update", "Update, locked", "Save"})
      for (const char* refusal : {"writes refused", "bank held", "bank held, then let go"})
        QTest::addRow("%s, %s", store, refusal) << store << refusal << QString();
    QTest::newRow("Update, an answer in Turbo-Answer")
        << "Update" << "bank held, then let go" << "OptionsTurboAnswer";
    QTest::newRow("Update, an answer in Don't Tell Me How I'm Doing")
        << "Update" << "bank held, then let go" << "OptionsDontTell";
  }
  void nextOnTheLastQuestionSaysBothInOneBox() {
    QFETCH(QString, store);
    QFETCH(QString, refusal);
    QFETCH(QString, mode);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    if (!mode.isEmpty()) pick(qPrintable(mode));
    QTest::mouseClick(w->cmdLast, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T5?"));
    w->txtQuestion->moveCursor(QTextCursor::End);
    const QStringList stored = e.column("Question");
    const bool isNew = store == "Save";
    typeAChange(w, isNew);
    if (store == "Update, locked") pick("QuestionsLockQuestions");
    std::optional<testsupport::BankLocker> locker;
    if (refusal == "writes refused")
      e.refuseWrites();
    else
      QVERIFY(locker.emplace(e.env.bankPath(), testsupport::Held::Writing).locked());
    e.env.dialogs->declineUnscripted = true;
    QTest::mouseClick(isNew ? w->cmdSave : w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().size(), 1);
    if (refusal == "bank held, then let go") locker->release();

    bool scoreWhileShown = false;
    e.env.dialogs->whileShown = [&](const QString&) { scoreWhileShown = w->grp1->isVisible(); };
    if (mode.isEmpty())
      QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    else
      QTest::mouseClick(w->optB, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().mid(1),
             QStringList((isNew ? "The new question was not stored." : kChangeNotStored) +
                         QString(" This is the last question.")));
    QCOMPARE(w->txtSet->text(), QString("5"));
    QCOMPARE(e.column("Question"), stored);
    if (mode == "OptionsDontTell") {
      QVERIFY(!scoreWhileShown);
      QVERIFY(w->grp1->isVisible());
    }
  }

  // A command that lets a change the bank refused go, and then ends with a
  // message of its own, says both in one box: a renumbering of a set it does
  // not work on, a saved session or a last test whose questions are gone.
  void aChangeNotStoredAndTheCommandsOwnMessageInOneBox_data() {
    QTest::addColumn<Setup>("before");  // before the change is typed
    QTest::addColumn<Steps>("command");
    QTest::addColumn<QString>("said");
    const auto findT3 = [](frmMain* w) {
      QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
      QTest::keyClicks(w->txtInput, "T3");
      QTest::keyClick(w->txtInput, Qt::Key_Return);
      QTRY_COMPARE_WITH_TIMEOUT(w->txtCount->text(), QString("1"), testsupport::kWaitBound);
    };
    QTest::newRow("Renumber Question Numbers of a search")
        << Setup([=](Edit&, frmMain* w) { findT3(w); })
        << Steps([](frmMain*) { pick("RenumberQuestions"); })
        << "Renumber Question Numbers works on one whole chapter.  Load the chapter by itself (not "
           "all the questions, one level, a search or a random test) and try again.";
    QTest::newRow("Renumber Database of a search in a whole-bank test") << Setup([=](Edit& e, frmMain* w) {
      QVERIFY(e.db()->execute("UPDATE Settings1 SET Chapter = 'All', Total = '1'"));
      e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume the last saved test? ");
      platform::push(w->cmdResume2);
      QCOMPARE(w->txtK->text(), QString("All"));
      QCOMPARE(w->lblState->text(), QString("Unlocked"));
      findT3(w);
    }) << Steps([](frmMain*) { pick("RenumberDatabase"); })
        << "Renumber Database works on the whole question bank.  Load all the questions (not one "
           "level, a search or a random test) and try again.";
    QTest::newRow("R then Load of a session deleted meanwhile") << Setup([](Edit& e, frmMain* w) {
      QTest::mouseClick(w->cmdClone, Qt::LeftButton);
      QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
      testsupport::clickRow(w->List2, 0);
      QVERIFY(e.db()->execute("DELETE FROM Clone"));  // as another program would
      e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
    }) << Steps([](frmMain* w) { QTest::mouseClick(w->cmdLoad, Qt::LeftButton); })
        << "Saved Session " + quoted("1") + " is no longer stored.";
    QTest::newRow("contents: Resume Test of a chapter gone") << Setup([](Edit& e, frmMain*) {
      QVERIFY(e.db()->execute("UPDATE Settings1 SET Chapter = 'Gone', Total = '1'"));
      frmContents::instance()->GetScore();  // as the last Exit had it read
      e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume the last saved test? ");
    }) << Steps([](frmMain*) { QTest::mouseClick(frmContents::instance()->cmdReLoad, Qt::LeftButton); })
        << "The questions of the last test (" + quoted("Gone") + ") are no longer in the database.";
  }
  void aChangeNotStoredAndTheCommandsOwnMessageInOneBox() {
    QFETCH(Setup, before);
    QFETCH(Steps, command);
    QFETCH(QString, said);
    Edit e;
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    e.env.dialogs->declineUnscripted = true;
    before(e, w);
    if (QTest::currentTestFailed()) return;
    w->txtQuestion->setFocus();
    w->txtQuestion->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtQuestion, " more");
    const QStringList stored = e.column("Question");
    testsupport::BankLocker locker(e.env.bankPath(), testsupport::Held::Writing);
    QVERIFY(locker.locked());
    const qsizetype seen = e.env.dialogs->messages().size();
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().size(), seen + 1);
    locker.release();

    command(w);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QStringList boxes = e.env.dialogs->messages().mid(seen + 1);
    boxes.removeAll("Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
    boxes.removeAll("Are you sure you would like to resume the last saved test? ");
    QCOMPARE(boxes, QStringList(kChangeNotStored + " " + said));
    QCOMPARE(e.column("Question"), stored);
  }

  // New with nothing typed, then a command that shows another question or
  // set: the blank question is dropped, the set shows unlocked, and Save is
  // not offered; nothing is stored twice.
  void anUntypedNewQuestionGivesWayToTheNextSet_data() {
    QTest::addColumn<Steps>("command");
    QTest::addColumn<QString>("shows");
    QTest::newRow("Order Questions") << Steps([](frmMain*) { pick("QuestionsOrderQuestions"); })
                                     << "T1?";
    QTest::newRow("Level 1 Only")
        << Steps([](frmMain*) { pick("QuestionsDisplayLevel1QuestionsOnly"); }) << "T1?";
    QTest::newRow("Clear Question Markers") << Steps([](frmMain*) { pick("ClearMarkers"); })
                                            << "T1?";
    QTest::newRow("Elephant - Current Chapter") << Steps([](frmMain*) {
      pick("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter");
    }) << "T1?";
    QTest::newRow("search") << Steps([](frmMain* w) {
      QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
      QTest::keyClicks(w->txtInput, "T4");
      QTest::keyClick(w->txtInput, Qt::Key_Return);
    }) << "T4?";
    QTest::newRow("contents: a question found") << Steps([](frmMain* w) {
      frmContents::instance()->txtQuestion->setText("T4?");
      platform::push(w->cmdFindFast);
    }) << "T4?";
    QTest::newRow("Renumber Question Numbers")
        << Steps([](frmMain*) { pick("RenumberQuestions"); }) << "T1?";
    QTest::newRow("contents: Load Chapter")
        << Steps([](frmMain*) { loadFromContents("Airway"); }) << "A1?";
    QTest::newRow("contents: Load Unanswered") << Steps([](frmMain* w) {
      frmContents::instance()->txtK->setText("Trauma");
      platform::push(w->cmdUnanswered);
    }) << "T1?";
  }
  void anUntypedNewQuestionGivesWayToTheNextSet() {
    QFETCH(Steps, command);
    QFETCH(QString, shows);
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET Elephant = 'X', Remember = 'R' WHERE Chapter = 'Trauma'"));
    frmMain* w = onSecondQuestion(e);
    QVERIFY(w);
    const QStringList before = e.column("Question");
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QCOMPARE(w->lblState->text(), QString("New"));
    e.env.dialogs->declineUnscripted = true;
    command(w);
    QTRY_COMPARE_WITH_TIMEOUT(w->txtQuestion->text(), shows, testsupport::kWaitBound);
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QVERIFY(!w->cmdSave->isVisible() || !w->cmdSave->isEnabled());
    QVERIFY(!w->txtQuestion->isReadOnly());
    QVERIFY(w->cmdNext->isVisible() && w->cmdNext->isEnabled());
    platform::push(w->cmdSave);  // as a stray press would
    QCOMPARE(e.column("Question"), before);
    for (const QString& said : e.env.dialogs->messages())
      QVERIFY2(!said.startsWith("Please press") && !said.contains("not stored"), qPrintable(said));
  }
};

QUORVANE_TEST(EditExactHoldTests)
#include "exact_hold_tests.moc"
