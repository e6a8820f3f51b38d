// Lock Questions takes the question's fields from the student while an input
// method may be composing in one: the composition ends there with nothing
// of it drawn, though the input method says nothing more (offscreen none
// runs; input methods other than ibus need not answer a reset nor tell a
// field it lost the keyboard). The pre-edit comes as an input method sends
// it, to the field that has the keyboard; the field keeps the stored text
// and the bank keeps every question.
#include <QAction>
#include <QTest>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "support/Preedit.h"
#include "support/Screen.h"
#include "support/TestMain.h"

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
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* field = qobject_cast<QWidget*>(w->controlNamed(name));
    const QString text = quiz::controlText(field);
    QVERIFY(!text.isEmpty());
    field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QGuiApplication::focusObject(), field);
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
};

QUORVANE_TEST(EditCompositionEndTests)
#include "composition_end_tests.moc"
