// A text field's and a spell-checking text area's compositions through a
// real input method (ibus, on the US international keyboard: the dead key ´
// waits in a composition until the next key). When the program gives the
// field a text, empties it, makes it read-only, hides it or disables it, the
// composition ends there with its text put nowhere: the field shows what the
// program left and no composition, and a click elsewhere (the keyboard
// leaving the field, where the input method gives up what it still holds)
// adds nothing to it. Typing by the user goes on as before.
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/ControlText.h"
#include "platform/Controls.h"
#include "support/InputMethod.h"
#include "support/Screen.h"
#include "support/SpellMarks.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;

namespace {
// A window of a text field ("12"), a spell-checking text area marking as
// typed ("The notes") and a button, in front and taking the keyboard.
struct Fields {
  QWidget window;
  TextField* field = new TextField;
  SpellTextArea* area = new SpellTextArea;
  QPushButton* button = new QPushButton("Next");

  Fields() {
    ControlSettings marking;
    marking.checkSpelling = true;
    area->apply(marking);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(field);
    column->addWidget(area);
    column->addWidget(button);
    window.resize(400, 300);
    window.show();
    field->setText("12");
    area->setText("The notes");
    window.activateWindow();
  }
  QWidget* kind(const QString& name) { return name == "field" ? static_cast<QWidget*>(field) : area; }
};

// The box right after the end of a field's text on its line, where what is
// composed at the end is drawn.
QRect afterText(QWidget* w) {
  QRect caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  if (auto* a = qobject_cast<QTextEdit*>(w)) {
    QTextCursor end(a->document());
    end.movePosition(QTextCursor::End);
    caret = a->cursorRect(end).translated(a->viewport()->mapTo(a, QPoint()));
  }
  return QRect(QPoint(caret.center().x() + 2, caret.top()), QSize(20, caret.height()));
}
}  // namespace

// The text field and the text area are test classes of their own.
class InputMethodTests : public QObject {
  Q_OBJECT
 public:
  // Fields::kind()'s name.
  explicit InputMethodTests(bool area) : kind_(area ? "area" : "field") {}

 private slots:
  void aCompositionEndsWhereTheProgramTakesTheField_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step");
    for (const char* step : {"a text given", "emptied", "made read-only", "hidden", "disabled"})
      QTest::addRow("%s %s", kind_, step) << QString(kind_) << QString(step);
  }
  void aCompositionEndsWhereTheProgramTakesTheField() {
    QFETCH(QString, kind);
    QFETCH(QString, step);
    testsupport::TestEnv env;
    env.spelling->ready = true;
    Fields d;
    QVERIFY(QTest::qWaitForWindowActive(&d.window, testsupport::kWaitBound));
    QWidget* w = d.kind(kind);
    w->setFocus(Qt::MouseFocusReason);
    if (auto* a = qobject_cast<QTextEdit*>(w)) a->moveCursor(QTextCursor::End);
    else d.field->end(false);
    const testsupport::Compositions compositions;
    const testsupport::CursorWarnings console;
    const QRect composed = afterText(w);
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(w), QString("´"), testsupport::kWaitBound);
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::inkIn(testsupport::shownOnScreen(w), composed) > 0, testsupport::kWaitBound);
    QVERIFY(testsupport::caretBlinks(w));  // in the composition
    const QString before = quiz::controlText(w);
    QString left = before;
    if (step == "a text given") quiz::setControlText(w, left = "34");
    if (step == "emptied") quiz::setControlText(w, left = "");
    if (step == "made read-only") kind == "field" ? d.field->setReadOnly(true) : d.area->setReadOnly(true);
    if (step == "hidden") w->hide();
    if (step == "disabled") w->setEnabled(false);
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);  // its answers are in
    QCOMPARE(quiz::controlText(w), left);
    // Nothing drawn after the text (the box of the composition while the text stays).
    const QRect after = left == before ? composed : afterText(w);
    if (w->isVisible()) QCOMPARE(testsupport::inkIn(testsupport::shownOnScreen(w), after), 0);
    QTest::mouseClick(d.button, Qt::LeftButton);
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(quiz::controlText(w), left);
    QCOMPARE(console.warnings(), QStringList());

    // Typing goes on as before: the dead key and "e" give "é".
    w->show();
    w->setEnabled(true);
    kind == "field" ? d.field->setReadOnly(false) : d.area->setReadOnly(false);
    w->setFocus(Qt::MouseFocusReason);
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(w), QString("´"), testsupport::kWaitBound);
    PRESS_KEY("e");
    QTRY_VERIFY_WITH_TIMEOUT(quiz::controlText(w).contains("é"), testsupport::kWaitBound);
    QCOMPARE(quiz::controlText(w).size(), left.size() + 1);
  }

 private:
  const char* kind_;
};
using InputMethodInAFieldTests = testsupport::TestShare<InputMethodTests, false>;
using InputMethodInAnAreaTests = testsupport::TestShare<InputMethodTests, true>;

QUORVANE_DESKTOP_TEST(InputMethodInAFieldTests, WithInputMethod)
QUORVANE_DESKTOP_TEST(InputMethodInAnAreaTests, WithInputMethod)
#include "input_method_tests.moc"
