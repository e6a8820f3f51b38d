// In "Show Only Correct Answer" every question shown, whatever command shows
// it, shows its own correct choice as the bank holds it (all four when its
// choice D reads "All the above.", or when it has no letter), and no picture
// of the question shown before stays open; the screen then shows what the
// moves show on the same question.
#include <QMap>
#include <QTest>
#include <functional>

#include "CardioFixture.h"
#include "contents/frmContents.h"
#include "data/Database.h"
#include "printing/frmBuild.h"
#include "support/TestMain.h"
#include "support/Waits.h"

namespace {

using namespace cardiotest;

const QString kSure = "Are you sure you would like to resume the last saved test? ";

std::shared_ptr<app::Connection> bankOf(Session& s) { return app::Connection::open(s.env.bankPath()); }

// The question's correct choice as the bank holds it, by its text; all four
// for the letter D whose choice reads "All the above.", and where no letter
// names a choice (none is another question's).
QStringList ownChoices(Session& s, const QString& question) {
  const app::RecordSet q = bankOf(s)->select("select * from Questions where Question = ?", {question});
  const QString letter = q.field("Answer").toUpper();
  if (QStringList{"A", "B", "C"}.contains(letter) || (letter == "D" && q.field("D") != "All the above."))
    return {q.field(letter)};
  return {q.field("A"), q.field("B"), q.field("C"), q.field("D")};
}

// The four choice areas as the screen shows them.
QImage choicesOnScreen(frmMain* w) {
  QRect areas;
  for (QWidget* c : std::initializer_list<QWidget*>{w->txtA, w->txtB, w->txtC, w->txtD})
    areas |= QRect(c->mapTo(w->content(), QPoint()), c->size());
  return testsupport::shownOnScreen(w->content()).copy(areas);
}

// The same question reached by the moves: First, then Next until it shows.
void reachByMoves(frmMain* w, const QString& question) {
  QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
  for (int i = 0; i < w->rs.recordCount() && w->txtQuestion->text() != question; ++i)
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  QVERIFY(testsupport::deferredStepsRun());  // Next's clearing of the choice is over
  QCOMPARE(w->txtQuestion->text(), question);
}

void type(QWidget* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClicks(field, text);
}

using Step = std::function<void(Session&, frmMain*)>;

// A command run on question 3, with what it must show ("" for a random
// question of "Lungs"), and what is done first from question 1.
struct Command {
  Step run;
  QString question;
  Step before;
};

const QMap<QString, Command>& commands() {
  static const QMap<QString, Command> all = {
      {"Create Random Test - Multiple Chapters, Create", {[](Session&, frmMain* w) {
         pick(w, "RandomMultiple");
         for (int row = 0; row < w->List11->listCount(); ++row)
           if (w->List11->list(row) == "Lungs") w->List11->setListIndex(row);
         w->List11_DoubleClick();
         QCOMPARE(w->List12->listCount(), 1);
         type(w->txtNum, "1");
         QTest::keyClick(w->txtNum, Qt::Key_Return);
       }, ""}},
      {"Renumber Question Numbers",
       {[](Session&, frmMain* w) { pick(w, "RenumberQuestions"); }, "Rate first?"}},
      {"Delete", {[](Session& s, frmMain* w) {
         pick(w, "QuestionsUnlockQuestions");
         s.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
         QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
       }, "Pulse?"}},
      {"Update of the answer letter", {[](Session&, frmMain* w) {
         pick(w, "QuestionsUnlockQuestions");
         type(w->txtAnswer, "");
         QTest::keyClick(w->txtAnswer, Qt::Key_Backspace);
         QTest::keyClicks(w->txtAnswer, "d");
         QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
       }, "Pressure?"}},
      {"Save of a new question", {[](Session&, frmMain* w) {
         pick(w, "QuestionsUnlockQuestions");
         QTest::mouseClick(w->cmdNew, Qt::LeftButton);
         type(w->txtQuestion, "Fresh?");
         for (auto [area, letter] : {std::pair{w->txtA, "a"}, {w->txtB, "b"}, {w->txtC, "c"}, {w->txtD, "d"}})
           type(area, QString("fresh ") + letter);
         type(w->txtAnswer, "a");
         QTest::mouseClick(w->cmdSave, Qt::LeftButton);
       }, "Fresh?"}},
      {"Last", {[](Session&, frmMain* w) { QTest::mouseClick(w->cmdLast, Qt::LeftButton); }, "Murmur?"}},
      {"printout of the printing centre", {[](Session& s, frmMain* w) {
         QTest::mouseClick(w->cmdBuild, Qt::LeftButton);
         frmBuild* centre = frmBuild::existing();
         QVERIFY(centre);
         s.env.printing->expectPrint();
         QTest::mouseClick(centre->PushButton1, Qt::LeftButton);
         QTest::mouseClick(centre->cmdExit, Qt::LeftButton);
       }, "Rate first?"}},
      {"Level 2 Only",
       {[](Session&, frmMain* w) { pick(w, "QuestionsDisplayLevel2QuestionsOnly"); }, "Rhythm?"}},
      {"Search", {[](Session&, frmMain* w) {
         QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
         QTest::keyClicks(w->txtInput, "pulse");
         QTest::keyClick(w->txtInput, Qt::Key_Return);
         QVERIFY(testsupport::deferredStepsRun());  // the search's last First
       }, "Pulse?"}},
      // Question 2 was answered wrongly first.
      {"Incorrectly Answered - This Chapter",
       {[](Session&, frmMain* w) { pick(w, "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"); },
        "Rhythm?", [](Session&, frmMain* w) {
          QTest::mouseClick(w->cmdNext, Qt::LeftButton);
          clickLetter(w, 'B');
        }}},
      // The session was saved on question 2: it comes back there, past its
      // first question.
      {"saved session, Load", {[](Session& s, frmMain* w) {
         QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
         QCOMPARE(w->List2->listCount(), 1);
         w->List2->setListIndex(0);
         s.env.dialogs->expectYesNo(true);
         QTest::mouseClick(w->cmdLoad, Qt::LeftButton);
       }, "Rhythm?", [](Session& s, frmMain* w) {
          QTest::mouseClick(w->cmdNext, Qt::LeftButton);
          s.env.dialogs->expectMessage("Cloning Operation Completed");
          platform::push(w->cmdClone);
        }}},
      // The last test was left on question 4 of Cardio.
      {"table of contents, Resume Test", {[](Session& s, frmMain*) {
         QVERIFY(bankOf(s)->execute("UPDATE Settings1 SET Chapter = 'Cardio', Total = '4'"));
         frmContents* toc = frmContents::instance();
         toc->GetScore();
         s.env.dialogs->expectYesNo(true, kSure);
         QTest::mouseClick(toc->cmdReLoad, Qt::LeftButton);
       }, "Pulse?"}},
      {"table of contents, Load Chapter", {[](Session&, frmMain*) {
         frmContents* toc = frmContents::instance();
         toc->txtK->setText("Lungs");
         toc->txtChapter->setText("Lungs");
         QTest::mouseClick(toc->cmdLoadChapter, Qt::LeftButton);
       }, "Breaths?"}},
      {"table of contents, a question found", {[](Session&, frmMain* w) {
         frmContents::instance()->txtQuestion->setText("Output?");
         platform::push(w->cmdFindFast);
       }, "Output?"}},
  };
  return all;
}

}  // namespace

class ShownAnswerTests : public QObject {
  Q_OBJECT
 private slots:
  void ownCorrectChoice_data() {
    QTest::addColumn<QString>("command");
    for (const QString& command : commands().keys()) QTest::newRow(qPrintable(command)) << command;
  }
  // Question 3 (answer C) shown, answered and its picture open; the command
  // shows another question, or question 3 with another letter.
  void ownCorrectChoice() {
    QFETCH(QString, command);
    const Command c = commands().value(command);
    Session s;
    frmMain* w = s.open("Cardio");
    pick(w, "OptionShowCorrect");
    if (c.before) {
      c.before(s, w);
      QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
    }
    standOnThirdQuestion(w);
    if (QTest::currentTestFailed()) return;
    c.run(s, w);
    if (QTest::currentTestFailed()) return;
    QVERIFY(s.env.dialogs->allAnswersUsed());

    const QString question = w->txtQuestion->text();
    if (c.question.isEmpty())
      QCOMPARE(w->txtChapter->text(), QString("Lungs"));
    else
      QCOMPARE(question, c.question);
    QCOMPARE(visibleChoices(w), ownChoices(s, question));
    if (question != "Pressure?") {
      QVERIFY(!w->Canvas4->isVisible());
      QVERIFY(shown(w).pictureCorner.pixelColor(30, 30) != QColor(Qt::red));
    }
    const QImage choices = choicesOnScreen(w);
    reachByMoves(w, question);
    QCOMPARE(visibleChoices(w), ownChoices(s, question));
    QCOMPARE(choicesOnScreen(w), choices);
  }

  // New shows a question of its own: its four choices empty to be typed,
  // and no picture of the question shown before.
  void aNewQuestionShowsNoPictureOfTheOneBefore() {
    Session s;
    frmMain* w = s.open("Cardio");
    pick(w, "OptionShowCorrect");
    standOnThirdQuestion(w);
    QVERIFY(w->Canvas4->isVisible());
    pick(w, "QuestionsUnlockQuestions");
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QCOMPARE(w->lblState->text(), QString("New"));
    QCOMPARE(visibleChoices(w), QStringList({"", "", "", ""}));
    QVERIFY(!w->Canvas4->isVisible());
    QVERIFY(shown(w).pictureCorner.pixelColor(30, 30) != QColor(Qt::red));
  }
};

QUORVANE_TEST(ShownAnswerTests)
#include "shown_answer_tests.moc"
