// Declared tab indexes give the keyboard focus order within each container,
// whatever order the controls were created in. Tab moves on from a text area
// as from any control: it types no tab there.
#include <QTest>

#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "platform/WindowBuilder.h"

using namespace platform;

namespace {

class frmTabs : public Window {
  Q_OBJECT
 public:
  PushButton* cmdC = nullptr;
  TextField* txtA = nullptr;
  Label* lblB = nullptr;
  PushButton* cmdB = nullptr;
  GroupBox* grpBox = nullptr;
  PushButton* cmdInner2 = nullptr;
  ListBox* lstInner1 = nullptr;
  TextField* txtInner3 = nullptr;
  CheckBox* chkLast = nullptr;

 protected:
  void Layout() override {
    setObjectName("frmTabs");
    setContentSize(400, 300);
  }
  void CreateControls() override {
    using D = Decl<frmTabs>;
    // A label (which takes no focus) sits between two buttons in the order,
    // and the group's children come out of order as well.
    static const D kControls[] = {
        D::of("cmdC", &frmTabs::cmdC).at(10, 10, 60, 20).text("C").tab(3),
        D::of("txtA", &frmTabs::txtA).at(10, 40, 60, 20).tab(0),
        D::of("grpBox", &frmTabs::grpBox).at(100, 10, 200, 200).tab(4),
        D::of("cmdInner2", &frmTabs::cmdInner2).in("grpBox").at(110, 30, 60, 20).tab(2),
        D::of("txtInner3", &frmTabs::txtInner3).in("grpBox").at(110, 60, 60, 20).tab(3),
        D::of("lstInner1", &frmTabs::lstInner1).in("grpBox").at(110, 90, 60, 60).tab(1),
        D::of("lblB", &frmTabs::lblB).at(10, 70, 60, 20).text("B").tab(1),
        D::of("cmdB", &frmTabs::cmdB).at(10, 100, 60, 20).text("B").tab(2),
        D::of("chkLast", &frmTabs::chkLast).at(10, 130, 60, 20).tab(5),
    };
    buildControls(*this, kControls);
  }
};

// The window's controls that Tab visits, in the order it visits them,
// starting after the window's content.
QStringList focusChain(Window* w) {
  QStringList names;
  for (QWidget* x = w->content()->nextInFocusChain(); x && x != w->content();
       x = x->nextInFocusChain()) {
    if (!w->content()->isAncestorOf(x)) continue;
    if ((x->focusPolicy() & Qt::TabFocus) && !x->objectName().isEmpty())
      names << x->objectName();
  }
  return names;
}

// A text area of either kind between two fields, in creation order.
class frmAreas : public Window {
  Q_OBJECT
 public:
  TextField* txtBefore = nullptr;
  TextArea* txtPlain = nullptr;
  SpellTextArea* txtSpelling = nullptr;
  TextField* txtAfter = nullptr;

 protected:
  void Layout() override {
    setObjectName("frmAreas");
    setContentSize(400, 300);
  }
  void CreateControls() override {
    using D = Decl<frmAreas>;
    static const D kControls[] = {
        D::of("txtBefore", &frmAreas::txtBefore).at(10, 10, 100, 20),
        D::of("txtPlain", &frmAreas::txtPlain).at(10, 40, 200, 80),
        D::of("txtSpelling", &frmAreas::txtSpelling).at(10, 130, 200, 80).editable(),
        D::of("txtAfter", &frmAreas::txtAfter).at(10, 220, 100, 20),
    };
    buildControls(*this, kControls);
  }
};

}  // namespace

class TabOrderTests : public QObject {
  Q_OBJECT
 private slots:
  void declaredIndexesOrderTheFocusChain() {
    testsupport::TestEnv env;
    auto* w = new frmTabs;
    w->open();
    const QStringList expected = {"txtA", "cmdB", "cmdC", "lstInner1", "cmdInner2", "txtInner3",
                                  "chkLast"};
    QCOMPARE(focusChain(w), expected);
    // The Tab key walks the same chain.
    QApplication::setActiveWindow(w);
    w->txtA->setFocus();
    QStringList visited = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    w->closeWindow();
  }

  // In an editable text area with a text typed, Tab gives the keyboard to
  // the next control and Shift+Tab to the one before; the text keeps no tab.
  void tabMovesOnFromATextArea_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("before");
    QTest::newRow("text area") << "txtPlain" << "txtSpelling" << "txtBefore";
    QTest::newRow("spell-checking text area") << "txtSpelling" << "txtAfter" << "txtPlain";
  }
  void tabMovesOnFromATextArea() {
    QFETCH(QString, area);
    QFETCH(QString, next);
    QFETCH(QString, before);
    testsupport::TestEnv env;
    auto* w = new frmAreas;
    w->open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    auto* typing = w->control<TextArea>(area);
    QVERIFY(typing);
    typing->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(typing->hasFocus(), testsupport::kWaitBound);
    QTest::keyClicks(typing, "Words");
    QTest::keyClick(typing, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
    typing->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(typing, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), before);
    QCOMPARE(typing->text(), QString("Words"));
    w->closeWindow();
  }
};

QUORVANE_TEST(TabOrderTests)
#include "tab_order_tests.moc"
