// A composition an input method leaves on show in a one-line field, a combo
// box's field or a text area ends where the program takes the field: given a
// text (another, none or the same), made read-only, hidden or disabled, the
// field draws nothing of it, even where the input method says nothing more
// (the offscreen platform has none, and input methods other than ibus need
// not answer a reset or tell a field it lost the keyboard). A text reaches a
// field through whatever pointer the program holds it by: its own class, a
// QLineEdit, the combo box's QComboBox (its text, a row set, a row picked in
// its list). The pre-edit comes as an input method sends it, to the object
// that has the keyboard, and no event follows it.
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ControlText.h"
#include "platform/Controls.h"
#include "support/Preedit.h"
#include "support/Screen.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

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
  // A field that cannot learn that it is given a text says so as it is made.
  void init() { QTest::failOnWarning(QRegularExpression("cannot tell when it is given")); }

  // "Beta" shown, the caret at its end, a pre-edit drawn after it; then the
  // program's step. The field shows the program's text and draws nothing
  // past it, also once shown or enabled again.
  //
  // Through a QLineEdit or the combo box's QComboBox, the text is given by
  // Qt's own steps, which the control's class does not see (a text given,
  // the text shown given again, the field emptied; the row the combo box
  // had set again while its field shows another text, a row picked in its
  // list).
  void nothingOfThePreeditIsDrawnAfterTheStep_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");  // the text the field shows as the composition begins
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("left");  // the text the field shows after the step
    const auto row = [](const QByteArray& name, const char* kind, const char* step, const char* left,
                        const char* shown = "Beta") {
      QTest::newRow(name.constData()) << kind << shown << step << left;
    };
    for (const char* kind : {"field", "combo box", "area"}) {
      const QByteArray k(kind);
      row(k + " given a text", kind, "given", "Be");
      row(k + " emptied", kind, "given", "");
      row(k + " given the same text", kind, "given", "Beta");
      row(k + " made read-only", kind, "made read-only", "Beta");
      row(k + " hidden", kind, "hidden", "Beta");
      row(k + " disabled", kind, "disabled", "Beta");
    }
    row("combo box row chosen", "combo box", "row chosen", "Be");
    for (const char* kind : {"field", "combo box"}) {
      const QByteArray k(kind);
      row(k + " given a text through QLineEdit", kind, "QLineEdit::setText", "Be");
      row(k + " given the same text through QLineEdit", kind, "QLineEdit::setText", "Beta");
      row(k + " emptied through QLineEdit", kind, "QLineEdit::clear", "");
    }
    row("combo box given a text through QComboBox", "combo box", "QComboBox::setEditText", "Be");
    row("combo box given the same text through QComboBox", "combo box", "QComboBox::setEditText", "Beta");
    row("combo box emptied through QComboBox", "combo box", "QComboBox::clearEditText", "");
    row("combo box its row set again through QComboBox, another text shown", "combo box",
        "QComboBox::setCurrentIndex", "Beta", "Bet");
    row("combo box another row picked in its list", "combo box", "picked in its list", "Be");
  }
  void nothingOfThePreeditIsDrawnAfterTheStep() {
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, step);
    QFETCH(QString, left);
    testsupport::TestEnv env;
    Fields d;
    QVERIFY(QTest::qWaitForWindowActive(&d.window, testsupport::kWaitBound));
    QWidget* control = d.control(kind);
    QWidget* drawing = d.drawing(kind);
    auto* line = qobject_cast<QLineEdit*>(drawing);
    QCOMPARE(d.combo->currentIndex(), 0);  // "Beta"
    quiz::setControlText(control, shown);
    control->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), control, testsupport::kWaitBound);
    line ? line->end(false) : d.area->moveCursor(QTextCursor::End);
    const QRect start = testsupport::textStart(drawing);
    const auto inkPast = [&](const QString& text) { return testsupport::inkPast(drawing, start, text); };
    QCOMPARE(inkPast(shown), 0);
    testsupport::compose();
    QVERIFY(inkPast(shown) > 0);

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
    if (step == "QLineEdit::setText") line->setText(left);
    if (step == "QLineEdit::clear") line->clear();
    QComboBox* combo = d.combo;
    if (step == "QComboBox::setEditText") combo->setEditText(left);
    if (step == "QComboBox::clearEditText") combo->clearEditText();
    if (step == "QComboBox::setCurrentIndex") combo->setCurrentIndex(combo->findText(left));
    if (step == "picked in its list") {
      combo->showPopup();
      QAbstractItemView* list = combo->view();
      QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), testsupport::kWaitBound);
      const QRect picked = list->visualRect(combo->model()->index(combo->findText(left), 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, picked.center());
      QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), testsupport::kWaitBound);
    }

    QCOMPARE(quiz::controlText(control), left);
    QCOMPARE(inkPast(left), 0);
  }
};

QUORVANE_TEST(CompositionEndTests)
#include "composition_end_tests.moc"
