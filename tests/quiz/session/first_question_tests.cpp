// The first question that a command brings the quiz window to (the chapter
// review and its Print, a printout of the printing centre, Order Questions,
// another chapter from the popup, a level filter) looks exactly as First
// shows it: in "Show Only Correct Answer" only its own correct choice, no
// choice made, no answer letter or verdict, and no picture left open from
// the question shown before.
#include <QAction>
#include <QMap>
#include <QTest>
#include <functional>

#include "CardioFixture.h"
#include "contents/frmContents.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"
#include "support/TestMain.h"

namespace {

using namespace cardiotest;

using Walk = std::function<void(Session&, frmMain*)>;

void review(Session&, frmMain* w) {
  QTest::mouseClick(w->cmdReview1, Qt::LeftButton);
  QVERIFY(frmRead::existing());
  QTest::mouseClick(frmRead::existing()->cmdExit, Qt::LeftButton);
}
void reviewPrint(Session& s, frmMain* w) {
  QTest::mouseClick(w->cmdReview1, Qt::LeftButton);
  frmRead* r = frmRead::existing();
  QVERIFY(r);
  // Back in the quiz window, which the review left on its first question,
  // the user stands on question 3 again before the review's Print.
  standOnThirdQuestion(w);
  if (QTest::currentTestFailed()) return;
  s.env.printing->expectPrint();
  QTest::mouseClick(r->cmdPrint, Qt::LeftButton);
  QVERIFY(s.env.printing->last().finished);
  QTest::mouseClick(r->cmdExit, Qt::LeftButton);
}

// The commands that bring the quiz window to a first question, each run as
// its user runs it, with the question they bring it to and its letter.
struct Row {
  Walk walk;
  QString first;
  QString letter;
};
const QMap<QString, Row>& walks() {
  static const QMap<QString, Row> all = {
      {"review", {review, "Rate first?", "B"}},
      {"review, Print", {reviewPrint, "Rate first?", "B"}},
      {"printout of the printing centre", {[](Session& s, frmMain* w) {
         QTest::mouseClick(w->cmdBuild, Qt::LeftButton);
         frmBuild* centre = frmBuild::existing();
         QVERIFY(centre);
         s.env.printing->expectPrint();
         QTest::mouseClick(centre->PushButton1, Qt::LeftButton);  // question and correct answer
         QVERIFY(s.env.printing->last().finished);
         QTest::mouseClick(centre->cmdExit, Qt::LeftButton);
       }, "Rate first?", "B"}},
      {"Order Questions",
       {[](Session&, frmMain* w) { pick(w, "QuestionsOrderQuestions"); }, "Rate first?", "B"}},
      {"chapter popup", {[](Session&, frmMain* w) {
         w->cmb1->setFocus(Qt::MouseFocusReason);
         for (int at = w->cmb1->listIndex(); at < w->cmb1->findText("Lungs"); ++at)
           QTest::keyClick(w->cmb1, Qt::Key_Down);
       }, "Breaths?", "D"}},
      {"Level 1 Only",
       {[](Session&, frmMain* w) { pick(w, "QuestionsDisplayLevel1QuestionsOnly"); }, "Rate first?", "B"}},
      {"Level 2 Only",
       {[](Session&, frmMain* w) { pick(w, "QuestionsDisplayLevel2QuestionsOnly"); }, "Rhythm?", "A"}},
      {"Both Levels",
       {[](Session&, frmMain* w) { pick(w, "QuestionsResetToDisplayBothLevels"); }, "Rate first?", "B"}},
      {"a question found from the table of contents", {[](Session&, frmMain* w) {
         frmContents::instance()->txtQuestion->setText("Rate first?");
         platform::push(w->cmdFindFast);
       }, "Rate first?", "B"}},
  };
  return all;
}

}  // namespace

class FirstQuestionAfterWalkTests : public QObject {
  Q_OBJECT
 private slots:
  void showsWhatFirstShows_data() {
    QTest::addColumn<QString>("walk");
    for (const QString& walk : walks().keys()) QTest::newRow(qPrintable(walk)) << walk;
  }
  // The command runs on question 3, answered and with its picture open;
  // afterwards the screen shows what First then shows on the same question.
  void showsWhatFirstShows() {
    QFETCH(QString, walk);
    const Row row = walks().value(walk);
    const QString& first = row.first;
    Session s(false);
    frmMain* w = onThirdQuestion(s);
    if (QTest::currentTestFailed()) return;
    row.walk(s, w);
    if (QTest::currentTestFailed()) return;

    QCOMPARE(w->txtQuestion->text(), first);
    // (A button that held the keyboard and goes with the walk leaves the
    // keyboard in the chapter's name, whose frame then stands in the corner;
    // the keyboard goes to First, where clicking it puts it, so that the
    // pictures compare what the question shows.)
    w->cmdFirst->setFocus();
    const Shown after = shown(w);
    const QStringList choicesAfter = visibleChoices(w);
    const bool answerShownAfter = w->txtAnswer->isVisible() || w->txtSA->isVisible();
    const bool pictureAfter = w->Canvas4->isVisible();
    bool chosenAfter = false;
    for (platform::OptionButton* o : {w->optA, w->optB, w->optC, w->optD}) chosenAfter |= o->value();

    QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), first);
    const Shown byFirst = shown(w);
    QCOMPARE(after.choices, byFirst.choices);
    QCOMPARE(after.answerRow, byFirst.answerRow);
    QCOMPARE(after.pictureCorner, byFirst.pictureCorner);
    // What is painted is the question's own correct choice alone, with no
    // choice made, no answer letter or verdict and no picture.
    const QStringList ownChoice{first + " - choice " + row.letter};
    QCOMPARE(visibleChoices(w), ownChoice);
    QCOMPARE(choicesAfter, ownChoice);
    QVERIFY(!answerShownAfter && !pictureAfter && !chosenAfter);
  }

  void picture_data() {
    QTest::addColumn<QString>("walk");
    QTest::addColumn<bool>("firstHasPicture");
    for (bool own : {false, true})
      for (const char* walk : {"review", "review, Print"})
        QTest::addRow("%s, first question %s", walk, own ? "with a picture" : "without one")
            << QString(walk) << own;
  }
  // The picture of question 3, open when the review starts or prints, is
  // gone afterwards; "P" is offered only for a first question with a
  // picture, and shows that question's own.
  void picture() {
    QFETCH(QString, walk);
    QFETCH(bool, firstHasPicture);
    Session s(firstHasPicture);
    frmMain* w = onThirdQuestion(s);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(shown(w).pictureCorner.pixelColor(30, 30), QColor(Qt::red));
    walks().value(walk).walk(s, w);
    if (QTest::currentTestFailed()) return;

    QCOMPARE(w->txtQuestion->text(), QString("Rate first?"));
    const QImage corner = shown(w).pictureCorner;
    QVERIFY(corner.pixelColor(30, 30) != QColor(Qt::red));
    QVERIFY(!w->Canvas4->isVisible());
    QCOMPARE(w->cmdPicture->isVisible(), firstHasPicture);
    QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
    QCOMPARE(shown(w).pictureCorner, corner);
    if (!firstHasPicture) return;
    QTest::mouseClick(w->cmdPicture, Qt::LeftButton);
    QCOMPARE(shown(w).pictureCorner.pixelColor(30, 30), QColor(Qt::blue));
  }
};

QUORVANE_TEST(FirstQuestionAfterWalkTests)
#include "first_question_tests.moc"
