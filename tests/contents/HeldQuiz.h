#pragma once
// The quiz window over the table of contents holding a change not yet
// stored, and the commands held for it, as the tests of launching and of the
// front on a desktop bring them about.
#include <QSessionManager>

#include "ContentsFixture.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"
#include "support/Waits.h"

namespace contentstest {

inline const QString kUpdateFirst = "Please press Update to store the change to this question first.";

// The quiz window brought up as the user brings it up with the table of
// contents still in view: the incorrectly answered questions of the chapter
// chosen in the list (row 0, "Airway", whose second question is one).
inline frmMain* quizOverTheContents(Fixture& f, frmContents* w) {
  f.flag("Airway q2", "X", "X");
  w->show();
  clickRow(w->List1, 0);
  QTest::mouseClick(w->cmdMistakes, Qt::LeftButton);
  frmMain* quiz = frmMain::existing();
  if (quiz) (void)QTest::qWaitForWindowExposed(quiz, testsupport::kWaitBound);
  return quiz;
}

// The shown question unlocked and typed into, as its user changes it: the
// change waits for Update. The text then shown.
inline QString typeIntoTheQuestion(frmMain* quiz) {
  MenuBar2()->item("QuestionsUnlockQuestions")->trigger();
  quiz->txtQuestion->setFocus(Qt::MouseFocusReason);
  quiz->txtQuestion->moveCursor(QTextCursor::End);
  QTest::keyClicks(quiz->txtQuestion, " more");
  return quiz->txtQuestion->text();
}

// The desktop session ending as the platform's session manager ends it: the
// application's own session manager asks, through the application's
// commitDataRequest, for the program's data to be made safe.
inline void endTheDesktopSession() {
  auto* manager = qApp->findChild<QSessionManager*>();
  QVERIFY2(manager, "the application has no session manager");
  emit qApp->commitDataRequest(*manager);
}

// Gives a command that is held for the quiz window's change: of the table of
// contents ("File > Quit", "Ctrl+Q", "Exit", "Load Chapter"), of the
// session's end ("the desktop session's end"), or of the quiz window itself
// ("quiz: Order Questions").
inline void runHeldCommand(Fixture& f, const QString& command) {
  frmContents* toc = frmContents::existing();
  if (command == "File > Quit") MenuBar1::instance()->item("FileQuit")->trigger();
  if (command == "Ctrl+Q") QTest::keyClick(toc->List1, Qt::Key_Q, Qt::ControlModifier);
  if (command == "Exit") QTest::mouseClick(toc->cmdExit, Qt::LeftButton);
  if (command == "Load Chapter") {
    clickRow(toc->List1, 1);
    QTest::mouseClick(toc->cmdLoadChapter, Qt::LeftButton);
  }
  if (command == "the desktop session's end") {
    f.env.application->session.allowsInteraction = true;
    endTheDesktopSession();
    QVERIFY(f.env.application->session.cancelled);
  }
  if (command == "quiz: Order Questions") MenuBar2()->item("QuestionsOrderQuestions")->trigger();
}

}  // namespace contentstest
