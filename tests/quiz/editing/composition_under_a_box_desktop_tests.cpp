// Typing through the desktop's real input method (ibus, on the US
// international keyboard), a dead key's accent pending in a field of the
// quiz window when the student clicks elsewhere or gives a command that
// shows a box. The boxes are the real ones, answered on the desktop. At
// most one box is up at any time and none is left once it is answered;
// nothing of the accent reaches the bank, nor the field where a box took
// the keyboard from it.
#include <QLineEdit>
#include <QTest>

#include "EditFixture.h"
#include "support/ActiveWindowChanges.h"
#include "support/BusyMachine.h"
#include "support/DesktopUser.h"
#include "support/FrontWindow.h"
#include "support/Waits.h"
#include "support/InputMethod.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {
const QString kAccent = QStringLiteral("\u00B4");
const QString kLevelCheck = QStringLiteral("You must enter either 1 or 2");
const QString kNoWordList = QStringLiteral("The spelling database could not be found.");

QString textOf(QWidget* field) {
  if (auto* area = qobject_cast<platform::TextArea*>(field)) return area->text();
  return qobject_cast<QLineEdit*>(field)->text();
}

// The questions' texts, answers A and levels, in table order.
QStringList bankOf(Edit& e) { return e.column("Question") + e.column("A") + e.column("FF"); }

// The quiz window in front, its questions unlocked with Ctrl+U and the level
// clicked into on the desktop. Fails the test and returns false when a step
// does not come.
bool typingInTheLevel(frmMain* w) {
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w, testsupport::kWaitBound)) {
    QTest::qFail("The quiz window did not come in front.", __FILE__, __LINE__);
    return false;
  }
  if (!testsupport::pressKey("ctrl+u", __FILE__, __LINE__)) return false;
  if (!QTest::qWaitFor([&] { return w->lblState->text() == "Unlocked"; }, testsupport::kWaitBound)) {
    QTest::qFail("Ctrl+U did not unlock the questions.", __FILE__, __LINE__);
    return false;
  }
  testsupport::clickOnTheDesktop(w->txtLevel);
  if (!QTest::qWaitFor([&] { return w->txtLevel->hasFocus(); }, testsupport::kWaitBound)) {
    QTest::qFail("A click into the level did not give it the keyboard.", __FILE__, __LINE__);
    return false;
  }
  return true;
}
}  // namespace

class CompositionUnderABoxOnDesktopTests : public QObject {
  Q_OBJECT
 private slots:
  // The quiz window unlocked with Ctrl+U; a click into the field, End, and
  // the dead key pending there (the level showing "1´"); then a click on
  // >Next< or into the question, or Ctrl+K, whose spell check says the
  // word list is missing. Each box that comes is answered by Return as it comes. A click
  // elsewhere takes the keyboard from the field, and the input method puts
  // the accent in as it goes, as the student typed it (the level's check
  // then says once what it says of a level typed wrong, and puts "1"); a
  // box taking the keyboard ends the composition with nothing put in, and
  // the input method keeps nothing of it for the next key typed there.
  void oneBoxAtMostAndNothingOfTheAccent_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("left");  // the field's text afterwards: as before, with the accent, or "1"
    const QStringList levelCheck{kLevelCheck}, noWordList{kNoWordList};
    QTest::newRow("level, a click on Next") << "level" << "Next" << levelCheck << "1";
    QTest::newRow("level, a click into the question") << "level" << "question" << levelCheck << "1";
    QTest::newRow("question, a click on Next") << "question" << "Next" << QStringList{} << "accent";
    QTest::newRow("answer, a click into the question") << "answer" << "question" << QStringList{} << "accent";
    QTest::newRow("search field, a click into the question")
        << "search field" << "question" << QStringList{} << "accent";
    for (const char* field : {"level", "question", "answer", "search field"})
      QTest::addRow("%s, Ctrl+K", field) << field << "ctrl+k" << noWordList << "before";
  }
  void oneBoxAtMostAndNothingOfTheAccent() {
    QFETCH(QString, field);
    QFETCH(QString, step);
    QFETCH(QStringList, boxes);
    QFETCH(QString, left);
    Edit e;
    frmMain* w = e.open("Trauma");
    e.env.spelling->ready = false;  // Ctrl+K says the word list is missing
    testsupport::DesktopUser user;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    const testsupport::Compositions compositions;
    const testsupport::CursorWarnings console;
    PRESS_KEY("ctrl+u");
    QTRY_COMPARE_WITH_TIMEOUT(w->lblState->text(), QString("Unlocked"), testsupport::kWaitBound);
    QWidget* typing = field == "level" ? static_cast<QWidget*>(w->txtLevel)
                      : field == "question" ? static_cast<QWidget*>(w->txtQuestion)
                      : field == "answer"   ? static_cast<QWidget*>(w->txtA)
                                            : w->txtInput;
    if (typing == w->txtInput) {
      testsupport::clickOnTheDesktop(w->cmdSearch);
      QTRY_VERIFY_WITH_TIMEOUT(w->txtInput->isVisible(), testsupport::kWaitBound);
    }
    testsupport::clickOnTheDesktop(typing);
    QTRY_VERIFY_WITH_TIMEOUT(typing->hasFocus(), testsupport::kWaitBound);
    PRESS_KEY("End");
    const QString before = textOf(typing);
    const QStringList bank = bankOf(e);
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(typing), kAccent, testsupport::kWaitBound);

    for (const QString& box : boxes) user.then(box, "key Return");
    if (step == "ctrl+k")
      PRESS_KEY("ctrl+k");
    else
      testsupport::clickOnTheDesktop(step == "Next" ? static_cast<QWidget*>(w->cmdNext) : w->txtQuestion);
    QTRY_VERIFY_WITH_TIMEOUT(user.done(), testsupport::kWaitBound);
    // Whatever the input method still had to say has reached the program.
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(user.shown, boxes);
    QVERIFY2(user.mostUp <= 1, qPrintable(QString::number(user.mostUp)));
    QCOMPARE(user.up(), 0);
    QCOMPARE(textOf(typing), left == "before" ? before : left == "accent" ? before + kAccent : left);
    // (What ibus shows in the field once it has the keyboard back is its own:
    // on a very busy desktop it can show its accent pending there again, a
    // composition the next key ends; neither the field's text nor the bank
    // holds anything of it.)
    QCOMPARE(bankOf(e), bank);
    // The search field closes as the box takes the keyboard, which comes
    // back to the chapter's name.
    if (step == "ctrl+k" && typing == w->txtInput) {
      QTRY_VERIFY_WITH_TIMEOUT(w->txtChapter->hasFocus(), testsupport::kWaitBound);
      QVERIFY(!w->txtInput->isVisible());
    }
    // The keyboard back in the field after a box, the next letter typed there
    // is the student's own: "e", not an "é" of the accent the box ended (in
    // any field but the level, whose check would ask about the letter).
    if (step == "ctrl+k" && field != "level" && typing != w->txtInput) {
      QTRY_VERIFY_WITH_TIMEOUT(typing->hasFocus(), testsupport::kWaitBound);
      PRESS_KEY("e");
      QTRY_VERIFY_WITH_TIMEOUT(textOf(typing) != before, testsupport::kWaitBound);
      QCOMPARE(textOf(typing), before + "e");
    }
    QCOMPARE(console.warnings(), QStringList());
  }

  // The level clicked into, and a quick burst typed there while the machine
  // is busy: the dead key ` rubbed out twice, "m", the dead key ´ and "e",
  // and "H". The input method hands each key back late, one after another,
  // and its composition of ´ comes to the level after the box that "m"
  // brought is up. One box, answered by Return or by a click on OK (which
  // does not wait for the input method); the level shows "1", and the bank
  // keeps its level.
  void aBurstTypedIntoTheLevelOnABusyMachine_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Return") << "key Return";
    QTest::newRow("a click on OK") << "click OK";
  }
  void aBurstTypedIntoTheLevelOnABusyMachine() {
    QFETCH(QString, answer);
    Edit e;
    frmMain* w = e.open("Trauma");
    testsupport::DesktopUser user;
    const testsupport::Compositions compositions;
    if (!typingInTheLevel(w)) return;
    const QStringList bank = bankOf(e);
    user.then(kLevelCheck, answer);
    {
      const testsupport::BusyMachine busy;
      if (!testsupport::checkKeyboardRests(__FILE__, __LINE__)) return;
      testsupport::desktopTool("xdotool", {"key", "dead_grave", "BackSpace", "dead_grave", "BackSpace", "m",
                                           "dead_acute", "e", "H"});
      QTRY_VERIFY_WITH_TIMEOUT(user.done(), testsupport::kWaitBound);
      VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    }
    QCOMPARE(user.shown, QStringList{kLevelCheck});
    QCOMPARE(user.mostUp, 1);
    QCOMPARE(user.up(), 0);
    QCOMPARE(w->txtLevel->text(), QString("1"));
    QCOMPARE(bankOf(e), bank);
  }

  // The dead key's accent pending at the end of the level, then another
  // program's window picked as on a taskbar. The accent goes in as the quiz
  // window loses the keyboard, and the level's check says once what it says
  // of a level typed wrong; its box, answered by Return, leaves "1" in the
  // level and the program running (the toolkit's change of the active window
  // is over before the box comes).
  void theAccentPendingInTheLevelAsAnotherProgramIsPicked() {
    Edit e;
    frmMain* w = e.open("Trauma");
    testsupport::DesktopUser user;
    const testsupport::Compositions compositions;
    if (!typingInTheLevel(w)) return;
    PRESS_KEY("End");
    const QStringList bank = bankOf(e);
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(w->txtLevel), kAccent, testsupport::kWaitBound);
    const testsupport::AnotherProgram other;
    QVERIFY(!other.window().isEmpty());
    user.then(kLevelCheck, "key Return");
    const testsupport::ActiveWindowChanges changes;
    testsupport::activateAsTheTaskbarDoes(other.window());
    QTRY_VERIFY_WITH_TIMEOUT(user.done(), testsupport::kWaitBound);
    QTRY_COMPARE_WITH_TIMEOUT(user.up(), 0, testsupport::kWaitBound);
    QCOMPARE(user.shown, QStringList{kLevelCheck});
    QVERIFY(changes.begun > 0);
    QCOMPARE(changes.shownInside, QStringList());
    QCOMPARE(user.mostUp, 1);
    QCOMPARE(w->txtLevel->text(), QString("1"));
    QCOMPARE(bankOf(e), bank);
  }
};

QUORVANE_DESKTOP_TEST(CompositionUnderABoxOnDesktopTests, WithInputMethod)
#include "composition_under_a_box_desktop_tests.moc"
