// A combo box's field through a real input method (ibus, on the US
// international keyboard: the dead key ´ waits in a composition until the
// next key). The combo box has the keyboard in its field's place, so the
// input method composes there through the combo box; a text the program
// gives the combo box, or a row it chooses, ends the composition in the
// input method too: the next key typed is typed as it is, not composed
// with what the student had begun before the field changed.
#include <QTest>

#include "platform/Controls.h"
#include "support/InputMethod.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;

class ComboBoxInputMethodTests : public QObject {
  Q_OBJECT
 private slots:
  void theNextKeyAfterATextGivenIsNotComposed_data() {
    QTest::addColumn<bool>("rowChosen");
    QTest::newRow("a text given") << false;
    QTest::newRow("a row chosen") << true;
  }
  void theNextKeyAfterATextGivenIsNotComposed() {
    QFETCH(bool, rowChosen);
    testsupport::TestEnv env;
    ComboBox combo;
    combo.apply(ControlSettings{});
    combo.addRow("Beta");
    combo.addRow("Be");
    combo.resize(300, 30);
    combo.show();
    combo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&combo, testsupport::kWaitBound));
    combo.setFocus(Qt::MouseFocusReason);
    combo.lineEdit()->end(false);
    const testsupport::Compositions compositions;
    PRESS_KEY("dead_acute");
    QTRY_COMPARE_WITH_TIMEOUT(compositions.shownIn(&combo), QString("´"), testsupport::kWaitBound);

    rowChosen ? combo.setListIndex(1) : combo.setText("Be");
    QCOMPARE(combo.text(), QString("Be"));
    PRESS_KEY("e");
    QTRY_COMPARE_WITH_TIMEOUT(combo.text().size(), 3, testsupport::kWaitBound);
    QCOMPARE(combo.text(), QString("Bee"));
  }
};

QUORVANE_DESKTOP_TEST(ComboBoxInputMethodTests, WithInputMethod)
#include "combo_box_input_method_tests.moc"
