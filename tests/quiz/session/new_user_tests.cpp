// What a new user meets first in the quiz window: a new set starts with
// nothing chosen and no answer in view, the count dialog and the chooser
// answer Return and Escape, the count dialog's field types a tab, the font
// panel shows its size, and the stopwatch's right arrow stops a running
// watch before it zeroes it.
#include <QTest>

#include "SessionFixture.h"
#include "quiz/session/frmInput.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace sessiontest;

namespace {

// The quiz on "Trauma" with its first question answered wrongly, so a
// verdict and the answer letter show.
frmMain* answeredWrongly(Session& s) {
  s.setSetting("state", "Bypass Answer Button");
  frmMain* w = s.open("Trauma");
  w->optC->setValue(true);  // the first Trauma question's answer is B
  return w;
}

void verifyNothingChosen(frmMain* w) {
  for (auto* o : {w->optA, w->optB, w->optC, w->optD}) QVERIFY2(!o->value(), qPrintable(o->objectName()));
  QVERIFY(!w->txtSA->isVisibleTo(w));
  QVERIFY(!w->txtAnswer->isVisibleTo(w));
}

}  // namespace

class NewUserQuizTests : public QObject {
  Q_OBJECT
 private slots:
  // The count dialog: Return presses "Ok", and the random test shows its
  // first question unanswered; Escape presses "Cancel".
  void randomTestFromTheKeyboardStartsUnanswered() {
    Session s;
    frmMain* w = answeredWrongly(s);
    QVERIFY(w->txtSA->isVisibleTo(w) && w->txtAnswer->isVisibleTo(w));
    w->runMenuHandler("RandomFromCurrent");
    frmInput* dialog = frmInput::existing();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->txtInput, "3");
    QTest::keyClick(dialog->txtInput, Qt::Key_Return);
    Session::settle();
    QVERIFY(!frmInput::existing());
    QCOMPARE(w->txtCount->text(), QString("3"));
    verifyNothingChosen(w);

    w->runMenuHandler("RandomAll");
    dialog = frmInput::existing();
    QVERIFY(dialog);
    QTest::keyClick(dialog->txtInput, Qt::Key_Escape);
    Session::settle();
    QVERIFY(!frmInput::existing());
    QCOMPARE(w->txtK->text(), QString("Trauma"));
  }

  // The count dialog's field takes Tab as a key typed there: a tab goes into
  // the count and the keyboard stays; Shift+Tab leaves the field. The count
  // with its tab builds the test as typed.
  void countFieldTypesATab() {
    Session s;
    frmMain* w = s.open("Trauma");
    w->runMenuHandler("RandomFromCurrent");
    frmInput* dialog = frmInput::existing();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog, testsupport::kWaitBound));
    QCOMPARE(QApplication::focusWidget(), dialog->txtInput);
    QTest::keyClicks(dialog->txtInput, "3");
    QTest::keyClick(dialog->txtInput, Qt::Key_Tab);
    QCOMPARE(dialog->txtInput->text(), QString("3\t"));
    QCOMPARE(QApplication::focusWidget(), dialog->txtInput);
    QTest::keyClick(dialog->txtInput, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), dialog->cmdCancel);
    QCOMPARE(dialog->txtInput->text(), QString("3\t"));
    QTest::keyClick(dialog->cmdCancel, Qt::Key_Tab);  // around to the field again
    QCOMPARE(QApplication::focusWidget(), dialog->txtInput);
    QTest::keyClick(dialog->txtInput, Qt::Key_Return);
    Session::settle();
    QVERIFY(!frmInput::existing());
    QCOMPARE(w->txtInput->text(), QString("3\t"));
    QCOMPARE(w->txtCount->text(), QString("3"));
  }

  // The several-chapter chooser: its test starts unanswered too, and Escape
  // presses its "Cancel" while it is shown.
  void chooserTestStartsUnanswered() {
    Session s;
    frmMain* w = answeredWrongly(s);
    QVERIFY(w->txtSA->isVisibleTo(w) && w->txtAnswer->isVisibleTo(w));
    w->runMenuHandler("RandomMultiple");
    QVERIFY(w->canChapters->isVisibleTo(w));
    QTest::keyClick(w->List11, Qt::Key_Escape);
    QVERIFY(!w->canChapters->isVisibleTo(w));

    w->runMenuHandler("RandomMultiple");
    w->List12->addRow("Airway");
    w->txtNum->setText("2");
    platform::push(w->cmdCreate);
    QCOMPARE(w->txtCount->text(), QString("2"));
    verifyNothingChosen(w);
  }

  // The font panel shows the stored size as it stands. The text colour is
  // not chosen here: the swatch only carries the stored colour, hidden and
  // disabled, so a click on its place asks for no colour.
  void fontPanelShowsSizeAndCarriesTheColour() {
    Session s;
    s.setSetting("backcolor", "#123456");
    s.setSetting("fontbold", "0");
    frmMain* w = s.open("Trauma");
    w->runMenuHandler("ChangeType");
    QVERIFY(w->canFont->isVisibleTo(w));
    QVERIFY(!w->recTextColor->isVisibleTo(w));
    QVERIFY(!w->recTextColor->isEnabled());
    QCOMPARE(w->recTextColor->fillColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(w->txtFontSize->text(), QString("0"));
    QTest::mouseClick(w->recTextColor, Qt::LeftButton);  // the double fails on a colour dialog
    QCOMPARE(s.setting("backcolor"), QString("#123456"));
    // A size that was typed shows as typed.
    w->txtFontSize->setText("14");
    platform::push(w->cmdOk);
    QCOMPARE(s.setting("fontbold"), QString("14"));
    w->CallFonts();
    QCOMPARE(w->txtFontSize->text(), QString("14"));
  }

  // The right arrow on a running watch stops it at its reading; only a
  // second press shows "00:00", from which the left arrow starts it again.
  void rightArrowStopsBeforeItZeroes() {
    Session s;
    s.env.clock->now = 5'000'300'000;
    frmMain* w = s.open("Trauma");
    QCOMPARE(w->txtTimer2->text(), QString("00:00"));
    s.env.clock->advanceSeconds(150);
    w->Timer1_Action();
    w->PopupArrow2_MouseDown(0, 0);
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Off);
    QCOMPARE(w->txtTimer2->text(), QString("02:30"));
    QCOMPARE(w->SW, 1);
    s.env.clock->advanceSeconds(20);
    w->PopupArrow2_MouseDown(0, 0);
    QCOMPARE(w->txtTimer2->text(), QString("00:00"));
    w->PopupArrow1_MouseDown(0, 0);
    s.env.clock->advanceSeconds(5);
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("00:05"));
  }
};

QUORVANE_TEST(NewUserQuizTests)
#include "new_user_tests.moc"
