// The two renumbering commands and the copy of a question into a chapter.
#include <QAction>
#include <QtTest>

#include "EditFixture.h"
#include "support/QuotedNames.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {
QStringList setOrder(frmMain* w) {
  QStringList out;
  for (w->rs.moveFirst(); !w->rs.eof(); w->rs.moveNext()) out << w->rs.field("Question");
  w->rs.moveFirst();
  return out;
}
}  // namespace

class EditNumberingTests : public QObject {
  Q_OBJECT
 private slots:
  // The chapter is numbered in the order it is shown; bank numbers stay.
  void renumberQuestionsFollowsTheShownOrder() {
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET QNUM = '12' WHERE Chapter = 'Trauma'"));
    frmMain* w = e.open("Trauma");
    w->_QuestionsRamdomizeQuestions_Action();
    const QStringList order = setOrder(w);
    const QStringList calls = e.column("Call");
    w->_RenumberQuestions_Action();
    for (int i = 0; i < order.size(); ++i)
      QCOMPARE(e.stored(order[i], "QNUM"), QString::number(i + 1));
    QCOMPARE(e.column("Call"), calls);
    QCOMPARE(w->rs.recordCount(), 5);
    QCOMPARE(w->txtQNUM->text(), w->rs.field("QNUM"));
  }

  // Only a whole chapter is renumbered: part of one, or the whole bank, is
  // refused with nothing changed.
  void renumberQuestionsRefusals() {
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET FF = '2' WHERE Question = 'T2?'"));
    QVERIFY(e.db()->execute("UPDATE Questions SET QNUM = '7'"));
    const QString refusal =
        "Renumber Question Numbers works on one whole chapter.  Load the chapter by itself (not "
        "all the questions, one level, a search or a random test) and try again.";
    frmMain* w = e.open("Trauma");
    w->_QuestionsDisplayLevel1QuestionsOnly_Action();
    QCOMPARE(w->rs.recordCount(), 4);
    e.env.dialogs->expectMessage(refusal);
    w->_RenumberQuestions_Action();
    w->txtK->setText("All");
    w->_QuestionsOrderQuestions_Action();
    e.env.dialogs->expectMessage(refusal);
    w->_RenumberQuestions_Action();
    QCOMPARE(e.column("QNUM"), QStringList(9, "7"));
    // Nor while a new question is typed: the reload would fill its fields.
    w->txtK->setText("Trauma");
    w->_QuestionsOrderQuestions_Action();
    w->_QuestionsUnlockQuestions_Action();
    platform::push(w->cmdNew);
    QVERIFY(!w->cmb1->isEnabled());
    QTest::keyClicks(w->txtQuestion, "Fresh?");
    e.env.dialogs->expectMessage("Please press Save to store this new question first.");
    w->_RenumberQuestions_Action();
    QCOMPARE(e.column("QNUM"), QStringList(9, "7"));
    QCOMPARE(w->txtQuestion->text(), QString("Fresh?"));
  }

  // After a renumbering, an Update or a Delete, the position, the progress
  // bar, the mark cursor and the shown question are in step, so moving on
  // goes to the next question.
  void positionFollowsTheShownQuestion() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    const auto inStep = [&](int position, const QString& question) {
      QCOMPARE(w->txtSet->text(), QString::number(position));
      QCOMPARE(w->ProgressBar1->value(), position);
      QCOMPARE(w->ProgressBar1->maximum(), w->rs.recordCount());
      QCOMPARE(w->rs.position(), position - 1);
      QCOMPARE(w->wq.position(), position - 1);
      QCOMPARE(w->txtQuestion->text(), question);
    };
    platform::push(w->cmdLast);
    w->_RenumberQuestions_Action();
    inStep(1, "T1?");
    platform::push(w->cmdNext);
    inStep(2, "T2?");

    platform::push(w->cmdNext);
    w->txtQuestion->setPlainText("T3 changed?");
    QTest::keyClick(w->txtQuestion, Qt::Key_End);
    platform::push(w->cmdSave2);
    inStep(3, "T3 changed?");

    e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
    platform::push(w->cmdDelete);
    inStep(3, "T4?");
    platform::push(w->cmdLast);
    e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
    platform::push(w->cmdDelete);
    inStep(3, "T4?");
  }

  // The whole bank gets Call 1..n in the order shown; a part of it is refused.
  void renumberDatabase() {
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET Call = '50'"));
    const QStringList qnums = e.column("QNUM");
    frmMain* w = e.open("All");
    w->_QuestionsDisplayLevel1QuestionsOnly_Action();
    QVERIFY(e.db()->execute("UPDATE Questions SET FF = '2' WHERE Question = 'T2?'"));
    w->_QuestionsDisplayLevel1QuestionsOnly_Action();
    e.env.dialogs->expectMessage(
        "Renumber Database works on the whole question bank.  Load all the questions (not one "
        "level, a search or a random test) and try again.");
    w->_RenumberDatabase_Action();
    QCOMPARE(e.column("Call"), QStringList(9, "50"));
    w->_QuestionsOrderQuestions_Action();
    w->_RenumberDatabase_Action();
    QCOMPARE(e.column("Call"), numbers(9));
    QCOMPARE(e.column("QNUM"), qnums);
    QCOMPARE(w->txtCall->text(), QString("1"));
  }

  // The copy takes the shown fields, teach text but no picture or video,
  // starts unanswered and is numbered after the target's and the bank's last.
  void copyIntoAnotherChapterTwice() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);  // T2?, with teach text, picture and video
    platform::push(w->cmdTransfer);
    QVERIFY(!w->grpDrillforge->isHidden());
    QCOMPARE(w->List1->listCount(), 5);
    QVERIFY(!w->cmdAdd->isEnabled());
    w->List1->setListIndex(1);
    QCOMPARE(w->txtSelectChapter->text(), QString("Airway"));
    QCOMPARE(w->txtMessage->text(), QString("Ready"));
    QCOMPARE(w->txtQuestionCount->text(), QString("2"));
    QCOMPARE(w->txtDatabaseCount->text(), QString("9"));
    platform::push(w->cmdAdd);
    QCOMPARE(w->txtMessage->text(), QString("Working"));
    QVERIFY(w->Timer2->isActive() && w->Timer2->isSingleShot());
    w->Timer2_Action();
    QCOMPARE(w->txtMessage->text(), QString("Ready"));
    platform::push(w->cmdAdd);
    app::RecordSet copies =
        e.db()->select("select * from Questions where Chapter = 'Airway' and Question = 'T2?'");
    QCOMPARE(copies.recordCount(), 2);
    QStringList got;
    for (copies.moveFirst(); !copies.eof(); copies.moveNext())
      got << QStringList{copies.field("QNUM"), copies.field("Call"), copies.field("Teach"),
                         copies.field("Picture"), copies.field("Video"), copies.field("Remember"),
                         copies.field("Answer")}.join('|');
    QCOMPARE(got, QStringList({"3|10|Teach two.|||R|B", "4|11|Teach two.|||R|B"}));
    QCOMPARE(w->txtQuestionCount->text(), QString("4"));
    QCOMPARE(w->txtDatabaseCount->text(), QString("11"));
    // The shown question itself is still the one it was, its picture kept.
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    QCOMPARE(e.stored("T2?", "Picture"), QString("two.jpg"));
    platform::push(w->cmdCancel);
    QVERIFY(w->grpDrillforge->isHidden());
  }

  // A typed target is taken as typed (trimmed), quotes and all, when it
  // names a chapter of the bank; an empty one, one that names no chapter
  // (the copy would be listed nowhere) and a copy while a new question is
  // entered are refused.
  void copyIntoATypedChapter() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdTransfer);
    w->txtSelectChapter->setText("   ");
    e.env.dialogs->expectMessage("Please choose or type the chapter to copy the question into.");
    platform::push(w->cmdAdd);
    QCOMPARE(e.count(), 9);

    w->txtSelectChapter->setText(" O'Brien's' OR '1'='1 ");
    e.env.dialogs->expectMessage("The question was not copied because there is no chapter " +
                                 testsupport::quoted("O'Brien's' OR '1'='1") + " in the question bank.");
    platform::push(w->cmdAdd);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.count(), 9);

    QVERIFY(e.db()->execute("INSERT INTO Chapters (Chapter) VALUES (?)", {"O'Brien's' OR '1'='1"}));
    platform::push(w->cmdAdd);
    QCOMPARE(e.column("Question", "O'Brien's' OR '1'='1"), QStringList{"T1?"});
    QCOMPARE(e.stored("T1?", "Chapter"), QString("Trauma"));
    QCOMPARE(e.count(), 10);
    QCOMPARE(w->txtQuestionCount->text(), QString("1"));

    platform::push(w->cmdNew);
    e.env.dialogs->expectMessage("A new question is being entered.  Save it first, then change it.");
    platform::push(w->cmdAdd);
    QCOMPARE(e.count(), 10);
  }

  // Copying into the loaded chapter makes the copy part of the loaded set.
  void copyIntoTheLoadedChapter() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdTransfer);
    w->List1->setListIndex(0);
    platform::push(w->cmdAdd);
    QCOMPARE(w->rs.recordCount(), 6);
    QCOMPARE(e.stored("T1?", "QNUM"), QString("1"));
    QCOMPARE(e.column("QNUM", "Trauma").last(), QString("6"));
  }
};

QUORVANE_TEST(EditNumberingTests)
#include "numbering_tests.moc"
