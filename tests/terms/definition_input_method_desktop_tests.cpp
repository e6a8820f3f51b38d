// The terminology library's definition typed into through the desktop's real
// input method (ibus): a click into the definition, which the input method
// answers with an event of its own (an empty composition: no key of the
// user's, no character changed), changes no button; every key released
// there turns New off, Update on and Delete off, a letter rubbed out too.
#include <QKeyEvent>
#include <QTest>

#include "EntryBookChecks.h"
#include "TermsFixture.h"
#include "support/DesktopUser.h"
#include "support/InputMethod.h"
#include "support/Waits.h"

using namespace termstest;
using entrybook::buttons;

namespace {
// The library's buttons as each key pressed in the definition arrives,
// before the definition has it: as what came before it left them.
class ButtonsAtEachKey : public QObject {
 public:
  explicit ButtonsAtEachKey(frmTerms* w) : w_(w) { w_->txtDef->installEventFilter(this); }
  QString last() const { return seen_.value(seen_.size() - 1); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) seen_ << buttons(w_);
    return false;
  }

 private:
  frmTerms* w_;
  QStringList seen_;
};
}  // namespace

class DefinitionInputMethodOnDesktopTests : public QObject {
  Q_OBJECT
 private slots:
  void aClickChangesNothing() {
    Fixture f;
    testsupport::DesktopUser user;
    frmTerms* w = frmTerms::instance();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    const testsupport::Compositions compositions;
    clickRow(w->List1, rowOf(w->List1, "Bradycardia"));
    QCOMPARE(w->txtDef->text(), QString("A slow heart rate."));
    QCOMPARE(buttons(w), "001");
    const ButtonsAtEachKey atEachKey(w);

    // The input method has answered each click once the Shift pressed after
    // it arrives (its own release is a key released in the definition).
    testsupport::clickOnTheDesktop(w->txtDef);
    QTRY_VERIFY_WITH_TIMEOUT(w->txtDef->hasFocus(), testsupport::kWaitBound);
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(atEachKey.last(), QString("001"));
    QCOMPARE(buttons(w), "010");
    // A click into the definition that has the keyboard, Update off.
    platform::push(w->cmdUnlock);
    platform::push(w->cmdSave);
    QCOMPARE(buttons(w), "101");
    testsupport::clickOnTheDesktop(w->txtDef, QPoint(5, 5));
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(atEachKey.last(), QString("101"));
    QCOMPARE(w->txtDef->text(), QString("A slow heart rate."));

    // A letter typed, then rubbed out: the buttons as any key leaves them.
    clickRow(w->List1, rowOf(w->List1, "Bradycardia"));
    testsupport::clickOnTheDesktop(w->txtDef);
    PRESS_KEY("End");
    PRESS_KEY("x");
    QTRY_COMPARE_WITH_TIMEOUT(w->txtDef->text(), QString("A slow heart rate.x"), testsupport::kWaitBound);
    QCOMPARE(buttons(w), "010");
    PRESS_KEY("BackSpace");
    QTRY_COMPARE_WITH_TIMEOUT(w->txtDef->text(), QString("A slow heart rate."), testsupport::kWaitBound);
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(buttons(w), "010");
    QCOMPARE(f.definitions().value(5), QString("A slow heart rate."));
  }
};

QUORVANE_DESKTOP_TEST(DefinitionInputMethodOnDesktopTests, WithInputMethod)
#include "definition_input_method_desktop_tests.moc"
