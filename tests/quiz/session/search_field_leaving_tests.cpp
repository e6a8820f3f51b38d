// The search field closes whenever the keyboard leaves it, however it goes:
// to another control, to a box, to a menu, to another window, to the count
// window of a random test. Search is offered again, and once the quiz window
// is active again its keyboard rests in the chapter's name, where Return
// and Space change nothing: no search is made of what stood in the field.
// The boxes, menus and windows are the real ones.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "quiz/session/frmInput.h"
#include "support/BoxesUp.h"
#include "support/Mouse.h"
#include "support/QuizLaunch.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {
const QString kUnlockFirst = QStringLiteral("Please unlock the questions to check their spelling.");
using Leave = std::function<void(frmMain*)>;

QString holding() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QStringLiteral("nothing");
}

// The IDs of the loaded set, in its order, and the question shown.
QString setOf(frmMain* w) {
  QStringList ids;
  app::RecordSet copy = w->rs;
  for (copy.moveFirst(); !copy.eof(); copy.moveNext()) ids << copy.field("ID");
  return ids.join(',') + " / " + w->txtQuestion->text();
}

struct OpenSearch {
  testsupport::TestEnv env;
  frmMain* w = nullptr;
  OpenSearch() {
    env.makeBank(testsupport::TestEnv::smallBank());
    w = testsupport::openQuizOn("Anatomy");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->txtInput->hasFocus(), testsupport::kWaitBound);
    QTest::keyClicks(nullptr, "femur");
  }
  void activeAgain() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
  }
};
}  // namespace

Q_DECLARE_METATYPE(Leave)

class SearchFieldLeavingTests : public QObject {
  Q_OBJECT
 private slots:
  // "femur" typed into the search field (a search for it would find one
  // question); then the keyboard leaves it. The field closes at once, with
  // the text kept for the next Search; the keyboard then rests where the
  // keys change nothing (or in the control clicked), and Return, Space and
  // Return search nothing.
  void theFieldClosesHoweverTheKeyboardLeaves_data() {
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<QString>("keyboard");  // where the keyboard is once the window is active again
    QTest::newRow("a click into another control") << Leave([](frmMain* w) {
      QTest::mouseClick(w->txtNotes->viewport(), Qt::LeftButton);
      QVERIFY(w->txtNotes->hasFocus());
    }) << "txtNotes";
    QTest::newRow("a box (Spell Check, the questions locked)") << Leave([](frmMain* w) {
      testsupport::BoxesUp up(QMessageBox::Ok);
      bool closedUnderTheBox = false;
      up.act[kUnlockFirst] = [&](QMessageBox& box) {
        QVERIFY(QTest::qWaitFor([&] { return box.isActiveWindow(); }, testsupport::kWaitBound));
        closedUnderTheBox = !w->txtInput->isVisible() && w->cmdSearch->isEnabled();
        box.done(QMessageBox::Ok);
      };
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_K, Qt::ControlModifier);
      QCOMPARE(up.shown, QStringList{kUnlockFirst});
      QVERIFY(closedUnderTheBox);
    }) << "txtChapter";
    QTest::newRow("the Edit menu opened and closed") << Leave([](frmMain* w) {
      QMenuBar* bar = w->menuBar();
      QAction* edit = nullptr;
      for (QAction* a : bar->actions())
        if (a->text() == "&Edit") edit = a;
      QVERIFY(edit);
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
      QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QVERIFY(!w->txtInput->isVisible());
      // Escape closes the menu, and again leaves the menu bar.
      QTest::keyClick(menu, Qt::Key_Escape);
      QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), testsupport::kWaitBound);
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    }) << "txtChapter";
    QTest::newRow("the menu bar reached with Alt, left with Escape") << Leave([](frmMain* w) {
      QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
      QVERIFY(w->menuWidget()->hasFocus());
      QVERIFY(!w->txtInput->isVisible());
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    }) << "txtChapter";
    QTest::newRow("another window") << Leave([](frmMain* w) {
      QWidget other;
      auto* field = new QLineEdit(&other);
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other, testsupport::kWaitBound));
      QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), testsupport::kWaitBound);
      QVERIFY(!w->txtInput->isVisible());
    }) << "txtChapter";
  }
  void theFieldClosesHoweverTheKeyboardLeaves() {
    QFETCH(Leave, leave);
    QFETCH(QString, keyboard);
    OpenSearch s;
    frmMain* w = s.w;
    const QString before = setOf(w);
    leave(w);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!w->txtInput->isVisible());
    QVERIFY(w->cmdSearch->isEnabled());
    s.activeAgain();
    QTRY_COMPARE_WITH_TIMEOUT(holding(), keyboard, testsupport::kWaitBound);

    s.env.dialogs->declineUnscripted = true;
    if (keyboard == "txtChapter") {
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
      QVERIFY(testsupport::deferredStepsRun());
      QCOMPARE(holding(), keyboard);
    }
    QCOMPARE(setOf(w), before);
    QCOMPARE(s.env.dialogs->messages(), QStringList());
    // Search opens the field again with what was typed.
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->txtInput->hasFocus(), testsupport::kWaitBound);
    QCOMPARE(w->txtInput->text(), QString("femur"));
  }

  // The field's own contextual menu leaves the keyboard with it: the field
  // stays open under the menu, Paste puts the text into it, and Return
  // searches for it. The field closes with the search, and the keyboard
  // rests in the chapter's name: Return searches no more.
  void itsOwnContextualMenuLeavesItOpen() {
    OpenSearch s;
    frmMain* w = s.w;
    w->txtInput->clear();
    QGuiApplication::clipboard()->setText("ribs");
    const QPoint at(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, w->txtInput->mapToGlobal(at));
    QCoreApplication::sendEvent(w->txtInput, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCoreApplication::processEvents();  // what the platform says of the menu's window
    QVERIFY(w->txtInput->isVisible());
    QVERIFY(!w->cmdSearch->isEnabled());
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
      if (a->text().section('\t', 0, 0).remove('&') == "Paste") paste = a;
    QVERIFY(paste);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QCOMPARE(w->txtInput->text(), QString("ribs"));
    QVERIFY(w->txtInput->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(holding(), QString("txtInput"), testsupport::kWaitBound);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QVERIFY(testsupport::deferredStepsRun());
    QCOMPARE(w->rs.recordCount(), 1);
    QCOMPARE(w->txtQuestion->text(), QString("How many ribs does an adult have?"));
    QVERIFY(!w->txtInput->isVisible());
    QCOMPARE(holding(), QString("txtChapter"));
    const QString found = setOf(w);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QVERIFY(testsupport::deferredStepsRun());
    QCOMPARE(setOf(w), found);
  }

  // The count window of a random test writes its count into the search
  // field: after Ctrl+R, "2" and Return (Ok) the random test of 2 questions
  // stays loaded through Return and Space; the count waits in the closed
  // field for the next Search.
  void theCountWindowLeavesTheFieldClosed() {
    OpenSearch s;
    frmMain* w = s.w;
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_R, Qt::ControlModifier);
    frmInput* count = frmInput::existing();
    QVERIFY(count);
    QVERIFY(QTest::qWaitForWindowActive(count, testsupport::kWaitBound));
    QTRY_VERIFY_WITH_TIMEOUT(count->txtInput->hasFocus(), testsupport::kWaitBound);
    QVERIFY(!w->txtInput->isVisible());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_2);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!frmInput::existing(), testsupport::kWaitBound);
    QCOMPARE(w->rs.recordCount(), 2);
    const QString randomTest = setOf(w);
    QVERIFY(!w->txtInput->isVisible());
    QCOMPARE(w->txtInput->text(), QString("2"));
    QVERIFY(w->cmdSearch->isEnabled());

    s.activeAgain();
    QTRY_COMPARE_WITH_TIMEOUT(holding(), QString("txtChapter"), testsupport::kWaitBound);
    s.env.dialogs->declineUnscripted = true;
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QVERIFY(testsupport::deferredStepsRun());
    QCOMPARE(setOf(w), randomTest);
    QCOMPARE(s.env.dialogs->messages(), QStringList());
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    QCOMPARE(w->txtInput->text(), QString("2"));
  }
};

QUORVANE_TEST(SearchFieldLeavingTests)
#include "search_field_leaving_tests.moc"
