// The editing lock: the three states with their buttons and menu items, the
// refusal in the whole-bank view, the key guard and the level check.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QtTest>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {
const QString kLocked =
    "First+ Back+ Next+ Last+ New- Save- Updateh Delete- Exit+ Imagesh Spellh Teachh";
const QString kNew =
    "First- Back- Next- Last- New- Save+ Updateh Delete- Exit- Images+ Spell+ Teachh";
const QString kAllRefusal =
    "You can not unlock the questions when displaying all the questions in the database.  Please "
    "select a single chapter to edit add or delete questions.";

bool editable(frmMain* w) {
  for (QWidget* f : std::initializer_list<QWidget*>{w->txtQuestion, w->txtA, w->txtB, w->txtC,
                                                    w->txtD, w->txtNotes})
    if (static_cast<QTextEdit*>(f)->isReadOnly()) return false;
  return !w->txtAnswer->isReadOnly() && !w->txtLevel->isReadOnly();
}
QString menu(frmMain* w) {
  return QString("unlock:%1 lock:%2")
      .arg(w->QuestionsUnlockQuestions()->isVisible())
      .arg(w->QuestionsLockQuestions()->isVisible());
}
}  // namespace

class EditLockTests : public QObject {
  Q_OBJECT
 private slots:
  // Label clicks and the two menu commands walk the states; a click while
  // "New" does nothing, and "Lock" leaves a new question behind unsaved.
  void statesWithTheirControls() {
    Edit e;
    frmMain* w = e.open("Trauma");
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(buttons(w), kLocked);
    QVERIFY(!editable(w));
    QCOMPARE(menu(w), QString("unlock:1 lock:0"));

    w->lblState_MouseDown(1, 1);
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QCOMPARE(buttons(w), kUnlocked);
    QVERIFY(editable(w));
    QVERIFY(!w->txtAnswer->isHidden());
    QCOMPARE(menu(w), QString("unlock:0 lock:1"));

    w->lblState_MouseDown(1, 1);
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(buttons(w), kLocked);
    QVERIFY(!editable(w));

    w->_QuestionsUnlockQuestions_Action();
    platform::push(w->cmdNew);
    QCOMPARE(w->lblState->text(), QString("New"));
    QCOMPARE(buttons(w), kNew);
    w->lblState_MouseDown(1, 1);
    QCOMPARE(w->lblState->text(), QString("New"));

    // Locking abandons a new question never typed into: the stored one
    // shows again.
    w->_QuestionsLockQuestions_Action();
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));
    QCOMPARE(buttons(w), kLocked);
    QCOMPARE(e.count(), 9);
  }

  // With the whole bank loaded neither the label nor the menu unlocks, in
  // any letter case; "Lock Questions" still locks.
  void wholeBankRefusesToUnlock_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("All") << "All";
    QTest::newRow("ALL") << "ALL";
  }
  void wholeBankRefusesToUnlock() {
    QFETCH(QString, key);
    Edit e;
    frmMain* w = e.open(key);
    e.env.dialogs->expectMessage(kAllRefusal);
    w->lblState_MouseDown(1, 1);
    e.env.dialogs->expectMessage(kAllRefusal);
    w->_QuestionsUnlockQuestions_Action();
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QVERIFY(!editable(w));
    // Even a label reading "Unlocked" is refused there.
    w->lblState->setText("Unlocked");
    e.env.dialogs->expectMessage(kAllRefusal);
    w->lblState_MouseDown(1, 1);
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    w->_QuestionsLockQuestions_Action();
    QCOMPARE(w->lblState->text(), QString("Locked"));
  }

  // A change in an editable field starts a pending edit; Update stores exactly
  // the fields without the blanks at their ends (a tab stays) and frees the
  // buttons, with "Update" left disabled.
  void typingThenUpdateStoresTheTrimmedFields() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    platform::push(w->cmdNext);  // T3?, position 3
    w->txtQuestion->setPlainText("  Changed three?  ");
    w->txtA->setPlainText(" new A ");
    w->txtNotes->setPlainText("\tnoted ");
    w->txtAnswer->setText("b");
    w->txtLevel->setText("2 ");
    QTest::keyClick(w->txtQuestion, Qt::Key_End);
    QCOMPARE(buttons(w), kPending);
    platform::push(w->cmdSave2);
    QCOMPARE(e.stored("Changed three?", "A"), QString("new A"));
    QCOMPARE(e.stored("Changed three?", "Memo"), QString("\tnoted"));
    QCOMPARE(e.stored("Changed three?", "Answer"), QString("b"));
    QCOMPARE(e.stored("Changed three?", "FF"), QString("2"));
    QCOMPARE(e.stored("Changed three?", "QNUM"), QString("3"));
    QCOMPARE(e.stored("Changed three?", "Call"), QString("4"));
    QCOMPARE(e.stored("Changed three?", "Chapter"), QString("Trauma"));
    QCOMPARE(e.count(), 9);
    // The same question shows again, at the same position.
    QCOMPARE(w->txtQuestion->text(), QString("Changed three?"));
    QCOMPARE(w->txtSet->text(), QString("3"));
    QCOMPARE(buttons(w), "First+ Back+ Next+ Last+ New+ Saveh Update- Delete+ Exit+ Images+ "
                         "Spell+ Teach+");
    QCOMPARE(w->txtTemp->text(), QString("\tnoted "));
  }

  // "Copy" goes with the notes panel while unlocked.
  void copyFollowsTheNotesPanel() {
    Edit e;
    frmMain* w = e.open("Trauma");
    platform::push(w->cmdNotes);
    QVERIFY(w->cmdCopy->isHidden());
    w->_QuestionsUnlockQuestions_Action();
    QVERIFY(!w->cmdCopy->isHidden());
    w->_QuestionsLockQuestions_Action();
    QVERIFY(w->cmdCopy->isHidden());
    w->_QuestionsUnlockQuestions_Action();
    platform::push(w->cmdNotes);
    QVERIFY(w->grpNotes->isHidden() && w->grp2->isHidden() && w->cmdCopy->isHidden());
    w->_QuestionsLockQuestions_Action();
    w->_QuestionsUnlockQuestions_Action();
    QVERIFY(w->cmdCopy->isHidden());  // closed panel: Copy keeps its state
  }

  void levelCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << "1" << "" << "1";
    QTest::newRow("2") << "2" << "" << "2";
    QTest::newRow("1.5") << "1.5" << "" << "1.5";
    QTest::newRow("0") << "0" << "You must enter a level of either 1 or 2." << "1";
    QTest::newRow("3") << "3" << "You must enter a level of either 1 or 2." << "1";
    QTest::newRow("letter") << "x" << "You must enter either 1 or 2" << "1";
  }
  void levelCheck() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->txtLevel->setText(typed);
    if (!message.isEmpty()) e.env.dialogs->expectMessage(message);
    QTest::keyClick(w->txtLevel, Qt::Key_End);
    QCOMPARE(w->txtLevel->text(), shown);
    QCOMPARE(e.env.dialogs->messages().size(), message.isEmpty() ? 0 : 1);
  }

  // A key in the read-only level of a locked question types nothing, so it
  // checks nothing: whatever level the bank holds (none at all on a saved
  // session's question), no box, no "1", nothing held, the bank as it was.
  // So it is with every other way to bring text (the paste key, the Edit
  // menu, a drop, an input method's composition and its commit), and in the
  // other read-only fields.
  void aKeyInAReadOnlyLevelChangesNothing_data() {
    QTest::addColumn<QByteArray>("stored");  // as SQL writes it
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("session");
    QTest::newRow("empty") << QByteArray("''") << "" << false;
    QTest::newRow("0") << QByteArray("'0'") << "0" << false;
    QTest::newRow("3") << QByteArray("'3'") << "3" << false;
    QTest::newRow("abc") << QByteArray("'abc'") << "abc" << false;
    QTest::newRow("NULL") << QByteArray("NULL") << "" << false;
    QTest::newRow("a blank before 1") << QByteArray("' 1'") << " 1" << false;
    QTest::newRow("a saved session's question") << QByteArray("''") << "" << true;
  }
  void aKeyInAReadOnlyLevelChangesNothing() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(bool, session);
    Edit e;
    e.rawExecute("UPDATE Questions SET FF = " + stored + " WHERE Chapter = 'Trauma'");
    frmMain* w = e.open("Trauma");
    if (session) {
      QVERIFY(e.db()->execute("UPDATE Questions SET FF = '1'"));
      e.env.dialogs->expectMessage("Cloning Operation Completed");
      QTest::mouseClick(w->cmdClone, Qt::LeftButton);
      QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
      testsupport::clickRow(w->List2, 0);
      e.env.dialogs->expectYesNo(true, "Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
      QTest::mouseClick(w->cmdLoad, Qt::LeftButton);
      QVERIFY(e.env.dialogs->allAnswersUsed());
    }
    QTest::mouseClick(w->cmdNotes, Qt::LeftButton);  // the notes in view too
    const QString table = session ? "Clone" : "Questions";
    const auto bank = [&] {
      QStringList all;
      for (const char* column : {"FF", "Question", "A", "Memo", "Answer"})
        all << e.env.bankColumn("select * from " + table, column);
      return all;
    };
    const QStringList before = bank();
    QCOMPARE(w->txtQuestion->text(), QString("T1?"));
    QCOMPARE(w->txtLevel->text(), shown);
    pick("QuestionsUnlockQuestions");  // the answer letter in view, read-only again
    pick("QuestionsLockQuestions");
    const int said = e.env.dialogs->messages().size();

    for (QWidget* field : std::initializer_list<QWidget*>{w->txtLevel, w->txtQuestion, w->txtA,
                                                          w->txtNotes, w->txtAnswer}) {
      QVERIFY(field->isVisible());
      const QString text = quiz::controlText(field);
      field->setFocus(Qt::MouseFocusReason);
      for (Qt::Key key : {Qt::Key_1, Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_End,
                          Qt::Key_Left, Qt::Key_Backspace})
        QTest::keyClick(field, key);
      QGuiApplication::clipboard()->setText("2");
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      pick("EditPaste");
      auto* area = qobject_cast<QTextEdit*>(field);
      QWidget* dropOn = area ? area->viewport() : field;
      testsupport::dropText(dropOn, QPoint(4, 4), "2");
      // A composition over the text selected, then committed.
      QMetaObject::invokeMethod(field, "selectAll");
      QInputMethodEvent composing("2", {});
      QApplication::sendEvent(field, &composing);
      QInputMethodEvent committed;
      committed.setCommitString("2");
      QApplication::sendEvent(field, &committed);
      QCOMPARE(quiz::controlText(field), text);
    }
    QCOMPARE(buttons(w), kLocked);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    QCOMPARE(e.env.dialogs->messages().size(), said);
    QCOMPARE(bank(), before);
  }
};

QUORVANE_TEST(EditLockTests)
#include "lock_tests.moc"
