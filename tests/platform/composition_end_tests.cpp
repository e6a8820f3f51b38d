// A composition an input method leaves on show in a one-line field, a combo
// box's field or a text area ends where the program takes the field: given a
// text (another, none or the same), made read-only, hidden or disabled, the
// field draws nothing of it, even where the input method says nothing more
// (the offscreen platform has none, and input methods other than ibus need
// not answer a reset or tell a field it lost the keyboard). The pre-edit
// comes as an input method sends it, to the object that has the keyboard,
// and no event follows it.
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ControlText.h"
#include "platform/Controls.h"
#include "support/Preedit.h"
#include "support/Screen.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

using namespace platform;

namespace {
// A window of a text field, an editable combo box (its rows "Beta" and "Be")
// and a text area, active.
struct Fields {
  QWidget window;
  TextField* field = new TextField;
  ComboBox* combo = new ComboBox;
  TextArea* area = new TextArea;

  Fields() {
    for (Control* c : std::initializer_list<Control*>{field, combo, area}) c->apply(ControlSettings{});
    area->setReadOnly(false);
    combo->addRow("Beta");
    combo->addRow("Be");
    auto* column = new QVBoxLayout(&window);
    column->addWidget(field);
    column->addWidget(combo);
    column->addWidget(area);
    window.resize(360, 220);
    window.show();
    window.activateWindow();
  }
  // The control the program gives texts to, by kind.
  QWidget* control(const QString& kind) {
    if (kind == "field") return field;
    if (kind == "combo box") return combo;
    return area;
  }
  // The widget that draws the text: a one-line field or the area.
  QWidget* drawing(const QString& kind) { return kind == "combo box" ? combo->lineEdit() : control(kind); }
};
}  // namespace

class CompositionEndTests : public QObject {
  Q_OBJECT
 private slots:
  // "Beta" shown, the caret at its end, a pre-edit drawn after it; then the
  // program's step. The field shows the program's text and draws nothing
  // past it, also once shown or enabled again.
  void nothingOfThePreeditIsDrawnAfterTheStep_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("left");  // the text the field shows after the step
    for (const char* kind : {"field", "combo box", "area"}) {
      QTest::addRow("%s given a text", kind) << kind << "given" << "Be";
      QTest::addRow("%s emptied", kind) << kind << "given" << "";
      QTest::addRow("%s given the same text", kind) << kind << "given" << "Beta";
      QTest::addRow("%s made read-only", kind) << kind << "made read-only" << "Beta";
      QTest::addRow("%s hidden", kind) << kind << "hidden" << "Beta";
      QTest::addRow("%s disabled", kind) << kind << "disabled" << "Beta";
    }
    QTest::addRow("combo box row chosen") << "combo box" << "row chosen" << "Be";
  }
  void nothingOfThePreeditIsDrawnAfterTheStep() {
    QFETCH(QString, kind);
    QFETCH(QString, step);
    QFETCH(QString, left);
    testsupport::TestEnv env;
    Fields d;
    QVERIFY(QTest::qWaitForWindowActive(&d.window));
    QWidget* control = d.control(kind);
    QWidget* drawing = d.drawing(kind);
    auto* line = qobject_cast<QLineEdit*>(drawing);
    quiz::setControlText(control, "Beta");
    control->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QGuiApplication::focusObject(), control);
    line ? line->end(false) : d.area->moveCursor(QTextCursor::End);
    const QRect start = testsupport::textStart(drawing);
    const auto inkPast = [&](const QString& text) {
      return testsupport::inkIn(testsupport::shownOnScreen(drawing), testsupport::pastText(drawing, start, text));
    };
    QCOMPARE(inkPast("Beta"), 0);
    testsupport::compose();
    QVERIFY(inkPast("Beta") > 0);

    if (step == "given") quiz::setControlText(control, left);
    if (step == "made read-only") line ? line->setReadOnly(true) : d.area->setReadOnly(true);
    if (step == "hidden") {
      control->hide();
      control->show();
    }
    if (step == "disabled") {
      control->setEnabled(false);
      control->setEnabled(true);
    }
    if (step == "row chosen") d.combo->setListIndex(1);

    QCOMPARE(quiz::controlText(control), left);
    QCOMPARE(inkPast(left), 0);
  }
};

QUORVANE_TEST(CompositionEndTests)
#include "composition_end_tests.moc"
