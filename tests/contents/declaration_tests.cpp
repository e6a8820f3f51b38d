// The table of contents as declared, before its open handler runs.
#include "ContentsFixture.h"
#include "support/Waits.h"

using namespace contentstest;

namespace {
// Builds the window's layout and controls without opening it.
class Unopened : public frmContents {
 public:
  // Runs Layout and then CreateControls and nothing more, so the tests can read each control as it
  // was declared before any handler has touched it.
  Unopened() {
    Layout();
    CreateControls();
  }
};
}  // namespace

class DeclarationTest : public QObject {
  Q_OBJECT
 private slots:
  void controlsInCreationOrder() {
    Fixture f(bank({{"Airway", 1}}));
    Unopened w;
    QStringList names;
    // Gathers each control's objectName in the order controlsInOrder gives, which is the order the
    // test reads as creation order.
    for (QObject* o : w.controlsInOrder()) names << o->objectName();
    const QStringList expected = QString(
        "GroupBox1 staCount lbl2 cmdReset cmdReport2 txtN grp1 staScores staScores2 chkQuestions "
        "lbl1 cmdReLoad lbl5 cmdPrint txtChk cmbSkin txtSkin1 txtSkin txtQNUMLook txtTC txtDate "
        "txtIncorrect GroupBox2 cmdTerms cmdExit GroupBox3 PushButton1 cmdLoadChapter cmdLoadAll "
        "PushButton2 GroupBox4 lbl3 List2 GroupBox5 txtChapter lblChapter List1 Reset txtLastScore "
        "lblScore lblPercent txtK cmdGet txtCount txtTime2 txtScore txtQuestion txtUser StaticText2 "
        "txtTime StaticText3 txtChapterLook StaticText4 txtCC StaticText5 txtXX txtCorrect txtCheck "
        "txtUn cmdReview cmdFindNew grpDrillforge cmdCancel cmdCopy cmdMerge cmdRename cmdSave "
        "cmdNew lbl4 lblSelect lblSource txtNewChapter lblDes txtRename cmdDelete cmdInput "
        "txtDetect txtWz Timer2 cmdMistakes cmdChange cmdScene cmdSkill cmdNR").split(' ');
    // Checking the count first makes a length mismatch fail plainly; the list is split on single
    // spaces, so a doubled space would add an empty name and change the count.
    QCOMPARE(names.size(), 84);
    QCOMPARE(names, expected);
  }

  // Declared values are in place and building ran no handler.
  void declaredStateRunsNoHandler() {
    Fixture f(bank({{"Airway", 1}}));
    Unopened w;
    QVERIFY(!w.QV2D);
    QCOMPARE(w.cmbSkin->listCount(), 1);
    // One entry is declared for the skin box, and its shown text is that entry's caption.
    QCOMPARE(w.cmbSkin->text(), "Available Skins");
    QVERIFY(!w.chkQuestions->isChecked());
    QCOMPARE(w.List1->listCount(), 0);
    QCOMPARE(w.List2->listCount(), 0);
    for (auto* l : {w.staCount, w.staScores, w.staScores2}) QCOMPARE(l->text(), "Untitled");
    QVERIFY(w.grpDrillforge->isHidden());
    for (auto* b : {w.cmdReset, w.cmdGet, w.cmdReview, w.cmdFindNew, w.cmdChange, w.cmdScene,
                    w.cmdSkill, w.cmdNR, w.cmdRename})
      QVERIFY(b->isHidden());
    QVERIFY(!w.cmdSave->isEnabled());
    QVERIFY(!w.txtNewChapter->isEnabled());
    QCOMPARE(w.txtK->text(), "All");
    QCOMPARE(w.txtChapter->text(), "ALL");
    // These fields still carry their own names as text, so no handler has filled them yet.
    QCOMPARE(w.txtDetect->text(), "txtDetect");
    QCOMPARE(w.txtIncorrect->text(), "txtIncorrect");
    QCOMPARE(w.txtQuestion->text(), "txtQuestion");
    QCOMPARE(w.lblChapter->textColor(), QColor(76, 76, 76));
    QCOMPARE(w.staCount->textColor(), QColor(Qt::white));
    QCOMPARE(w.contentSize(), QSize(1280, 778));
    QCOMPARE(w.windowTitle(), "Table Of Contents - Quorvane Version 1.0  -  Apple Version");
    // Window coordinates become the group's own: List1 lies in GroupBox5.
    QCOMPARE(w.List1->parentWidget(), w.GroupBox5);
    // Declared window coordinates (20, 82) minus GroupBox5's origin (13, 18) give (7, 64) inside
    // the group; the size of 349 by 459 is kept.
    QCOMPARE(w.List1->geometry(), QRect(20 - 13, 82 - 18, 349, 459));
  }

  // Tab walks the chapter list panel in its declared order (the labels take
  // no focus), then leaves it for the chapter management group; Shift+Tab
  // leads back to the panel of incorrectly answered questions.
  void chapterListFocusFollowsTheTabColumn() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    QStringList panel;
    // Walks the focus chain once round from content back to it, keeping only widgets inside
    // GroupBox5 that take Tab focus, so labels drop out.
    for (QWidget* x = w->content()->nextInFocusChain(); x != w->content();
         x = x->nextInFocusChain())
      if (w->GroupBox5->isAncestorOf(x) && (x->focusPolicy() & Qt::TabFocus))
        panel << x->objectName();
    QCOMPARE(panel, (QStringList{"txtChapter", "List1"}));

    // Real key presses move focus only in a shown, active window; the wait is bounded by
    // kWaitBound so a window that never activates fails the test.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    w->txtChapter->setFocus();
    QStringList walked;
    for (int i = 0; i < 2; ++i) {
      // Each press goes to the current focus widget, so the second Tab starts from wherever the
      // first one left focus.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"List1", "cmdCancel"}));
    w->txtChapter->setFocus();
    // Shift+Tab from the panel's first stop leaves it backwards, landing on List2.
    QTest::keyClick(w->txtChapter, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->List2);
  }

  // Escape presses Exit, which ends the program.
  void escapeExits() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    // Escape goes to the list rather than to a button, so the window's own Escape handling must
    // press Exit.
    QTest::keyClick(w->List1, Qt::Key_Escape);
    // Polls until exactly one quit with code 0 is recorded, since the quit may arrive through the
    // event loop after the key.
    QTRY_COMPARE_WITH_TIMEOUT(f.env.application->quits, QList<int>{0}, testsupport::kWaitBound);
  }
};

QUORVANE_TEST(DeclarationTest)
#include "declaration_tests.moc"
