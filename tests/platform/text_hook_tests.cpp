// A field's check that shows a box, and what reaches the controls while the
// box is up. The box is the real one: it takes the keyboard from the field.
// The check is not entered again meanwhile; every other step runs as ever,
// the field's own (its LostFocus as the box takes the keyboard, its text
// change) and every other control's. As the box goes the keyboard comes
// back to the field, and another control taking it raises LostFocus again.
#include <QMessageBox>
#include <QTest>

#include "platform/Controls.h"
#include "platform/Services.h"
#include "support/BoxesUp.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;

namespace {
const QString kChecked = QStringLiteral("The field was checked.");
using Step = std::function<void(TextField* checked, TextField* other)>;
}  // namespace

Q_DECLARE_METATYPE(Step)

class TextHookTests : public QObject {
  Q_OBJECT
 private slots:
  void stepsWhileAFieldsCheckShowsItsBox_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("ran");  // the steps run while the box is up
    const QString lost = "checked LostFocus";
    QTest::newRow("nothing more") << Step([](TextField*, TextField*) {}) << QStringList{lost};
    QTest::newRow("the key again in the checked field")
        << Step([](TextField* checked, TextField*) { QTest::keyClick(checked, Qt::Key_Return); })
        << QStringList{lost};
    QTest::newRow("the checked field given a text")
        << Step([](TextField* checked, TextField*) { checked->setText("given"); })
        << QStringList{lost, "checked TextChange"};
    QTest::newRow("a key in another field")
        << Step([](TextField*, TextField* other) { QTest::keyClick(other, Qt::Key_X); })
        << QStringList{lost, "other KeyDown", "other TextChange"};
    QTest::newRow("another field given a text")
        << Step([](TextField*, TextField* other) { other->setText("given"); })
        << QStringList{lost, "other TextChange"};
  }
  void stepsWhileAFieldsCheckShowsItsBox() {
    QFETCH(Step, step);
    QFETCH(QStringList, ran);
    testsupport::TestEnv env;
    QWidget window;
    auto* checked = new TextField(&window);
    auto* other = new TextField(&window);
    other->move(0, 40);
    QStringList log;
    bool boxUp = false;
    const auto logged = [&](const QString& what) {
      if (boxUp) log << what;
    };
    checked->hooks.keyDown = [&](const QString&) {
      logged("checked KeyDown");
      dialogs().message(kChecked);
      return true;
    };
    int lost = 0;
    checked->hooks.lostFocus = [&] {
      ++lost;
      logged("checked LostFocus");
    };
    checked->hooks.textChange = [&] { logged("checked TextChange"); };
    other->hooks.keyDown = [&](const QString&) {
      logged("other KeyDown");
      return false;
    };
    other->hooks.textChange = [&] { logged("other TextChange"); };
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, testsupport::kWaitBound));
    checked->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(checked->hasFocus(), testsupport::kWaitBound);

    testsupport::BoxesUp up(QMessageBox::Ok);
    bool tookTheKeyboard = false;
    up.act[kChecked] = [&](QMessageBox& box) {
      boxUp = true;
      tookTheKeyboard = QTest::qWaitFor([&] { return box.isActiveWindow() && !checked->hasFocus(); },
                                        testsupport::kWaitBound);
      step(checked, other);
      boxUp = false;
      box.done(QMessageBox::Ok);
    };
    QTest::keyClick(checked, Qt::Key_Return);
    QVERIFY(tookTheKeyboard);
    QCOMPARE(up.shown, QStringList{kChecked});
    QCOMPARE(up.mostAtOnce, 1);
    QCOMPARE(log, ran);
    QTRY_VERIFY_WITH_TIMEOUT(checked->hasFocus(), testsupport::kWaitBound);
    QCOMPARE(lost, 1);
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(other->hasFocus());
    QCOMPARE(lost, 2);
  }
};

QUORVANE_TEST(TextHookTests)
#include "text_hook_tests.moc"
