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

#include "contents/frmContents.h"
#include "platform/MenuBar.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"
#include "support/QuizLaunch.h"
#include "support/Screen.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

namespace {

// Chapter "Cardio": the question shown before the command (question 3, "C",
// with a picture) has another correct letter than the first question of
// every set the commands bring (question 1 "B", the first of level 2 "A",
// the first of "Lungs" "D").
app::BankContent bank(bool firstHasPicture) {
  const auto q = [](const QString& chapter, const QString& text, const QString& answer,
                    const QString& level) { return testsupport::question(chapter, text, answer, level); };
  app::BankContent b;
  b.chapters = {"Cardio", "Lungs"};
  b.questions = {
      q("Cardio", "Rate first?", "B", "1"),  q("Cardio", "Rhythm?", "A", "2"),
      q("Cardio", "Pressure?", "C", "1"),    q("Cardio", "Pulse?", "D", "2"),
      q("Lungs", "Breaths?", "D", "1"),      q("Lungs", "Sounds?", "B", "1"),
  };
  b.questions[2].picture = "pressure.png";
  if (firstHasPicture) b.questions[0].picture = "rate.png";
  return b;
}

// The bank with a red picture for question 3 and a blue one for question 1.
struct Session {
  testsupport::TestEnv env;

  explicit Session(bool firstHasPicture) {
    env.makeBank(bank(firstHasPicture));
    savePicture("pressure.png", Qt::red);
    savePicture("rate.png", Qt::blue);
  }
  ~Session() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void savePicture(const QString& name, Qt::GlobalColor colour) {
    QImage image(220, 140, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(env.writeFile(env.appFolder() + "/Pictures/" + name), "PNG"));
  }
  // The quiz window on the chapter, launched as "Load Chapter" launches it.
  frmMain* open(const QString& chapter) { return testsupport::openQuizOn(chapter); }
};

void pick(frmMain* w, const char* item) {
  QAction* action = w->menuBarModel()->item(item);
  QVERIFY2(action, item);
  action->trigger();
}

// What First decides, as the screen shows it: the question with its four
// choices and their option buttons, the row of the answer letter, the
// verdict and the "P", "V" and "T" buttons, and the corner where a picture
// opens.
struct Shown {
  QImage choices, answerRow, pictureCorner;
};
Shown shown(frmMain* w) {
  const QImage all = testsupport::shownOnScreen(w->content());
  const auto inContent = [&](QWidget* c) { return QRect(c->mapTo(w->content(), QPoint()), c->size()); };
  QRect row = inContent(w->txtAnswer);
  for (QWidget* c : std::initializer_list<QWidget*>{w->txtSA, w->cmdPicture, w->cmdVideo, w->cmdTeach2})
    row |= inContent(c);
  return {all.copy(inContent(w->Canvas1)), all.copy(row), all.copy(QRect(0, 0, 260, 180))};
}

// The choices a user sees, by their text.
QStringList visibleChoices(frmMain* w) {
  QStringList out;
  for (platform::SpellTextArea* c : {w->txtA, w->txtB, w->txtC, w->txtD})
    if (c->isVisible()) out << c->text();
  return out;
}

void clickLetter(frmMain* w, QChar letter) {
  platform::Label* letters[] = {w->lblA, w->lblB1, w->lblC, w->lblD};
  QTest::mouseClick(letters[letter.unicode() - 'A'], Qt::LeftButton);
}

// From the first question to question 3, as the user leaves it: answered,
// and its picture open.
void standOnThirdQuestion(frmMain* w) {
  for (int i = 0; i < 2; ++i) QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  QTest::qWait(20);  // Next's clearing of the choice is over
  QCOMPARE(w->txtQuestion->text(), QString("Pressure?"));
  QCOMPARE(visibleChoices(w), QStringList{"Pressure? - choice C"});
  clickLetter(w, 'C');
  QVERIFY(w->optC->value());
  QTest::mouseClick(w->cmdPicture, Qt::LeftButton);
  QVERIFY(w->Canvas4->isVisible());
}

// The quiz window on "Cardio" in "Show Only Correct Answer", standing so on
// question 3.
frmMain* onThirdQuestion(Session& s) {
  frmMain* w = s.open("Cardio");
  pick(w, "OptionShowCorrect");
  standOnThirdQuestion(w);
  return w;
}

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
