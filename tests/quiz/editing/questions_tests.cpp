// New and Save, Delete with the numbering after it, and writes that fail.
#include <QAction>
#include <QtTest>

#include "EditFixture.h"
#include "support/BankFaults.h"
#include "quiz/editing/frmImage.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

class EditQuestionTests : public QObject {
  Q_OBJECT
 private slots:
  // The answer letter's field stays shown while editing is on: after Save,
  // Delete and moving; locking lets the next move hide it.
  void answerFieldStaysWhileEditing() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(!w->txtAnswer->isHidden());
    platform::push(w->cmdNew);
    w->txtQuestion->setPlainText("Fresh?");
    w->txtAnswer->setText("B");
    platform::push(w->cmdSave);
    QVERIFY(!w->txtAnswer->isHidden());
    e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
    platform::push(w->cmdDelete);
    QVERIFY(!w->txtAnswer->isHidden());
    platform::push(w->cmdFirst);
    platform::push(w->cmdNext);
    QVERIFY(testsupport::deferredStepsRun());
    QVERIFY(!w->txtAnswer->isHidden());
    QCOMPARE(w->txtAnswer->text(), w->rs.field("Answer"));
    w->_QuestionsLockQuestions_Action();
    platform::push(w->cmdNext);
    QVERIFY(testsupport::deferredStepsRun());
    QVERIFY(w->txtAnswer->isHidden());
  }

  // New numbers the question from fresh counts and stops moving at once;
  // an empty or blank answer is refused; Save stores the row once.
  void newAndSave() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    // Another window adds a question after the quiz opened: counts are fresh.
    QVERIFY(e.db()->insert("Questions", {{"Question", "Elsewhere?"}, {"Chapter", "Trauma"}}));
    platform::push(w->cmdNew);
    QCOMPARE(w->txtQNUM->text(), QString("7"));
    QCOMPARE(w->txtCall->text(), QString("11"));
    QCOMPARE(w->txtSqlCall->text(), QString("10"));
    QCOMPARE(w->txtLevel->text(), QString("2"));
    QVERIFY(!w->cmdNext->isEnabled() && !w->cmdExit->isEnabled());

    w->txtQuestion->setPlainText(" Brand new? ");
    w->txtA->setPlainText("yes");
    for (const QString& blank : {QString(), QString("   ")}) {
      w->txtAnswer->setText(blank);
      e.env.dialogs->expectMessage("Please enter a letter answer in the answer box.");
      platform::push(w->cmdSave);
      QCOMPARE(e.count(), 10);
      QCOMPARE(w->lblState->text(), QString("New"));
    }
    w->txtAnswer->setText("c");
    platform::push(w->cmdSave);
    QCOMPARE(e.count(), 11);
    QCOMPARE(e.stored("Brand new?", "QNUM"), QString("7"));
    QCOMPARE(e.stored("Brand new?", "Call"), QString("11"));
    QCOMPARE(e.stored("Brand new?", "FF"), QString("2"));
    QCOMPARE(e.stored("Brand new?", "Remember"), QString("R"));
    QCOMPARE(e.stored("Brand new?", "Answer"), QString("c"));
    QCOMPARE(e.stored("Brand new?", "Chapter"), QString("Trauma"));
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QCOMPARE(w->txtQuestion->text(), QString("Brand new?"));
    QCOMPARE(w->txtSet->text(), QString("7"));
    QCOMPARE(w->txtCount->text(), QString("7"));
    QCOMPARE(w->txtSqlCall->text(), QString("11"));
    QVERIFY(w->cmdNext->isEnabled() && w->cmdExit->isEnabled());
    // A second Save (pressed by code: the button is hidden) stores nothing.
    platform::push(w->cmdSave);
    QCOMPARE(e.count(), 11);
    // The notes of the last saved question pre-fill the next new one.
    w->txtNotes->setPlainText("carry me");
    QTest::keyClick(w->txtNotes, Qt::Key_End);
    platform::push(w->cmdSave2);
    platform::push(w->cmdNew);
    QCOMPARE(w->txtNotes->text(), QString("carry me"));
  }

  // While a new question is entered, Update and Update Database change no row.
  void updateRefusedWhileNew() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNew);
    w->txtQuestion->setPlainText("Not yet saved");
    const QString refusal = "A new question is being entered.  Save it first, then change it.";
    e.env.dialogs->expectMessage(refusal);
    platform::push(w->cmdSave2);
    e.env.dialogs->expectMessage(refusal);
    platform::push(w->cmdUpdateDatabase);
    QCOMPARE(e.column("Question", "Trauma"), QStringList({"T1?", "T2?", "T3?", "T4?", "T5?"}));
  }

  // With no current row (the set walked past its end) nothing is written.
  void noCurrentRowChangesNothing() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->rs.moveLast();
    w->rs.moveNext();
    w->txtQuestion->setPlainText("Nowhere?");
    const QString refusal = "There is no question shown to change.";
    for (platform::PushButton* b : {w->cmdSave2, w->cmdDelete, w->cmdUpdateDatabase}) {
      e.env.dialogs->expectMessage(refusal);
      platform::push(b);
    }
    QCOMPARE(e.column("Question", "Trauma"), QStringList({"T1?", "T2?", "T3?", "T4?", "T5?"}));
  }

  // Update in the whole-bank view keeps the whole bank and the edited row.
  void updateInTheWholeBankFindsTheRowById() {
    Edit e;
    frmMain* w = e.open("All");
    for (int i = 0; i < 4; ++i) platform::push(w->cmdNext);  // S1?, position 5
    w->txtQuestion->setPlainText("S1 edited?");
    platform::push(w->cmdSave2);
    QCOMPARE(w->rs.recordCount(), 9);
    QCOMPARE(w->txtQuestion->text(), QString("S1 edited?"));
    QCOMPARE(e.stored("S1 edited?", "Chapter"), QString("Solo"));
  }

  // The authoring group's Answer after an edit of the answer letter: the
  // flags the check stores are the flags the window shows after Next and
  // Back. (T1? is answered A.)
  void answerCheckAfterEditingShowsWhatItStored_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("flags");  // X Elephant E Snoop Remember, "/" for empty
    QTest::newRow("B chosen, letter changed to B") << "B" << "B" << "/ X X B X";
    QTest::newRow("nothing chosen, letter changed to C") << "" << "C" << "/ / / / X";
    QTest::newRow("C chosen, letter changed to B") << "C" << "B" << "X X X C X";
  }
  void answerCheckAfterEditingShowsWhatItStored() {
    QFETCH(QString, choice);
    QFETCH(QString, letter);
    QFETCH(QString, flags);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    if (!choice.isEmpty()) {
      platform::OptionButton* options[] = {w->optA, w->optB, w->optC, w->optD};
      QTest::mouseClick(options[choice[0].unicode() - 'A'], Qt::LeftButton);
    }
    w->txtAnswer->setFocus();
    QTest::keyClick(w->txtAnswer, Qt::Key_End);
    QTest::keyClick(w->txtAnswer, Qt::Key_Backspace);
    QTest::keyClicks(w->txtAnswer, letter);
    QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
    QVERIFY(w->cmdAnswer->isVisible());
    QTest::mouseClick(w->cmdAnswer, Qt::LeftButton);

    const auto shownOrStored = [&](bool shown) {
      const std::pair<const char*, QLineEdit*> mirrors[] = {
          {"X", w->txtX},         {"Elephant", w->txtElephant}, {"E", w->txtE},
          {"Snoop", w->txtSnoop}, {"Remember", w->txtRemember}};
      QStringList out;
      for (const auto& [column, mirror] : mirrors) {
        const QString v = shown ? mirror->text() : e.stored("T1?", column);
        out << (v.isEmpty() ? "/" : v);
      }
      return out.join(' ');
    };
    QCOMPARE(e.stored("T1?", "Answer"), letter);
    QCOMPARE(shownOrStored(false), flags);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QTest::mouseClick(w->cmdPrevious, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));
    QCOMPARE(shownOrStored(true), flags);
  }

  // When Update comes back to another question of the same number, the
  // check's flags still go to the question checked, and the set shows them
  // there. (T3? is answered C.)
  void answerCheckOnASharedNumber() {
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET QNUM = '1' WHERE Question = 'T3?'"));
    frmMain* w = e.openUnlocked("Trauma");
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T3?"));
    QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
    QTest::mouseClick(w->cmdAnswer, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));
    QCOMPARE(e.stored("T3?", "Remember"), QString("X"));
    QCOMPARE(e.stored("T1?", "Remember"), QString("R"));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T3?"));
    QCOMPARE(w->txtRemember->text(), QString("X"));
  }

  // Deleting numbers the chapter 1..n and the bank 1..n in table order and
  // shows the same position again.
  void deleteRenumbers_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QString>("positionAfter");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("middle") << 3 << "T4?" << "3" << QStringList{"T1?", "T2?", "T4?", "T5?"};
    QTest::newRow("last") << 5 << "T4?" << "4" << QStringList{"T1?", "T2?", "T3?", "T4?"};
  }
  void deleteRenumbers() {
    QFETCH(int, position);
    QFETCH(QString, shownAfter);
    QFETCH(QString, positionAfter);
    QFETCH(QStringList, left);
    Edit e;
    // Numbers out of order before, so that the numbering can be seen.
    QVERIFY(e.db()->execute("UPDATE Questions SET QNUM = '9', Call = '40' WHERE Question = 'T1?'"));
    frmMain* w = e.openUnlocked("Trauma");
    for (int i = 1; i < position; ++i) platform::push(w->cmdNext);
    e.env.dialogs->expectYesNo(false, "Do you really want to delete this question? ");
    platform::push(w->cmdDelete);
    QCOMPARE(e.count(), 9);
    e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
    platform::push(w->cmdDelete);
    QCOMPARE(e.column("Question", "Trauma"), left);
    QCOMPARE(e.column("QNUM", "Trauma"), numbers(4));
    QCOMPARE(e.column("Call"), numbers(8));
    QCOMPARE(e.column("QNUM", "Airway"), QStringList({"1", "2"}));
    QCOMPARE(w->txtSqlCall->text(), QString("8"));  // "Total Count" of the bank
    QCOMPARE(w->txtQuestion->text(), shownAfter);
    QCOMPARE(w->txtSet->text(), positionAfter);
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
  }

  // The chapter's last question: Yes starts its new first question, No goes
  // back to the table of contents, and the next quiz window still offers
  // one of the lock commands.
  void deletingTheLastQuestionOfAChapter() {
    for (const bool add : {true, false}) {
      Edit e;
      frmMain* w = e.openUnlocked("Solo");
      e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
      e.env.dialogs->expectYesNo(add, "There are no questions in Chapter " + quoted("Solo") + ", would you like to add some?");
      platform::push(w->cmdDelete);
      QCOMPARE(e.column("Question", "Solo"), QStringList());
      QCOMPARE(e.column("Call"), numbers(8));
      if (add) {
        QCOMPARE(w->lblState->text(), QString("New"));
        QCOMPARE(w->txtQNUM->text(), QString("1"));
        QCOMPARE(w->txtChapter->text(), QString("Solo"));
        continue;
      }
      QVERIFY(w->isClosed());
      QVERIFY(frmContents::instance()->isVisible());
      Edit::settle();
      frmMain* next = e.open("Trauma");
      QVERIFY(next->QuestionsUnlockQuestions()->isVisible());
      QVERIFY(!next->QuestionsLockQuestions()->isVisible());
    }
  }

  // A new question is stored only into a chapter of the bank. Save refuses
  // one of no chapter with one box and stores nothing, whatever the road to
  // it: the chapter deleted after New (as the table of contents' Delete or
  // another copy of the program deletes it), or no chapter shown (the
  // untyped new question of an empty chapter given way to another set of
  // it, which shows no question). The question stays on screen, and the
  // student can leave it.
  void saveRefusesAQuestionOfNoChapter_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("said");
    QTest::newRow("its chapter deleted meanwhile")
        << "deleted"
        << "The new question was not saved because there is no chapter " + quoted("Trauma") + " in the question bank.";
    QTest::newRow("no chapter shown") << "none shown"
                                      << "The new question was not saved because it belongs to no chapter.";
    // Chapters that cannot be read are no proof of a chapter, nor of none.
    QTest::newRow("the chapters unreadable")
        << "unreadable" << "The new question was not saved. The chapters could not be read from the database.";
  }
  void saveRefusesAQuestionOfNoChapter() {
    QFETCH(QString, road);
    QFETCH(QString, said);
    Edit e;
    frmMain* w = nullptr;
    if (road != "none shown") {
      w = e.openUnlocked("Trauma");
      platform::push(w->cmdNew);
    } else {
      e.env.dialogs->expectYesNo(true, "There are no questions in Chapter " + quoted("Empty") + ", would you like to add some?");
      w = e.open("Empty");
      QVERIFY(testsupport::deferredStepsRun());
      QVERIFY(e.env.dialogs->allAnswersUsed());
      pick("QuestionsOrderQuestions");
      QCOMPARE(w->txtChapter->text(), QString());
      QCOMPARE(w->lblState->text(), QString("Unlocked"));
      platform::push(w->cmdNew);
    }
    QCOMPARE(w->lblState->text(), QString("New"));
    QTest::keyClicks(w->txtQuestion, "Orphan?");
    QTest::keyClicks(w->txtAnswer, "A");
    if (road == "deleted")
      for (const char* table : {"Questions", "Chapters"})
        QVERIFY(e.db()->execute(QString("DELETE FROM %1 WHERE UPPER(Chapter) = UPPER(?)").arg(table), {"Trauma"}));
    if (road == "unreadable") QVERIFY(testsupport::dropTable(e.env.bankPath(), "Chapters"));
    const QStringList before = e.column("ID");
    const qsizetype seen = e.env.dialogs->messages().size();
    e.env.dialogs->expectMessage(said);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.env.dialogs->messages().size(), seen + 1);
    QCOMPARE(e.column("ID"), before);
    QCOMPARE(w->txtQuestion->text(), QString("Orphan?"));
    QCOMPARE(w->lblState->text(), QString("New"));
    QVERIFY(w->cmdExit->isEnabled() && w->cmdNext->isEnabled());
  }

  // A bank that cannot be written: nothing is claimed, the rows stay, and
  // the pending edit stays on screen to be tried again, while the student
  // may also leave it.
  void failedWritesAreReported() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    e.refuseWrites();
    e.env.dialogs->declineUnscripted = true;
    QTest::keyClick(w->txtQuestion, Qt::Key_End);
    w->txtQuestion->setPlainText("Lost?");
    platform::push(w->cmdSave2);
    QVERIFY(e.env.dialogs->messages().value(0).startsWith("The question was not saved."));
    QVERIFY(e.env.dialogs->messages().value(0).contains("cannot be written"));
    QCOMPARE(e.stored("T1?", "QNUM"), QString("1"));
    QVERIFY(w->cmdSave2->isEnabled() && w->cmdExit->isEnabled());

    w->txtQuestion->setPlainText("T1?");
    e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
    w->UnlockStuff();
    platform::push(w->cmdDelete);
    QVERIFY(e.env.dialogs->messages().last().startsWith("The question was not deleted."));
    QCOMPARE(e.count(), 9);
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));

    platform::push(w->cmdImage);
    e.env.dialogs->expectOpenFile(e.env.writeFile(e.env.appFolder() + "/Pictures/p.jpg", "x"));
    platform::push(frmImage::existing()->cmdLoad);
    QVERIFY(e.env.dialogs->messages().last().startsWith("The picture was not stored."));
    QCOMPARE(e.stored("T1?", "Picture"), QString());
    QCOMPARE(w->txtImage->text(), QString());
    QVERIFY(w->cmdPicture->isHidden());

    platform::push(w->cmdNew);
    w->txtAnswer->setText("A");
    platform::push(w->cmdSave);
    QVERIFY(e.env.dialogs->messages().last().startsWith("The new question was not saved."));
    QCOMPARE(e.count(), 9);
    QCOMPARE(w->lblState->text(), QString("New"));
  }
};

QUORVANE_TEST(EditQuestionTests)
#include "questions_tests.moc"
