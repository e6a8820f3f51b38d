// Update turns itself off once the change is stored, and Save hides itself
// once the new question is. The keyboard the button held goes to a place
// where the keys change nothing: not on to the next button (Delete, a
// default button, would take the next Return and ask to delete the
// question), nor into the question, where Return and Space would begin a
// change of the question just stored. A store the bank refuses leaves the
// keyboard in the field the student was typing in: what he types next goes
// on there.
#include <QApplication>
#include <QTest>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "support/BoxesUp.h"
#include "support/ReadOnlyBank.h"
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

  // On a bank that cannot be written: a change of the first question typed
  // and Update clicked or pressed with Space; or a new question (its answer,
  // then its question typed) and Save clicked; or its question, then its
  // answer typed and Return there, which presses Save. The bank's box
  // answered, the next key goes into the field last typed in.
  void aRefusedStoreLeavesTheKeyboardWhereTheStudentTyped_data() {
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("field");  // where the student typed last
    QTest::addColumn<QString>("after");  // its text after the next key
    QTest::newRow("a click on Update") << "click Update" << "txtQuestion" << "T1? more!";
    QTest::newRow("Space on Update") << "Space on Update" << "txtQuestion" << "T1? more!";
    QTest::newRow("a click on Save") << "click Save" << "txtQuestion" << "Fresh?!";
    QTest::newRow("Return in the answer") << "Return" << "txtAnswer" << "!";
  }
  void aRefusedStoreLeavesTheKeyboardWhereTheStudentTyped() {
    QFETCH(QString, store);
    QFETCH(QString, field);
    QFETCH(QString, after);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    const QStringList bank = e.column("Question") + e.column("Answer");
    testsupport::ReadOnlyBank readOnly(e.env.bankPath(), e.env.home());
    QVERIFY(readOnly.ok());
    const auto typeInto = [&](QWidget* into, const QString& text) {
      QTest::mouseClick(into == w->txtQuestion ? w->txtQuestion->viewport() : into, Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(into->hasFocus(), testsupport::kWaitBound);
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClicks(nullptr, text);
    };
    if (store.contains("Update")) {
      typeInto(w->txtQuestion, " more");
    } else {
      QTest::mouseClick(w->cmdNew, Qt::LeftButton);
      if (store == "Return") typeInto(w->txtQuestion, "Fresh?");
      typeInto(w->txtAnswer, "A");
      if (store != "Return") typeInto(w->txtQuestion, "Fresh?");
    }
    QCOMPARE(w->focusWidget()->objectName(), field);

    testsupport::BoxesUp up(QMessageBox::Ok);
    if (store == "click Update") {
      QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    } else if (store == "Space on Update") {
      w->cmdSave2->setFocus(Qt::TabFocusReason);
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    } else if (store == "click Save") {
      QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    } else {
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    }
    QCOMPARE(up.shown.size(), 1);
    QVERIFY2(up.shown.first().contains("was not saved"), qPrintable(up.shown.first()));
    const auto holding = [] {
      return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none");
    };
    QTRY_COMPARE_WITH_TIMEOUT(holding(), field, testsupport::kWaitBound);
    if (field == "txtAnswer") w->txtAnswer->selectAll();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Exclam, Qt::ShiftModifier);
    QCOMPARE(quiz::controlText(w->findChild<QWidget*>(field)), after);
    QCOMPARE(up.shown.size(), 1);
    QCOMPARE(e.column("Question") + e.column("Answer"), bank);
  }
};

QUORVANE_TEST(KeyboardAfterAStoreTests)
#include "keyboard_after_a_store_tests.moc"
