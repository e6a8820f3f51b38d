// The whole road of a study session, driven as a user drives it: the splash
// window, "Launch Program", a chapter chosen in the table of contents, "Load
// Chapter", three questions answered by clicking choices (one wrongly) with
// "Next" between them, "Exit" - and then what the table of contents shows and
// what the database holds.
#include <QCoreApplication>
#include <QTest>

#include "contents/frmContents.h"
#include "data/Database.h"
#include "quiz/layout/frmMain.h"
#include "start/frmSplash.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using testsupport::TestEnv;

namespace {
// Lets the deferred single shots (clearing the choices after "Next") fire.
void settle() { QVERIFY(testsupport::deferredStepsRun()); }

// Finds the first row whose text equals the given text and clicks the centre of that item's
// rectangle on the list's viewport, as a user's click lands there; when no row matches, the test
// fails with the missing text.
void clickRow(platform::ListBox* list, const QString& text) {
  for (int row = 0; row < list->listCount(); ++row) {
    if (list->list(row) != text) continue;
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    return;
  }
  QFAIL(qPrintable("no row " + text));
}

// The texts of all the list's rows, top to bottom; an empty list when it has no rows.
QStringList listRows(const platform::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->listCount(); ++i) out << list->list(i);
  return out;
}
}  // namespace

class RoadTest : public QObject {
  Q_OBJECT
 private slots:
  // Before the splash is reached, a one-word dictionary file and a splash file are written into
  // the program's folder, and a small bank is made.
  void fromTheSplashThroughAChapterAndBack() {
    TestEnv env;
    env.writeFile(env.appFolder() + "/base dictionary/MagicSpeller SCOWL-6 base dict", "1\nword\n");
    env.writeFile(env.appFolder() + "/splash1.aif", "FORM");
    QVERIFY(!env.makeBank(TestEnv::smallBank()).isEmpty());

    frmSplash* splash = frmSplash::instance();
    QTest::mouseClick(splash->cmdLaunch, Qt::LeftButton);
    frmContents* toc = frmContents::existing();
    QVERIFY(toc && toc->isVisible());
    QVERIFY(toc->staScores2->text().startsWith("\r"));  // no session yet: no chapter
    QCOMPARE(listRows(toc->List2), QStringList());

    // Clicking the chapter's row fills both chapter boxes, which "Load Chapter" then opens.
    clickRow(toc->List1, "Airway");
    QCOMPARE(toc->txtChapter->text(), "Airway");
    QCOMPARE(toc->txtK->text(), "Airway");
    QTest::mouseClick(toc->cmdLoadChapter, Qt::LeftButton);

    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz && quiz->isVisible());
    QVERIFY(toc->isHidden());
    QCOMPARE(quiz->txtOption->text(), "Bypass Answer Button");  // answering, then "Next"

    // The Airway answers are A, B, C, D; the second is answered wrongly.
    const struct {
      const char* question;
      // A pointer to one of frmMain's option buttons, reached through quiz->*choice, so each row
      // names the choice to click.
      platform::OptionButton* frmMain::*choice;
      const char* verdict;
    } answers[] = {
        {"Which airway fits an unconscious patient?", &frmMain::optA, "Correct"},
        {"How is a nasal airway measured?", &frmMain::optC, "Incorrect"},
        {"When is suction used?", &frmMain::optC, "Correct"},
    };
    // For each answer: the expected question is shown, its choice is clicked and set, the verdict
    // appears, and "Next" moves on; settle lets the deferred clearing run before the next question
    // is checked.
    for (const auto& a : answers) {
      QCOMPARE(quiz->txtQuestion->text(), a.question);
      QTest::mouseClick(quiz->*a.choice, Qt::LeftButton);
      QVERIFY((quiz->*a.choice)->value());
      QCOMPARE(quiz->txtSA->text(), a.verdict);
      QTest::mouseClick(quiz->cmdNext, Qt::LeftButton);
      settle();
    }
    QCOMPARE(quiz->txtQuestion->text(), "What does a bag-valve mask deliver?");
    // Two right and one wrong of three answered gives a score of 67, as 2/3 is about 66.7.
    QCOMPARE((QStringList{quiz->txtCorrect->text(), quiz->txtIncorrect->text(),
                          quiz->txtCount1->text(), quiz->txtScore->text()}),
             (QStringList{"2", "1", "3", "67"}));

    // "Exit" closes the quiz window only after the deferred steps run, and then the table of
    // contents shows again.
    QTest::mouseClick(quiz->cmdExit, Qt::LeftButton);
    settle();
    QVERIFY(!frmMain::existing());
    QVERIFY(toc->isVisible());

    // What the table of contents shows now.
    QCOMPARE(toc->txtChapter->text(), "Airway");
    // Of the chapter's 4 questions, 3 were answered and 1 was left; the lines of the summary are
    // parted by '\r'.
    QCOMPARE(toc->staCount->text(),
             "Airway has 4 questions.\r\r"
             "1  Incorrectly Answered Questions.\r2  Correctly Answered Questions.\r" +
                 QString(36, '-') + "\r3  Total Questions Answered.\r\r1 Unanswered Questions.\r\r"
                 "67%  From All Questions Answered\r\r"
                 "There are 12 Questions in  Quorvane Version 1.0\r\r");
    // The panel's lines, parted by '\r': the chapter, the test clock's date, then correct,
    // incorrect, percent and count at positions 4 to 7.
    const QStringList panel = toc->staScores2->text().split('\r');
    QCOMPARE(panel.value(0), "Airway");
    QCOMPARE(panel.value(1), env.clock->longDate());
    QCOMPARE((QStringList{panel.value(4), panel.value(5), panel.value(6), panel.value(7)}),
             (QStringList{"2", "1", "67%", "3"}));
    // The wrongly answered question is listed, followed by an empty row.
    QCOMPARE(listRows(toc->List2), (QStringList{"How is a nasal airway measured?", ""}));
    QCOMPARE(toc->txtLastScore->text(), "67");

    // What the database holds.
    auto db = app::Connection::open(env.bankPath());
    QVERIFY(db);
    // The session's chapter, counts, score and date are read from the first record of Settings1.
    app::RecordSet s = db->select("select * from Settings1");
    s.moveFirst();
    QStringList session;
    for (const char* c : {"Chapter", "Correct", "Incorrect", "Score", "Count"}) session << s.field(c);
    QCOMPARE(session, (QStringList{"Airway", "2", "1", "67", "3"}));
    QCOMPARE(s.field("Date1"), env.clock->longDate());

    // Only the studied chapter has its Line set to the score; the rows are ordered by chapter
    // name.
    app::RecordSet best = db->select("select Chapter, Line from Chapters order by Chapter");
    QStringList lines;
    for (best.moveFirst(); !best.eof(); best.moveNext())
      lines << best.field("Chapter") + "=" + best.field("Line");
    QCOMPARE(lines, (QStringList{"Airway=67", "Anatomy=", "Pat's Notes="}));

    app::RecordSet q = db->select("select * from Questions where Chapter = 'Airway'");
    QStringList flags;
    for (q.moveFirst(); !q.eof(); q.moveNext())
      flags << QStringList{q.field("X"), q.field("Elephant"), q.field("E"), q.field("Snoop"),
                           q.field("Remember")}.join(',');
    // Snoop holds the choice that was clicked and Remember is X for each answered question; the
    // wrong answer also sets X, Elephant and E, and the unanswered question keeps only R.
    QCOMPARE(flags, (QStringList{",,,A,X", "X,X,X,C,X", ",,,C,X", ",,,,R"}));
    // No question of another chapter was marked or had its Remember changed.
    app::RecordSet others =
        db->select("select * from Questions where Chapter <> 'Airway' and (X <> '' or Snoop <> '' "
                   "or Remember <> 'R')");
    QCOMPARE(others.recordCount(), 0);
    QCOMPARE(db->select("select * from Mark where XX <> ''").recordCount(), 0);
  }
};

QUORVANE_TEST(RoadTest)
#include "road_tests.moc"
