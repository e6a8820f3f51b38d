// Tab moves the keyboard on through the quiz window from the question and
// choice areas as from its fields: a student who changed a text and presses
// Tab until Update holds the keyboard stores the text as typed, without a
// tab (which the review would show as empty lines). From every text area of
// the window and of its teach-text editor, Tab and Shift+Tab leave the area
// and type nothing.
#include <QApplication>
#include <QTest>

#include "EditFixture.h"
#include "quiz/editing/frmTeach.h"
#include "support/TabLeaves.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

class TabToUpdateTests : public QObject {
  Q_OBJECT
 private slots:
  void tabReachesUpdateAndTypesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::newRow("question") << "txtQuestion" << "Question";
    QTest::newRow("choice D") << "txtD" << "D";
  }
  void tabReachesUpdateAndTypesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, column);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    auto* area = w->findChild<platform::TextArea*>(field);
    QVERIFY(area);
    area->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(area->hasFocus(), testsupport::kWaitBound);
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(nullptr, " more");
    const QString typed = area->text();
    QCOMPARE(buttons(w), kPending);

    // Round the window's controls once at most.
    const int controls = w->findChildren<QWidget*>().size();
    QStringList visited;
    for (int i = 0; i < controls && !w->cmdSave2->hasFocus(); ++i) {
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(w->cmdSave2->hasFocus(), qPrintable(visited.mid(0, 20).join(' ')));
    QCOMPARE(area->text(), typed);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QCOMPARE(e.stored(w->txtQuestion->text(), column), typed);
    QVERIFY(!e.column(column, "Trauma").join("").contains('\t'));
  }

  void tabLeavesEveryTextArea_data() {
    QTest::addColumn<QString>("area");
    for (const char* area : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes", "frmTeach.txtTeach"})
      QTest::newRow(area) << area;
  }
  void tabLeavesEveryTextArea() {
    QFETCH(QString, area);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QWidget* window = w;
    if (area.startsWith("frmTeach.")) {
      platform::push(w->cmdNext);  // a question with a teach text
      platform::push(w->cmdTeach);
      window = frmTeach::existing();
      QVERIFY(window);
    } else if (area == "txtNotes") {
      platform::push(w->cmdNotes);  // the notes panel comes up
    }
    testsupport::verifyTabLeaves(window->findChild<platform::TextArea*>(area.section('.', -1)));
  }
};

QUORVANE_TEST(TabToUpdateTests)
#include "tab_to_update_tests.moc"
