// Lock Questions takes the question's fields from the student while an input
// method may be composing in one, and the spelling dialog gives its "Replace
// With" field another text: the composition ends there with nothing of it
// drawn, though the input method says nothing more (offscreen none runs;
// input methods other than ibus need not answer a reset nor tell a field it
// lost the keyboard). The pre-edit comes as an input method sends it, to the
// field that has the keyboard; the field keeps the stored text and the bank
// keeps every question.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "quiz/editing/SpellCheck.h"
#include "support/Preedit.h"
#include "support/Screen.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

class EditCompositionEndTests : public QObject {
  Q_OBJECT
 private slots:
  void lockLeavesNothingOfAComposition_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("question (a text area)") << "txtQuestion";
    QTest::newRow("answer (a text field)") << "txtAnswer";
    QTest::newRow("level (a text field)") << "txtLevel";
  }
  void lockLeavesNothingOfAComposition() {
    QFETCH(QString, name);
    Edit e;
    const QStringList questions = e.column("Question"), answers = e.column("Answer"), levels = e.column("FF");
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    auto* field = qobject_cast<QWidget*>(w->controlNamed(name));
    const QString text = quiz::controlText(field);
    QVERIFY(!text.isEmpty());
    field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), field, testsupport::kWaitBound);
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->end(false);
    else static_cast<QTextEdit*>(field)->moveCursor(QTextCursor::End);
    const QRect past = testsupport::pastText(field, testsupport::textStart(field), text);
    QCOMPARE(testsupport::inkIn(testsupport::shownOnScreen(field), past), 0);
    testsupport::compose();
    QVERIFY(testsupport::inkIn(testsupport::shownOnScreen(field), past) > 0);

    w->QuestionsLockQuestions()->trigger();
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QCOMPARE(quiz::controlText(field), text);
    QCOMPARE(testsupport::inkIn(testsupport::shownOnScreen(field), past), 0);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("T2?"));
    QCOMPARE(e.column("Question"), questions);
    QCOMPARE(e.column("Answer"), answers);
    QCOMPARE(e.column("FF"), levels);
  }

  // The student begins a composition in "Replace With" (the suggestion
  // "what" for "wich", the caret after its "wha"), then goes on without it:
  // Skip or Ignore shows the next word, "splnt", which has no suggestion;
  // a suggestion picked shows it. The field shows that text and nothing of
  // the composition.
  void theReplacementShownTakesNoComposition_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Skip") << "Skip" << "splnt";
    QTest::newRow("Ignore") << "Ignore" << "splnt";
    QTest::newRow("a suggestion picked") << "which" << "which";
  }
  void theReplacementShownTakesNoComposition() {
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    testsupport::TestEnv env;
    env.spelling->ready = true;
    env.spelling->max = 5;
    platform::SpellTextArea area;
    area.setPlainText("wich splnt");
    spellkit::SpellCheckDialog dialog({&area});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, testsupport::kWaitBound));
    QLineEdit* field = dialog.replaceWith;
    QCOMPARE(field->text(), QString("what"));
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), field, testsupport::kWaitBound);
    field->setCursorPosition(3);
    const QRect start = testsupport::textStart(field);
    const auto inkPast = [&](const QString& text) { return testsupport::inkPast(field, start, text); };
    QCOMPARE(inkPast("what"), 0);
    testsupport::compose();
    QVERIFY(inkPast("what") > 0);

    if (answer == "Skip") QTest::mouseClick(dialog.cmdSkip, Qt::LeftButton);
    if (answer == "Ignore") QTest::mouseClick(dialog.cmdIgnore, Qt::LeftButton);
    if (const auto rows = dialog.suggestions->findItems(answer, Qt::MatchExactly); !rows.isEmpty())
      QTest::mouseClick(dialog.suggestions->viewport(), Qt::LeftButton, {},
                        dialog.suggestions->visualItemRect(rows.first()).center());
    QCOMPARE(field->text(), shown);
    QCOMPARE(inkPast(shown), 0);
  }
};

QUORVANE_TEST(EditCompositionEndTests)
#include "composition_end_tests.moc"
