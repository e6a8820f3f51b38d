// On a desktop with a window manager, the window a command shows is the
// active one and lies on top of the others: also where activating a window
// does not raise it, and when a question was asked over the table of contents
// on the way (its box gives the front back to the window it was asked over).
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ContentsFixture.h"
#include "HeldQuiz.h"
#include "exam/frmNR.h"
#include "exam/frmSkill.h"
#include "platform/RealServiceParts.h"
#include "quiz/layout/frmMain.h"
#include "support/DesktopUser.h"
#include "support/FrontWindow.h"
#include "support/RealBox.h"

using namespace contentstest;

// Where activating a window does not raise it, a window already shown comes
// back on top of the table of contents.
class RaisedOnDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void shownAgainComesOnTop_data() {
    QTest::addColumn<bool>("exam");
    QTest::newRow("exam launcher") << true;
    QTest::newRow("skill sheets") << false;
  }
  void shownAgainComesOnTop() {
    QFETCH(bool, exam);
    Fixture f(bank({{"Airway", 2}}));
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    const auto show = exam ? &frmContents::cmdNR_Action : &frmContents::cmdSkill_Action;
    (toc->*show)();
    QWidget* shown = exam ? static_cast<QWidget*>(frmNR::existing()) : frmSkill::existing();
    VERIFY_IN_FRONT(shown);
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    (toc->*show)();
    VERIFY_IN_FRONT(shown);
  }
};

class FrontOnDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  // "Resume Test" asks its question over the table of contents while the
  // quiz window is still coming up; once answered, the quiz window is in
  // front.
  void questionOverTheContentsLeavesTheQuizInFront() {
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    f.settings("Chapter", "Airway");
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    testsupport::RealBoxAnswered user(QMessageBox::Yes);
    platform::push(toc->cmdReLoad);
    QCOMPARE(user.shown, QStringList{"Are you sure you would like to resume the last saved test? "});
    VERIFY_IN_FRONT(frmMain::existing());
  }

  // "Print" of the statistics, its real print dialog cancelled, with the
  // quiz window behind the table of contents holding a change not yet
  // stored: the table of contents, over which the dialog was asked, is in
  // front again, and the quiz window keeps the change behind it.
  void printOfTheBankLeavesAChangedQuizWindowBehind() {
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 3}}));
    frmContents* toc = f.open();
    frmMain* quiz = quizOverTheContents(f, toc);
    QVERIFY(quiz);
    const QString typed = typeIntoTheQuestion(quiz);
    const QStringList before = f.wholeBank();
    testsupport::DesktopUser user;
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    user.then(testsupport::DesktopUser::kPrintDialog, "key Escape");
    platform::push(toc->cmdReport2);
    QVERIFY(user.done());
    QCOMPARE(user.shown, QStringList{testsupport::DesktopUser::kPrintDialog});
    QCOMPARE(user.printed, 0);
    VERIFY_IN_FRONT(toc);
    QCOMPARE(frmMain::existing(), quiz);
    QVERIFY(quiz->isVisible());
    QCOMPARE(quiz->txtQuestion->text(), typed);
    QCOMPARE(f.wholeBank(), before);
  }
};

QUORVANE_DESKTOP_TEST(RaisedOnDesktopTest, NoRaiseOnActivation)
QUORVANE_DESKTOP_TEST(FrontOnDesktopTest)
#include "front_on_desktop_tests.moc"
