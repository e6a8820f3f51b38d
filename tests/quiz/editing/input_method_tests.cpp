// Typing a question's texts through a real input method (ibus, on the US
// international keyboard: the dead key ´ waits in a composition until the
// next key). A composition belongs to the text it is typed into: once the
// quiz window shows another question in the field, or locks the field, the
// composition is over, whether it was still shown or already rubbed out;
// nothing of it reaches the question shown then, the bank or the console,
// and what the student types next is typed as ever.
#include <QTest>
#include <QTextBlock>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "support/InputMethod.h"
#include "support/Screen.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
// The chapter opened and unlocked with the notes shown, marking misspelled
// words as typed, in front and taking the keyboard; shown at its fourth
// question, T4?, whose notes are given (T3? and T5? in the question memory,
// A1? and T5? in the Elephant memory).
frmMain* openAtT4(Edit& e, const QString& notes) {
  if (!e.db()->execute("UPDATE Questions SET Memo = CASE Question WHEN 'T4?' THEN ? "
                       "WHEN 'T5?' THEN 'The heart rate' ELSE '' END, "
                       "X = CASE WHEN Question IN ('T3?', 'T5?') THEN 'X' ELSE '' END, "
                       "Elephant = CASE WHEN Question IN ('A1?', 'T5?') THEN 'X' ELSE '' END",
                       {notes}))
    return nullptr;
  e.env.spelling->ready = true;
  frmMain* w = e.openUnlocked("Trauma");
  platform::push(w->cmdNotes);
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w, testsupport::kWaitBound)) return nullptr;
  for (int i = 0; i < 3; ++i) QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  return w;
}

// A click into the field right after its text, as a user clicks into it to type.
void clickToType(QWidget* field) {
  if (auto* area = qobject_cast<QTextEdit*>(field)) return testsupport::clickAfterText(area);
  QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
}
}  // namespace

class EditInputMethodTests : public QObject {
  Q_OBJECT
 private slots:
  // The dead key typed at the end of a field of T4? (and left there, or
  // rubbed out with Backspace or Escape, which the input method may keep),
  // then a command that shows another question in the field: its text as
  // stored, also where it is the same as T4?'s. The next question then comes
  // with a click on >Next> (the keyboard leaving the field, where the input
  // method gives up what it still holds), with no box and nothing to store;
  // or "e" is typed, and comes as "e", not "é". The bank keeps every text.
  void theQuestionShownTakesNoComposition_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("notes");  // T4?'s
    QTest::addColumn<QString>("ending");  // a key that ends the composition first
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("then");  // "next" or a letter typed
    QTest::addColumn<QString>("shown");  // the question the command shows, and after >Next>
    const QString notes = "Each of the three parts scores at least 1, so the range is 3 to 15.";
    QTest::newRow("notes, Ctrl+I") << "txtNotes" << notes << "" << "ctrl+i" << "next" << "T3? T5?";
    QTest::newRow("notes rubbed out, Ctrl+I") << "txtNotes" << notes << "BackSpace" << "ctrl+i" << "next"
                                              << "T3? T5?";
    QTest::newRow("notes escaped, Ctrl+I") << "txtNotes" << notes << "Escape" << "ctrl+i" << "next" << "T3? T5?";
    QTest::newRow("empty notes, Ctrl+I to empty notes") << "txtNotes" << "" << "" << "ctrl+i" << "next"
                                                        << "T3? T5?";
    QTest::newRow("question, Ctrl+E, e") << "txtQuestion" << notes << "" << "ctrl+e" << "e" << "A1?";
    QTest::newRow("level, Ctrl+I to the same level") << "txtLevel" << notes << "" << "ctrl+i" << "next"
                                                     << "T3? T5?";
  }
  void theQuestionShownTakesNoComposition() {
    QFETCH(QString, field);
    QFETCH(QString, notes);
    QFETCH(QString, ending);
    QFETCH(QString, command);
    QFETCH(QString, then);
    QFETCH(QString, shown);
    Edit e;
    frmMain* w = openAtT4(e, notes);
    QVERIFY(w);
    QCOMPARE(w->txtQuestion->text(), QString("T4?"));
    const testsupport::Compositions compositions;
    const testsupport::CursorWarnings console;
    QWidget* typedInto = w->control<QWidget>(field.toLatin1().constData());
    clickToType(typedInto);
    QVERIFY(typedInto->hasFocus());
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(typedInto), QString("´"), testsupport::kWaitBound);
    QVERIFY(testsupport::caretBlinks(typedInto));  // in the composition
    if (!ending.isEmpty()) {
      PRESS_KEY(ending);
      QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(typedInto), QString(), testsupport::kWaitBound);
    }
    PRESS_KEY(command);
    const QString next = shown.section(' ', 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(w->txtQuestion->text(), next, testsupport::kWaitBound);
    const QString column = field == "txtNotes" ? "Memo" : field == "txtLevel" ? "FF" : "Question";
    QCOMPARE(quiz::controlText(typedInto), e.stored(next, column));
    if (then == "next") {
      QTest::mouseClick(w->cmdNext, Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(w->txtQuestion->text(), shown.section(' ', 1, 1), testsupport::kWaitBound);
      QCOMPARE(buttons(w), kUnlocked);
    } else {
      PRESS_KEY(then);
      QTRY_COMPARE_WITH_TIMEOUT(quiz::controlText(typedInto), then + e.stored(next, column), testsupport::kWaitBound);
    }
    QCOMPARE(e.env.dialogs->messages(), QStringList());
    QCOMPARE(e.column("Memo", "Trauma"), QStringList({"", "", "", notes, "The heart rate"}));
    QCOMPARE(e.column("FF", "Trauma"), QStringList({"1", "1", "1", "1", "1"}));
    QCOMPARE(e.column("Question", "Trauma"), QStringList({"T1?", "T2?", "T3?", "T4?", "T5?"}));
    QCOMPARE(console.warnings(), QStringList());
  }

  // The dead key typed at the end of "T1?", then Questions > Lock: the
  // locked question shows "T1?" and nothing after it, and the composition
  // reaches nothing later, when the keyboard leaves the question, nor once
  // the questions are unlocked again.
  void lockingEndsTheComposition() {
    Edit e;
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    const testsupport::Compositions compositions;
    const testsupport::CursorWarnings console;
    platform::SpellTextArea* a = w->txtQuestion;
    testsupport::clickAfterText(a);
    QTextCursor end(a->document());
    end.movePosition(QTextCursor::End);
    const QRect afterText(a->cursorRect(end).topLeft() + QPoint(1, 0), QSize(24, a->cursorRect(end).height()));
    QCOMPARE(testsupport::inkIn(testsupport::shownOnScreen(a->viewport()), afterText), 0);
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(a), QString("´"), testsupport::kWaitBound);
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::inkIn(testsupport::shownOnScreen(a->viewport()), afterText) > 0,
                             testsupport::kWaitBound);
    PRESS_KEY("ctrl+l");
    QTRY_COMPARE_WITH_TIMEOUT(w->lblState->text(), QString("Locked"), testsupport::kWaitBound);
    QCOMPARE(a->text(), QString("T1?"));
    QCOMPARE(testsupport::inkIn(testsupport::shownOnScreen(a->viewport()), afterText), 0);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(a->text(), QString("T2?"), testsupport::kWaitBound);
    pick("QuestionsUnlockQuestions");
    testsupport::clickAfterText(w->txtNotes);
    QTest::mouseClick(w->cmdPrevious, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(a->text(), QString("T1?"), testsupport::kWaitBound);
    QCOMPARE(buttons(w), kUnlocked);
    QCOMPARE(e.env.dialogs->messages(), QStringList());
    QCOMPARE(e.column("Question", "Trauma"), QStringList({"T1?", "T2?", "T3?", "T4?", "T5?"}));
    QCOMPARE(e.column("Memo", "Trauma"), QStringList({"", "Notes of two", "", "", ""}));
    QCOMPARE(console.warnings(), QStringList());
  }
};

QUORVANE_DESKTOP_TEST(EditInputMethodTests, WithInputMethod)
#include "input_method_tests.moc"
