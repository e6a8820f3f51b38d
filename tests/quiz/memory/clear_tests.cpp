// Clearing the Snoop, question and Elephant memories and the question
// markers, for the loaded chapter and the whole bank: what each must and
// must not change, No changing nothing, and a failed clear changing nothing.
#include "MemoryFixture.h"
#include "support/TestMain.h"

using namespace memorytest;

namespace {
// The message each clear that goes ahead must show after Yes; the dialog stub compares the whole
// text, so it must match word for word.
const QString kDone = "Please exit out of chapter for changes to take effect.";
// Follows the two carriage returns of both Question Memory prompts, chapter and bank, and must
// match the dialog's text exactly.
const QString kMemoryWhy =
    "The Question Memory remembers all the questions you incorrectly answered and displays the "
    "statitics on the Table Of Content Window.  Deleting it will reset your questions statistics "
    "to 0.";
// The same closing text for both Elephant Memory prompts, chapter and bank.
const QString kElephantWhy =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you "
    "reset the Standard Question Memory.";

// Nine questions: the first four are Trauma's, the seventh the quoted chapter's.
QString rows(const QString& trauma, const QString& rest, const QString& quoted = QString()) {
  QStringList out;
  // For example, rows("", "X") gives "||||X|X|X|X|X". The seventh entry takes quoted only when
  // quoted is not null, so an empty "" blanks it, while the default QString() leaves it as rest.
  for (int i = 0; i < 9; ++i) out << (i < 4 ? trauma : (i == 6 && !quoted.isNull()) ? quoted : rest);
  return out.join('|');
}

// Every memory set, every best score 90.
void fillMemories(Memory& m) {
  // Every row starts full, so each clear shows exactly what it blanks; E is filled too, so the
  // check that no command touches it means something.
  for (const char* c : {"X", "Elephant", "E", "Remember"}) m.flagAll(c, "X");
  m.flagAll("Snoop", "B");
  QVERIFY(m.db()->execute("UPDATE Chapters SET Line = '90'"));
}

// The five question columns and then the best scores in one string, so a single compare catches a
// change anywhere in the bank.
QString snapshot(Memory& m) {
  QStringList out;
  for (const char* c : {"X", "Elephant", "E", "Snoop", "Remember"}) out << m.column(c);
  return out.join(" / ") + " / " + m.bestScores();
}
}  // namespace

class ClearTests : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives a command, the key the window opens on, the Yes/No prompt expected (empty for
  // none) and the four columns after Yes.
  void clears_data() {
    QTest::addColumn<QString>("command");  // a button of the memory panel or a menu item
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("cleared");  // X, Elephant, Snoop, Remember after Yes
    QTest::addColumn<QString>("bestScores");
    // keep and snoop are the values fillMemories leaves; none and noSnoop are both all blank,
    // named for the column they stand in.
    const QString keep = rows("X", "X"), none = rows("", "");
    const QString snoop = rows("B", "B"), noSnoop = rows("", "");
    const QString asked = "Are you sure you want to delete the Question Memory For The Entire Database? \r\r" + kMemoryWhy;
    const QString askedElephant =
        "Are you sure you want to delete the Elephant Memory For The Entire Database? \r\r" + kElephantWhy;
    const QString kept = "90|90|90|90|90";
    QTest::newRow("Snoop button") << "cmdClearSnoop" << "Trauma"
        << "Are you sure you want to reset the Snoop Memory? \r\rThe Snoop Memory keeps track of your answer choices for each question."
        << QStringList{keep, keep, noSnoop, keep} << kept;
    // The memory button empties every best score as well as every X and sets every Remember to
    // "R", while the bank's menu item keeps the scores at 90.
    QTest::newRow("memory button") << "cmdClearMemory" << "Trauma" << asked
        << QStringList{none, keep, snoop, rows("R", "R")} << "||||";
    QTest::newRow("Elephant button") << "cmdClearElephant" << "Trauma" << askedElephant
        << QStringList{keep, none, snoop, keep} << kept;
    // The lower-case key still clears Trauma's four rows, so the chapter is matched regardless of
    // case.
    QTest::newRow("memory, chapter") << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter" << "trauma"
        << "Are you sure you want to delete the Question Memory For This Chapter? \r\r" + kMemoryWhy
        << QStringList{rows("", "X"), keep, snoop, rows("R", "X")} << kept;
    // The key with quotes must match only the seventh question, whose chapter has that literal
    // name, and leave every other row as filled.
    QTest::newRow("memory, chapter with a quote") << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"
        << "x' OR 'a'='a" << "Are you sure you want to delete the Question Memory For This Chapter? \r\r" + kMemoryWhy
        << QStringList{rows("X", "X", ""), keep, snoop, rows("X", "X", "R")} << kept;
    QTest::newRow("memory, bank") << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase" << "Trauma"
        << asked << QStringList{none, keep, snoop, rows("R", "R")} << kept;
    QTest::newRow("Elephant, chapter") << "ClearElephantChapter" << "Trauma"
        << "Are you sure you want to delete the Elephant Memory For This Chapter? \r\r" + kElephantWhy
        << QStringList{keep, rows("", "X"), snoop, keep} << kept;
    // On "All", the chapter Elephant clear changes no row.
    QTest::newRow("Elephant, chapter on All") << "ClearElephantChapter" << "All"
        << "Are you sure you want to delete the Elephant Memory For This Chapter? \r\r" + kElephantWhy
        << QStringList{keep, keep, snoop, keep} << kept;
    QTest::newRow("Elephant, bank") << "ClearAllElephantMemory" << "Trauma" << askedElephant
        << QStringList{keep, none, snoop, keep} << kept;
    // No prompt is expected: markers are cleared at once, and every Remember becomes "R".
    QTest::newRow("markers") << "ClearMarkers" << "Trauma" << QString()
        << QStringList{keep, keep, snoop, rows("R", "R")} << kept;
  }
  void clears() {
    QFETCH(QString, command);
    QFETCH(QString, key);
    QFETCH(QString, question);
    QFETCH(QStringList, cleared);
    QFETCH(QString, bestScores);
    Memory m;
    fillMemories(m);
    frmMain* w = m.open(key);
    // Standing on the second question lets the test tell a kept position from a reload at the
    // first.
    const int at = w->rs.recordCount() > 1 ? 1 : 0;  // the second question where there is one
    if (at) platform::push(w->cmdNext);
    const QString before = snapshot(m);
    // A command with no button of that object name runs as a menu handler, which must return
    // false.
    auto* button = w->findChild<platform::PushButton*>(command);
    auto run = [&] {
      if (button) platform::push(button);
      else QVERIFY(!w->runMenuHandler(command));
    };
    // Answering No first must leave every memory and the position as they were; Yes is then queued
    // for the same prompt.
    if (!question.isEmpty()) {
      m.env.dialogs->expectYesNo(false, question);
      run();
      QCOMPARE(snapshot(m), before);
      QCOMPARE(w->rs.position(), at);
      m.env.dialogs->expectYesNo(true, question);
    }
    m.env.dialogs->expectMessage(kDone);
    run();
    // Every queued answer and message was taken, so no prompt was skipped and none was extra.
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(QStringList({m.column("X"), m.column("Elephant"), m.column("Snoop"), m.column("Remember")}),
             cleared);
    QCOMPARE(m.column("E"), rows("X", "X"));
    QCOMPARE(m.bestScores(), bestScores);
    // The bank's clears keep the set and its position; a chapter's clear
    // shows its chapter from the first question, the markers the whole bank.
    const bool chapterClear = command.endsWith("ThisChapter") || command == "ClearElephantChapter";
    if (command == "ClearMarkers") {
      // Clearing the markers reloads the whole bank of nine questions and keeps the table of
      // contents' key.
      QCOMPARE(w->rs.recordCount(), 9);
      verifyInStep(w, 0);
      QCOMPARE(w->txtK->text(), key);
    } else if (chapterClear && key != "All") {
      // The chapter with the quoted name holds one question, Trauma four.
      QCOMPARE(questions(w).size(), key == "x' OR 'a'='a" ? 1 : 4);
      verifyInStep(w, 0);
    } else {
      verifyInStep(w, at);
    }
  }

  // A clear that fails changes nothing (also not the statement that ran
  // first) and reports no success.
  void failedClearChangesNothing() {
    Memory m;
    fillMemories(m);
    // The trigger makes the memory clear fail when it reaches the best scores; the snapshot
    // compare then shows that its earlier changes to Questions were undone too.
    QVERIFY(m.db()->execute("CREATE TRIGGER refuse BEFORE UPDATE ON Chapters "
                            "BEGIN SELECT RAISE(ABORT, 'read only'); END"));
    frmMain* w = m.open("Trauma");
    const QString before = snapshot(m);
    m.env.dialogs->expectYesNo(true);
    m.env.dialogs->expectMessage("The Question Memory could not be cleared. Nothing was changed.");
    platform::push(w->cmdClearMemory);
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(snapshot(m), before);
  }
};

QUORVANE_TEST(ClearTests)
#include "clear_tests.moc"
