// Update turns itself off once the change is stored, and Save hides itself
// once the new question is. The keyboard the button held goes to a place
// where the keys change nothing: not on to the next button (Delete, a
// default button, would take the next Return and ask to delete the
// question), nor into the question, where Return and Space would begin a
// change of the question just stored.
#include <QApplication>
#include <QTest>

#include "EditFixture.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

class KeyboardAfterAStoreTests : public QObject {
  Q_OBJECT
 private slots:
  // A change of the first question typed and Update, or a new question typed
  // and Save; the button clicked, or given the keyboard (Tab) and pressed
  // with Space. Then Return and Space, as the student goes on typing.
  void returnAndSpaceAfterTheStoreChangeNothing_data() {
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("stored");  // the question's text in the bank
    QTest::newRow("a click on Update") << false << true << "T1? more";
    QTest::newRow("Space on Update") << false << false << "T1? more";
    QTest::newRow("a click on Save") << true << true << "Fresh?";
    QTest::newRow("Space on Save") << true << false << "Fresh?";
  }
  void returnAndSpaceAfterTheStoreChangeNothing() {
    QFETCH(bool, isNew);
    QFETCH(bool, click);
    QFETCH(QString, stored);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    const int questions = e.count() + (isNew ? 1 : 0);
    if (isNew) QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    w->txtQuestion->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w->txtQuestion->hasFocus(), testsupport::kWaitBound);
    w->txtQuestion->moveCursor(QTextCursor::End);
    QTest::keyClicks(nullptr, isNew ? "Fresh?" : " more");
    if (isNew) QTest::keyClick(w->txtAnswer, Qt::Key_A);
    platform::PushButton* store = isNew ? w->cmdSave : w->cmdSave2;
    if (click) {
      QTest::mouseClick(store, Qt::LeftButton);
    } else {
      store->setFocus(Qt::TabFocusReason);
      QVERIFY(store->hasFocus());
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    }
    QCOMPARE(e.stored(stored, "Chapter"), QString("Trauma"));
    QCOMPARE(e.count(), questions);
    QCOMPARE(w->txtQuestion->text(), stored);
    const QString shown = w->txtQNUM->text() + " / " + w->txtSet->text();
    const QString offered = buttons(w);

    e.env.dialogs->declineUnscripted = true;
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QCOMPARE(e.env.dialogs->messages(), QStringList());
    // The question as stored, in the field and in the bank, still shown,
    // with the buttons it had.
    QCOMPARE(w->txtQuestion->text(), stored);
    QCOMPARE(w->txtQNUM->text() + " / " + w->txtSet->text(), shown);
    QCOMPARE(buttons(w), offered);
    QCOMPARE(e.count(), questions);
    QCOMPARE(e.stored(stored, "Chapter"), QString("Trauma"));
    QCOMPARE(e.stored(stored, "QNUM"), w->txtQNUM->text());
  }
};

QUORVANE_TEST(KeyboardAfterAStoreTests)
#include "keyboard_after_a_store_tests.moc"
