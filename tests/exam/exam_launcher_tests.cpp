// The exam launcher: its categories and their stored best scores with the
// two averages, the recount at every choice, the launch by button and by
// double-click (with the category's own best score handed on, so a lower run
// never replaces it), Read and Exit; and a picture of the window.
#include <QCoreApplication>
#include <QPointer>

#include "TestPaths.h"
#include "ExamFixture.h"
#include "platform/Pictures.h"
#include "exam/frmNR.h"
#include "quiz/layout/frmMain.h"
#include "support/BankFaults.h"
#include "support/TabLeaves.h"
#include "support/Waits.h"

using namespace examtest;

namespace {
// The six score fields in category order, then the average and the total.
QStringList shownScores(const frmNR* w) {
  QStringList out;
  for (auto* f : {w->txt1, w->txt2, w->txt3, w->txt4, w->txt5, w->txtScore1, w->txtScore, w->txtTotal})
    out << f->text();
  return out;
}

void settle() { QVERIFY(testsupport::deferredStepsRun()); }
}  // namespace

class ExamLauncherTest : public QObject {
  Q_OBJECT
 private slots:
  // Tab and Shift+Tab leave the reading text once it has the keyboard.
  void tabLeavesTheReadingText() {
    Fixture f;
    testsupport::verifyTabLeaves(frmNR::instance()->txtRead);
  }

  void opensWithTheCategoriesAndNoChoice() {
    Fixture f;
    frmNR* w = frmNR::instance();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), "National Registry Simulated Exam");
    QCOMPARE(w->contentSize(), QSize(996, 365));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->backdrop().toImage().pixelColor(0, 0), pictureColour("back1"));
    QCOMPARE(rows(w->List1), kCategories);
    QCOMPARE(w->List1->listIndex(), -1);
    QCOMPARE(w->txtChapter->text(), "");
    // The labels are the lookup keys, the same texts as the rows.
    QStringList labels;
    for (auto* l : {w->txtAir, w->txtHeart, w->txtTra, w->txtMed, w->txtEMS, w->txtAll}) labels << l->text();
    QCOMPARE(labels, kCategories);
    for (auto* field : {w->txt1, w->txtScore, w->txtTotal, w->txtChapter}) QVERIFY(field->isReadOnly());
    QCOMPARE(w->txt1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QStringList paragraphs = w->txtRead->text().split("\r\r");
    QCOMPARE(paragraphs.size(), 5);
    QVERIFY(paragraphs[1].contains("2106 questions"));
    QVERIFY(w->txtRead->isReadOnly());
    // The separating lines are three pixels of white.
    for (auto* line : {w->Line1, w->Line2}) {
      QCOMPARE(line->size(), QSize(224, 3));
      const QImage drawn = line->grab().toImage();
      for (int y = 0; y < 3; ++y) QCOMPARE(drawn.pixelColor(112, y), QColor(Qt::white));
    }
  }

  // Stored best scores (in category order; "-" for a category whose chapter
  // does not exist) and what the window shows: the six fields, the average
  // of the five single categories and the total.
  void recountShowsScoresAndAverages_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no scores") << QStringList{"", "", "", "", "", ""}
                               << QStringList{"", "", "", "", "", "", "0", "0"};
    QTest::newRow("five, no whole test") << QStringList{"80", "90", "70", "60", "100", ""}
                                         << QStringList{"80", "90", "70", "60", "100", "", "80", "80"};
    QTest::newRow("all six") << QStringList{"80", "90", "70", "60", "100", "90"}
                             << QStringList{"80", "90", "70", "60", "100", "90", "80", "85"};
    QTest::newRow("two of five") << QStringList{"100", "", "100", "", "", ""}
                                 << QStringList{"100", "", "100", "", "", "", "40", "40"};
    QTest::newRow("whole test stored as 0") << QStringList{"80", "90", "70", "60", "100", "0"}
                                            << QStringList{"80", "90", "70", "60", "100", "0", "80", "40"};
    QTest::newRow("only the whole test") << QStringList{"", "", "", "", "", "90"}
                                         << QStringList{"", "", "", "", "", "90", "0", "45"};
    QTest::newRow("halves round up") << QStringList{"83", "", "", "", "", "90"}
                                     << QStringList{"83", "", "", "", "", "90", "17", "54"};
    QTest::newRow("missing chapters") << QStringList{"-", "75", "-", "-", "-", "-"}
                                      << QStringList{"", "75", "", "", "", "", "15", "15"};
  }
  void recountShowsScoresAndAverages() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QStringList chapters{"Airway"};
    for (int i = 0; i < 6; ++i)
      if (stored[i] != "-") chapters << kCategories[i];
    Fixture f(chapters);
    for (int i = 0; i < 6; ++i)
      if (stored[i] != "-") f.setLine(kCategories[i], stored[i]);
    QCOMPARE(shownScores(frmNR::instance()), shown);
  }

  // A chapter named in other letters supplies the category's score, and
  // the first of two such chapters wins.
  void categoryNamesMatchWithoutRegardToCase() {
    Fixture f({"nr - trauma", "NR - TRAUMA"});
    f.setLine("nr - trauma", "65");
    f.setLine("NR - TRAUMA", "99");
    QCOMPARE(shownScores(frmNR::instance()), (QStringList{"", "", "65", "", "", "", "13", "13"}));
  }

  // Every change of the choice fills txtChapter and recounts on the
  // launcher's own connection, seeing scores stored since; clearing the choice empties it and recounts too.
  void choosingRecounts() {
    Fixture f;
    frmNR* w = frmNR::instance();
    QCOMPARE(w->txt3->text(), "");
    f.setLine("NR - Trauma", "70");
    const auto first = w->QV2D;
    w->List1->setListIndex(2);
    QCOMPARE(w->txtChapter->text(), "NR - Trauma");
    QCOMPARE(w->txt3->text(), "70");
    QCOMPARE(w->txtScore->text(), "14");
    QCOMPARE(w->QV2D, first);
    f.setLine("NR - All Categories", "50");
    w->List1->setListIndex(-1);
    QCOMPARE(w->txtChapter->text(), "");
    QCOMPARE(w->txtScore1->text(), "50");
    QCOMPARE(w->txtTotal->text(), "32");
  }

  // "Launch Chapter" and a double-click both launch the chosen category:
  // the table of contents' key, the quiz window on that category, the
  // launcher closed. With nothing chosen both say so and change nothing.
  void launch_data() {
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("button") << true << true;
    QTest::newRow("double-click") << false << true;
    QTest::newRow("button, nothing chosen") << true << false;
    QTest::newRow("double-click, nothing chosen") << false << false;
  }
  void launch() {
    QFETCH(bool, byButton);
    QFETCH(bool, chosen);
    Fixture f;
    frmContents* toc = frmContents::instance();
    toc->show();
    const QString keyBefore = toc->txtK->text();
    QPointer<frmNR> w = frmNR::instance();
    w->show();
    if (!chosen) f.env.dialogs->expectMessage("Please Select A Chapter");
    if (byButton) {
      if (chosen) w->List1->setListIndex(2);
      QTest::mouseClick(w->cmdLaunch, Qt::LeftButton);
    } else if (chosen) {
      // The first click of the double-click chooses the row.
      const QRect row = w->List1->visualItemRect(w->List1->topLevelItem(2));
      QTest::mouseDClick(w->List1->viewport(), Qt::LeftButton, {}, row.center());
    } else {
      w->List1->hooks.doubleClick();
    }
    settle();
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QVERIFY(toc->isVisible());
    if (!chosen) {
      QVERIFY(w && w->isVisible());
      QCOMPARE(toc->txtK->text(), keyBefore);
      QVERIFY(!frmMain::existing());
      return;
    }
    QVERIFY(!w);
    QCOMPARE(toc->txtK->text(), "NR - Trauma");
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->txtK->text(), "NR - Trauma");
    QCOMPARE(quiz->txtQuestion->text(), "NR - Trauma q1");
    QCOMPARE(quiz->rs.recordCount(), 2);
  }

  // The quiz window takes the category's own best score as the one to beat,
  // not what the table of contents showed for its chapter; leaving it keeps
  // the better of the two.
  void launchHandsOnTheCategoryBest_data() {
    QTest::addColumn<bool>("rightAnswer");
    QTest::addColumn<QString>("best");
    QTest::newRow("lower run") << false << "90";
    QTest::newRow("higher run") << true << "100";
  }
  void launchHandsOnTheCategoryBest() {
    QFETCH(bool, rightAnswer);
    QFETCH(QString, best);
    Fixture f;
    f.setLine("Airway", "20");
    f.setLine("NR - Trauma", "90");
    frmContents* toc = frmContents::instance();
    toc->show();
    toc->List1->setListIndex(0);
    QCOMPARE(toc->txtLastScore->text(), "20");

    frmNR* w = frmNR::instance();
    w->List1->setListIndex(2);
    platform::push(w->cmdLaunch);
    settle();
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    QCOMPARE(quiz->txtLastScore->text(), "90");
    (rightAnswer ? quiz->optB : quiz->optA)->setValue(true);
    QCOMPARE(quiz->txtScore->text(), rightAnswer ? "100" : "0");
    platform::push(quiz->cmdExit);
    settle();
    QVERIFY(!frmMain::existing());
    QCOMPARE(f.line("NR - Trauma"), best);
    QCOMPARE(f.line("Airway"), "20");
  }

  // Launching while the quiz window is open brings it forward with the set it
  // holds; its opening does not run again.
  void launchShowsAnOpenQuizWindowAsItIs() {
    Fixture f;
    frmContents* toc = frmContents::instance();
    toc->txtK->setText("Airway");
    frmMain* quiz = frmMain::instance();
    quiz->hide();
    QCOMPARE(quiz->txtK->text(), "Airway");
    frmNR* w = frmNR::instance();
    w->List1->setListIndex(1);
    platform::push(w->cmdLaunch);
    settle();
    QCOMPARE(frmMain::existing(), quiz);
    QVERIFY(quiz->isVisible());
    QCOMPARE(quiz->txtK->text(), "Airway");
    QCOMPARE(toc->txtK->text(), "NR - Cardiology And Resuscitation");
  }

  // Scores that cannot be read are said to be unreadable, once per recount,
  // and no stale score, average or total stands in for them; Launch then
  // launches nothing, since the run would have no best score to beat. The
  // bank breaks under the open launcher (a bank without its chapters ends
  // the program as it opens) or is broken when it opens (a page damaged
  // under an open connection may still be served from its cache).
  void unreadableScoresAreSaidOnce_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("atOpening");
    QTest::newRow("locked") << "locked" << false;
    QTest::newRow("locked at opening") << "locked" << true;
    QTest::newRow("corrupt page at opening") << "corrupt" << true;
    QTest::newRow("missing table") << "missing" << false;
  }
  void unreadableScoresAreSaidOnce() {
    QFETCH(QString, fault);
    QFETCH(bool, atOpening);
    Fixture f;
    for (int i = 0; i < 6; ++i) f.setLine(kCategories[i], "80");
    frmContents* toc = frmContents::instance();
    const QString keyBefore = toc->txtK->text();
    QPointer<frmNR> w;
    if (!atOpening) {
      w = frmNR::instance();
      QCOMPARE(shownScores(w), (QStringList{"80", "80", "80", "80", "80", "80", "80", "80"}));
    }
    std::unique_ptr<testsupport::BankLocker> locker;
    if (fault == "locked") {
      locker = std::make_unique<testsupport::BankLocker>(f.env.bankPath());
      QVERIFY(locker->locked());
    }
    if (fault == "corrupt") QVERIFY(testsupport::corruptTable(f.env.bankPath(), "Chapters"));
    if (fault == "missing") QVERIFY(testsupport::dropTable(f.env.bankPath(), "Chapters"));
    QString said = "The exam scores could not be read from the database.";
    if (fault == "locked") said += " The question database is in use by another program; try again in a moment.";

    f.env.dialogs->expectMessage(said);
    if (atOpening)
      w = frmNR::instance();
    else
      w->List1->setListIndex(2);
    if (atOpening) {
      f.env.dialogs->expectMessage(said);
      w->List1->setListIndex(2);
    }
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QCOMPARE(w->txtChapter->text(), "NR - Trauma");
    QCOMPARE(shownScores(w), QStringList(8, QString()));

    f.env.dialogs->expectMessage(said);
    platform::push(w->cmdLaunch);
    settle();
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QCOMPARE(f.env.dialogs->messages().size(), atOpening ? 3 : 2);
    QVERIFY(w && w->isVisible());
    QCOMPARE(toc->txtK->text(), keyBefore);
    QVERIFY(!frmMain::existing());
    QVERIFY(!f.env.application->quitRequested());

    // Once the other program lets go, the next choice shows the scores.
    if (!locker) return;
    locker->release();
    w->List1->setListIndex(1);
    QCOMPARE(shownScores(w), (QStringList{"80", "80", "80", "80", "80", "80", "80", "80"}));
  }

  // Read speaks the whole about text, queued behind speech under way.
  void readSpeaksWithoutInterrupting() {
    Fixture f;
    frmNR* w = frmNR::instance();
    platform::push(w->cmdRead);
    platform::push(w->cmdRead);
    QCOMPARE(f.env.speech->said.size(), 2);
    for (const auto& said : f.env.speech->said) {
      QCOMPARE(said.text, w->txtRead->text());
      QVERIFY(!said.interrupt);
    }
    QVERIFY(f.env.speech->said[0].text.startsWith("Many EMT candidates"));
  }

  // Exit shows the table of contents and closes the launcher; the next
  // opening starts with nothing chosen.
  void exitShowsTheContents() {
    Fixture f;
    frmContents* toc = frmContents::instance();
    toc->hide();
    QPointer<frmNR> w = frmNR::instance();
    w->List1->setListIndex(3);
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    settle();
    QVERIFY(!w);
    QVERIFY(toc->isVisible());
    frmNR* again = frmNR::instance();
    QCOMPARE(again->List1->listIndex(), -1);
    QCOMPARE(again->txtChapter->text(), "");
  }

  // Renders the window with the application's own pictures to
  // build/frmNR.png so it can be looked at.
  void renderToPicture() {
    Fixture f;
    f.env.useRuntimeFolder();
    app::forgetPictures();
    app::installPictureLookup();
    for (int i = 0; i < 6; ++i) f.setLine(kCategories[i], QString::number(60 + 7 * i));
    frmNR* w = frmNR::instance();
    w->List1->setListIndex(2);
    const QPixmap shot = w->grab();
    QCOMPARE(shot.size(), w->size());
    QVERIFY(shot.save(QStringLiteral(QUORVANE_BUILD_DIR "/frmNR.png")));
    app::forgetPictures();
  }
};

QUORVANE_TEST(ExamLauncherTest)
#include "exam_launcher_tests.moc"
