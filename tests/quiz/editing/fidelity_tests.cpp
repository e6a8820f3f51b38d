// Texts reach the bank exactly as they were stored or typed, at any length:
// the teach text through its hidden field and its editor, notes with
// mixed line breaks, no-break spaces.
#include <QtTest>

#include "EditFixture.h"
#include "quiz/editing/frmTeach.h"
#include "support/TestMain.h"

using namespace edittest;

class EditFidelityTests : public QObject {
  Q_OBJECT
 private slots:
  // An Update of another field, and the teach-text editor, keep a teach
  // text of 48,000 characters, notes with mixed CR, LF and CR LF breaks and
  // no-break spaces.
  void longAndUnusualTextsSurviveUpdates() {
    Edit e;
    QString teach;
    while (teach.size() < 48000) teach += QString("Step\u00A0%1: splint it.\r").arg(teach.size());
    teach = teach.left(47999) + "!";
    const QString notes = "First\rSecond\r\rThird\u00A0end\nFourth\r\nFifth";
    const QString question = "Which\u00A0splint?";
    QVERIFY(e.db()->execute("UPDATE Questions SET Teach = ?, Memo = ?, Question = ? "
                            "WHERE Question = 'T2?'",
                            {teach, notes, question}));
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    QCOMPARE(w->txtTeach->text(), teach);
    QCOMPARE(w->txtNotes->text(), notes);

    w->txtA->setPlainText("Changed A");
    QTest::keyClick(w->txtA, Qt::Key_End);
    platform::push(w->cmdSave2);
    QCOMPARE(e.stored(question, "A"), QString("Changed A"));
    QCOMPARE(e.stored(question, "Teach"), teach);
    QCOMPARE(e.stored(question, "Memo"), notes);

    // The editor shows the stored text and adds a typed line as the text
    // writes its breaks.
    platform::push(w->cmdTeach);
    frmTeach* editor = frmTeach::existing();
    QCOMPARE(editor->txtTeach->text(), teach);
    editor->txtTeach->moveCursor(QTextCursor::End);
    QTest::keyClick(editor->txtTeach, Qt::Key_Return);
    QTest::keyClicks(editor->txtTeach, "More.");
    platform::push(editor->cmdSave);
    QCOMPARE(e.stored(question, "Teach"), teach + "\rMore.");
    QCOMPARE(e.stored(question, "Memo"), notes);

    // A teach text typed into an empty editor keeps carriage returns.
    platform::push(w->cmdNext);
    platform::push(w->cmdTeach);
    QTest::keyClicks(frmTeach::existing()->txtTeach, "One");
    QTest::keyClick(frmTeach::existing()->txtTeach, Qt::Key_Return);
    QTest::keyClicks(frmTeach::existing()->txtTeach, "Two");
    platform::push(frmTeach::existing()->cmdSave);
    QCOMPARE(e.stored("T3?", "Teach"), QString("One\rTwo"));
  }

  // An Update of choice B writes every other field back exactly as stored,
  // whatever white space it begins or ends with; the typed choice loses only
  // the blanks at its ends.
  void updateKeepsUntouchedFieldsByteForByte_data() {
    QTest::addColumn<QString>("kept");
    QTest::newRow("trailing CRLF") << "Which splint?\r\n";
    QTest::newRow("leading no-break space") << "\u00A0Which splint?";
    QTest::newRow("CR-broken") << "\rFirst\r\rSecond\r";
    QTest::newRow("tabs") << "\tWhich\tsplint?\t";
    QTest::newRow("blanks at the ends") << "  Which splint?  ";
  }
  void updateKeepsUntouchedFieldsByteForByte() {
    QFETCH(QString, kept);
    Edit e;
    const char* const untouched[] = {"A", "C", "D", "Memo", "Teach", "Question"};
    for (const char* column : untouched)
      QVERIFY(e.db()->execute(QString("UPDATE Questions SET %1 = ? || ? || ? WHERE Question = 'T2?'")
                                  .arg(column),
                              {kept, QString(column), kept}));
    const QString question = kept + "Question" + kept;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    QCOMPARE(w->txtQuestion->text(), question);

    w->txtB->setPlainText("  \tSplint B\u00A0\t  ");
    QTest::keyClick(w->txtB, Qt::Key_End);
    platform::push(w->cmdSave2);
    QCOMPARE(e.stored(question, "B"), QString("\tSplint B\u00A0\t"));
    for (const char* column : untouched) QCOMPARE(e.stored(question, column), kept + column + kept);
    QCOMPARE(w->txtQuestion->text(), question);
  }
};

QUORVANE_TEST(EditFidelityTests)
#include "fidelity_tests.moc"
