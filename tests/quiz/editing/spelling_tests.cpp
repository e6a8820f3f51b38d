// The question, the choices and the notes mark misspelled words as they are
// typed, store exactly what was typed, and offer the spelling entries in
// their contextual menus (the notes adding Copy, Paste and Cut).
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "EditFixture.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;
using testsupport::letterBox;
using testsupport::lineBox;
using testsupport::markedWords;
using testsupport::menuEntries;
using testsupport::redColumns;
using testsupport::shownOnScreen;

namespace {
const char* const kAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};

platform::SpellTextArea* area(frmMain* w, const char* name) {
  return w->control<platform::SpellTextArea>(name);
}

// The contextual menu of the area for a click on the character at position.
std::unique_ptr<QMenu> menuAt(platform::SpellTextArea* a, int position) {
  QTextCursor c(a->document());
  c.setPosition(position + 1);
  return a->contextMenu(a->cursorRect(c).center());
}
// The chapter opened and unlocked with the notes shown, the spelling double
// ready and suggesting up to five words.
frmMain* openForSpelling(Edit& e) {
  e.env.spelling->ready = true;
  e.env.spelling->max = 5;
  frmMain* w = e.openUnlocked("Trauma");
  platform::push(w->cmdNotes);
  return w;
}
}  // namespace

class EditSpellingTests : public QObject {
  Q_OBJECT
 private slots:
  // In each of the six areas a misspelled word is marked once a separator
  // follows it, not while it is typed; Update stores the texts as typed.
  void misspelledWordsMarkedAsTypedAndStoredAsTyped() {
    Edit e;
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNotes);
    for (const char* name : kAreas) {
      platform::SpellTextArea* a = area(w, name);
      a->selectAll();
      QTest::keyClicks(a, "the hart of blud");
      QCOMPARE(markedWords(a), QStringList{"hart"});
      QTest::keyClick(a, Qt::Key_Return);
      QCOMPARE(markedWords(a), QStringList({"hart", "blud"}));
      QTest::keyClicks(a, "the hart");
    }
    QVERIFY(!w->cmdSave2->isHidden());
    platform::push(w->cmdSave2);
    const QString typed = "the hart of blud\nthe hart";
    for (const char* column : {"Question", "A", "B", "C", "D", "Memo"})
      QCOMPARE(e.stored(typed, column), typed);
  }

  // The question's and the choices' menus hold the spelling entries alone;
  // the notes' add Copy, Paste and Cut once each; a word without
  // suggestions says so. "Learn" takes the word's marks away in every area.
  void contextMenusOfTheAreas() {
    Edit e;
    frmMain* w = openForSpelling(e);
    for (const char* name : kAreas) area(w, name)->setText("the hart zzyzx");
    const QStringList edit = {"Copy", "Paste", "Cut"};
    for (const char* name : kAreas) {
      const bool notes = QByteArray(name) == "txtNotes";
      const QStringList added = notes ? QStringList{"-"} + edit : QStringList();
      QCOMPARE(menuEntries(*menuAt(area(w, name), 4)), QStringList({"heart", "Learn"}) + added);
      QCOMPARE(menuEntries(*menuAt(area(w, name), 9)),
               QStringList({"(No Suggestions)", "Learn"}) + added);
      QCOMPARE(menuEntries(*menuAt(area(w, name), 0)), notes ? edit : QStringList());
      QCOMPARE(markedWords(area(w, name)), QStringList({"hart", "zzyzx"}));
    }
    const std::unique_ptr<QMenu> menu = menuAt(w->txtA, 4);
    menu->actions().at(1)->trigger();  // Learn
    QCOMPARE(e.env.spelling->learned, QStringList{"hart"});
    for (const char* name : kAreas) QCOMPARE(markedWords(area(w, name)), QStringList{"zzyzx"});
  }

  // "Learn" takes the word's wavy line off the screen in every area at once,
  // not only in the area whose menu was used, and its red letters where the
  // focus coloured them.
  void learningClearsTheScreenInEveryArea() {
    Edit e;
    frmMain* w = openForSpelling(e);
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    for (const char* name : kAreas) area(w, name)->setText("the hart of blood");
    testsupport::clickAfterText(w->txtQuestion);
    QVERIFY(redColumns(shownOnScreen(w->txtQuestion->viewport()), letterBox(w->txtQuestion, 4, 8)) > 0);
    for (const char* name : kAreas) {
      const QRect word = lineBox(area(w, name), 4, 8);
      QCOMPARE(redColumns(shownOnScreen(area(w, name)->viewport()), word), word.width());
    }
    const std::unique_ptr<QMenu> menu = menuAt(w->txtA, 4);
    menu->actions().at(menuEntries(*menu).indexOf("Learn"))->trigger();
    for (const char* name : kAreas)
      QCOMPARE(redColumns(shownOnScreen(area(w, name)->viewport()), lineBox(area(w, name), 4, 8)), 0);
  }

  // A suggestion picked for a word the focus coloured red replaces it in
  // the colour of its neighbours, and the caret stands right after it.
  void aSuggestionIsWrittenLikeItsNeighbours() {
    Edit e;
    frmMain* w = openForSpelling(e);
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    platform::SpellTextArea* a = w->txtA;
    a->setText("the hart of blood");
    QTextCursor end(a->document());
    end.movePosition(QTextCursor::End);
    QTest::mouseClick(a->viewport(), Qt::LeftButton, {}, a->cursorRect(end).center() + QPoint(20, 0));
    QVERIFY(a->hasFocus());
    QCOMPARE(a->textCursor().position(), 17);
    const QRect wrong = lineBox(a, 4, 8);
    QCOMPARE(redColumns(shownOnScreen(a->viewport()), wrong), wrong.width());
    const std::unique_ptr<QMenu> menu = menuAt(a, 4);
    QCOMPARE(menuEntries(*menu), QStringList({"heart", "Learn"}));
    menu->actions().at(0)->trigger();
    QCOMPARE(a->text(), QString("the heart of blood"));
    QCOMPARE(a->textCursor().position(), 9);
    QTextCursor neighbour(a->document()), word(a->document());
    neighbour.setPosition(1);
    word.setPosition(6);
    QCOMPARE(word.charFormat().foreground().color(), neighbour.charFormat().foreground().color());
    QCOMPARE(redColumns(shownOnScreen(a->viewport()), lineBox(a, 4, 9)), 0);
    QVERIFY(!w->cmdSave2->isHidden());  // an edit of the question, as typed
  }

  // In the question the focus coloured, a misspelled word typed is red once
  // it is finished, the words before it stay as they were, and the five
  // keys are taken back by five Ctrl+Z: colouring is never an undo step.
  void typingIntoTheColouredQuestion() {
    Edit e;
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    platform::SpellTextArea* q = w->txtQuestion;
    q->setText("the hart of it");
    testsupport::clickAfterText(q);
    QVERIFY(q->hasFocus());
    QCOMPARE(q->document()->availableUndoSteps(), 0);
    QTest::keyClicks(q, " blud");
    const auto red = [q](int from, int to) {
      return redColumns(shownOnScreen(q->viewport()), letterBox(q, from, to)) > letterBox(q, from, to).width() / 2;
    };
    QVERIFY(red(4, 8));
    QCOMPARE(redColumns(shownOnScreen(q->viewport()), letterBox(q, 15, 19)), 0);  // being typed
    QTest::keyClick(q, Qt::Key_Home);
    QVERIFY(red(15, 19));
    QVERIFY(red(4, 8));
    QCOMPARE(redColumns(shownOnScreen(q->viewport()), letterBox(q, 0, 3)), 0);
    for (int i = 0; i < 5; ++i) QTest::keyClick(q, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(q->text(), QString("the hart of it"));
  }

  // A question far longer than the screen, in one paragraph or in lines,
  // long or short, shown and then coloured by its focus, is checked a slice
  // at a time while the program is idle, and the program answers between
  // the slices (testsupport::colouredToItsEnd).
  void aLongQuestionIsColouredToItsEnd_data() { testsupport::addLongTextRows(); }
  void aLongQuestionIsColouredToItsEnd() {
    QFETCH(QString, text);
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET Question = ? WHERE Question = 'A2?'", {text}));
    auto slow = std::make_shared<testsupport::SlowSpelling>();
    platform::Services services = platform::services();
    services.spelling = slow;
    platform::install(services);
    frmMain* w = e.openUnlocked("Airway");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    platform::push(w->cmdNext);
    platform::SpellTextArea* q = w->txtQuestion;
    QCOMPARE(q->text(), text);
    QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(q->hasFocus());
    testsupport::colouredToItsEnd(q, text, *slow);
  }

  // The notes of a question ending in a word the word list lacks, clicked
  // at their end, a letter typed and rubbed out (or an input method's
  // composition cancelled), and then, with the notes keeping the focus, a
  // command that shows a question whose notes are empty, and Next: each
  // question shows its own notes, which take typing. (Emptying the notes
  // must leave the marker no cursor the document had set aside.)
  void notesEmptiedRightAfterTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");  // the question then shown, and after Next
    QTest::newRow("a letter, Ctrl+I") << "a letter rubbed out" << "Ctrl+I" << "T3? T5?";
    QTest::newRow("a composition, Ctrl+I") << "a composition cancelled" << "Ctrl+I" << "T3? T5?";
    QTest::newRow("a letter, Ctrl+E") << "a letter rubbed out" << "Ctrl+E" << "A1? T5?";
    QTest::newRow("a letter, Order Questions") << "a letter rubbed out" << "QuestionsOrderQuestions" << "T1? T2?";
  }
  void notesEmptiedRightAfterTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(QString, shown);
    Edit e;
    const QString notes = "The pulse is qzxwv";
    QVERIFY(e.db()->execute(
        "UPDATE Questions SET Memo = CASE Question WHEN 'T2?' THEN ? WHEN 'T5?' THEN 'The heart qzxwv' "
        "ELSE '' END, X = CASE WHEN Question IN ('T3?', 'T5?') THEN 'X' ELSE '' END, "
        "Elephant = CASE WHEN Question IN ('A1?', 'T5?') THEN 'X' ELSE '' END",
        {notes}));
    frmMain* w = openForSpelling(e);
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    platform::SpellTextArea* a = w->txtNotes;
    QCOMPARE(a->text(), notes);
    testsupport::clickAfterText(a);
    QVERIFY(a->hasFocus());
    if (typed == "a letter rubbed out") {
      QTest::keyClick(a, Qt::Key_S);
      QTest::keyClick(a, Qt::Key_Backspace);
    } else {
      testsupport::endedComposition(a);
    }
    QCOMPARE(a->text(), notes);
    if (command == "Ctrl+I") QTest::keyClick(a, Qt::Key_I, Qt::ControlModifier);
    else if (command == "Ctrl+E") QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier);
    else pick(command.toLatin1().constData());
    QVERIFY(a->hasFocus());
    QCOMPARE(w->txtQuestion->text(), shown.section(' ', 0, 0));
    QCOMPARE(a->text(), QString());
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), shown.section(' ', 1, 1));
    QCOMPARE(a->text(), e.stored(shown.section(' ', 1, 1), "Memo"));
    QVERIFY(!a->text().isEmpty());
    QCOMPARE(markedWords(a), QStringList{"qzxwv"});
    testsupport::clickAfterText(a);
    QTest::keyClicks(a, " zz");
    QTest::keyClick(a, Qt::Key_Home);
    QCOMPARE(markedWords(a), QStringList({"qzxwv", "zz"}));
  }

  // A paste of a list in the middle of the question writes nothing on the
  // console.
  void pastingIntoTheQuestionWarnsNothing() {
    Edit e;
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    platform::SpellTextArea* a = w->txtQuestion;
    a->setText("Which pulse is the hart of it?");
    auto* list = new QMimeData;
    list->setHtml("<ul><li>one</li><li>two</li></ul>");
    list->setText("one\ntwo");
    QGuiApplication::clipboard()->setMimeData(list);
    QTextCursor c(a->document());
    c.setPosition(6);
    a->setTextCursor(c);
    const testsupport::CursorWarnings console;
    QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(console.warnings(), QStringList());
    QVERIFY(a->text().contains("one\ntwo"));
  }
};

QUORVANE_TEST(EditSpellingTests)
#include "spelling_tests.moc"
