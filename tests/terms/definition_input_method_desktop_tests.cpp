// The terminology library's definition typed into through the desktop's real
// input method (ibus): a click into the definition, which the input method
// answers with an event of its own, changes nothing, so Update stays as it
// was; a letter typed offers it, and the letter rubbed out takes the offer
// back.
#include <QTest>

#include "EntryBookChecks.h"
#include "TermsFixture.h"
#include "support/DesktopUser.h"
#include "support/InputMethod.h"
#include "support/Waits.h"

using namespace termstest;
using entrybook::buttons;

class DefinitionInputMethodOnDesktopTests : public QObject {
  Q_OBJECT
 private slots:
  void aClickChangesNothing() {
    Fixture f;
    testsupport::DesktopUser user;
    frmTerms* w = frmTerms::instance();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const testsupport::Compositions compositions;
    clickRow(w->List1, rowOf(w->List1, "Bradycardia"));
    QCOMPARE(w->txtDef->text(), QString("A slow heart rate."));
    QCOMPARE(buttons(w), "001");

    testsupport::clickOnTheDesktop(w->txtDef);
    QTRY_VERIFY_WITH_TIMEOUT(w->txtDef->hasFocus(), testsupport::kWaitBound);
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    testsupport::clickOnTheDesktop(w->txtDef, QPoint(5, 5));
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(w->txtDef->text(), QString("A slow heart rate."));
    QCOMPARE(buttons(w), "001");

    PRESS_KEY("End");
    PRESS_KEY("x");
    QTRY_COMPARE_WITH_TIMEOUT(w->txtDef->text(), QString("A slow heart rate.x"), testsupport::kWaitBound);
    QCOMPARE(buttons(w), "010");
    PRESS_KEY("BackSpace");
    QTRY_COMPARE_WITH_TIMEOUT(w->txtDef->text(), QString("A slow heart rate."), testsupport::kWaitBound);
    VERIFY_INPUT_METHOD_CAUGHT_UP(compositions);
    QCOMPARE(buttons(w), "001");
    QCOMPARE(f.definitions().value(5), QString("A slow heart rate."));
  }
};

QUORVANE_DESKTOP_TEST(DefinitionInputMethodOnDesktopTests, WithInputMethod)
#include "definition_input_method_desktop_tests.moc"
