// On a desktop with a window manager, the real boxes and the real print
// dialog: the quiz window opened on a chapter without questions asks whether
// to add some while another box or dialog of it is still up (the resume
// question, an empty drill's box, the print dialog of a report), and the
// student answers on the real box, clicking or by a key. No ends the box or
// dialog under it as its Cancel or No would: the table of contents in front,
// the quiz window gone, nothing printed, nothing of the bank changed. Yes
// leaves the quiz window ready for the chapter's first question, and the box
// or dialog under it is then answered as ever; a quiz window that stays is
// then the window in front.
#include <QApplication>
#include <QPointer>

#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"
#include "support/DesktopUser.h"
#include "support/Waits.h"
#include "support/FrontWindow.h"

using namespace contentstest;
using testsupport::DesktopUser;

namespace {
// A command of the table of contents that opens the quiz window on the
// chosen chapter and asks a box or dialog there; with a last test of the
// chapter given on record.
struct Road {
  const char* name;
  platform::PushButton* frmContents::*button;
  QString firstBox;  // the start of its text, or the print dialog
  QString lastTest;
  bool quizStays;  // once the box or dialog is answered as ever (Ok, Yes, Cancel)
};
const Road kRoads[] = {
    {"the resume question", &frmContents::cmdReLoad, "Are you sure you would like to resume the last saved test? ",
     "Airway", true},
    {"the empty Elephant drill's box", &frmContents::PushButton2,
     "You have no Elephant Memory questions currently stored.", "Airway", true},
    {"the empty incorrect drill's box", &frmContents::cmdMistakes,
     "You have no incorrectly answered questions currently stored.", "Airway", false},
    {"the print dialog of the bank's report", &frmContents::cmdReport2, DesktopUser::kPrintDialog, "Airway", true},
    {"the print dialog of the last test's results", &frmContents::cmdPrint, DesktopUser::kPrintDialog,
     "Emptied", true},
};

// The ways a user answers the question on the real box.
struct Answer {
  const char* name;
  const char* given;  // DesktopUser's words
  bool yes;
};
const Answer kAnswers[] = {
    {"No clicked", "click No", false},   {"N", "key n", false},
    {"Alt+N", "key alt+n", false},       {"Escape", "key Escape", false},
    {"Yes clicked", "click Yes", true},  {"Y", "key y", true},
    {"Return, Yes being the default", "key Return", true},
};
}  // namespace

// One class per road, its rows the ways of answering, so that each runs in a
// fraction of its time limit.
class EmptyChapterQuestionOnDesktopTest : public QObject {
  Q_OBJECT
 public:
  explicit EmptyChapterQuestionOnDesktopTest(int road = 0) : road_(kRoads[road]) {}

 private slots:
  void answeredOnTheRealBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    for (const auto& [name, given, yes] : kAnswers)
      QTest::addRow("over %s, %s", road_.name, name) << QString(given) << yes;
  }
  void answeredOnTheRealBox() {
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    Fixture f(bank({{"Airway", 2}, {"Emptied", 0}}));
    f.settings("Chapter", road_.lastTest);
    DesktopUser user;
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    VERIFY_IN_FRONT(toc);
    toc->List1->setListIndex(1);
    const QStringList before = f.wholeBank();
    const QString fill = "There are no questions in Chapter " + quoted("Emptied") + ", would you like to add some?";

    QPointer<frmMain> quiz;
    // The quiz window as the question is answered, and after Yes as the box
    // or dialog under it is answered: open, as it stood when asked (ready
    // for the chapter's first question where it was so).
    const auto stateOf = [&] {
      return !quiz                 ? QString("gone")
             : quiz->isClosed()    ? QString("closed")
             : !quiz->isVisible()  ? QString("hidden")
                                   : quiz->lblState->text() + " " + quiz->txtK->text();
    };
    QString asked, afterYes;
    user.then(fill, answer, [&] {
      quiz = frmMain::existing();
      asked = stateOf();
    });
    // As the box or dialog under the question goes, after No: the quiz
    // window closed, but not deleted under it.
    QString asTheFirstGoes;
    user.going = [&](const QString& going) {
      if (going.startsWith(road_.firstBox)) asTheFirstGoes = stateOf();
    };
    if (yes)
      user.then(road_.firstBox, road_.firstBox == DesktopUser::kPrintDialog ? "key Escape" : "key Return",
                [&] { afterYes = stateOf(); });
    platform::push(toc->*road_.button);
    QVERIFY(user.done());
    QCOMPARE(user.shown.size(), 2);
    QVERIFY2(user.shown.first().startsWith(road_.firstBox), qPrintable(user.shown.first()));
    QCOMPARE(user.shown.last(), fill);
    QCOMPARE(user.mostUp, 2);
    QCOMPARE(user.up(), 0);
    QCOMPARE(user.printed, 0);
    if (yes) {
      QVERIFY2(asked.endsWith(" Emptied"), qPrintable(asked));
      QCOMPARE(afterYes, asked);
      QCOMPARE(frmMain::existing() != nullptr, road_.quizStays);
      // The quiz window that stays takes the front from the table of
      // contents, over which the box or dialog was asked.
      if (road_.quizStays) VERIFY_IN_FRONT(frmMain::existing());
    } else {
      QCOMPARE(asTheFirstGoes, "closed");
      QVERIFY(!frmMain::existing());
      QTRY_VERIFY_WITH_TIMEOUT(quiz.isNull(), testsupport::kWaitBound);
      QVERIFY(toc->isVisible());
      VERIFY_IN_FRONT(toc);
      QCOMPARE(toc->txtK->text(), "Emptied");
    }
    QCOMPARE(f.wholeBank(), before);
  }

 private:
  const Road& road_;
};

template <int road>
class OverRoad : public EmptyChapterQuestionOnDesktopTest {
 public:
  OverRoad() : EmptyChapterQuestionOnDesktopTest(road) {}
};
using EmptyChapterQuestionOverResumeOnDesktopTest = OverRoad<0>;
using EmptyChapterQuestionOverElephantOnDesktopTest = OverRoad<1>;
using EmptyChapterQuestionOverIncorrectOnDesktopTest = OverRoad<2>;
using EmptyChapterQuestionOverBankReportOnDesktopTest = OverRoad<3>;
using EmptyChapterQuestionOverResultsOnDesktopTest = OverRoad<4>;

QUORVANE_DESKTOP_TEST(EmptyChapterQuestionOverResumeOnDesktopTest)
QUORVANE_DESKTOP_TEST(EmptyChapterQuestionOverElephantOnDesktopTest)
QUORVANE_DESKTOP_TEST(EmptyChapterQuestionOverIncorrectOnDesktopTest)
QUORVANE_DESKTOP_TEST(EmptyChapterQuestionOverBankReportOnDesktopTest)
QUORVANE_DESKTOP_TEST(EmptyChapterQuestionOverResultsOnDesktopTest)
#include "empty_chapter_question_desktop_tests.moc"
