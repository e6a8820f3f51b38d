// Declared tab indexes give the keyboard focus order within each container,
// whatever order the controls were created in.
#include <QTest>

#include "support/TestEnv.h"
#include "support/TestMain.h"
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
};

QUORVANE_TEST(TabOrderTests)
#include "tab_order_tests.moc"
