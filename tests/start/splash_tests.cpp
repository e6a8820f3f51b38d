// The splash window and the road from start-up to the table of contents:
// launch by button, by timer, exit, a missing bank, missing start-up files.
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "start/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/Services.h"

using testsupport::TestEnv;

class SplashTests : public QObject {
  Q_OBJECT

  // An application folder with the dictionary and the chime in place.
  static void layOutAppFolder(TestEnv& env) {
    env.writeFile(env.appFolder() + "/base dictionary/MagicSpeller SCOWL-6 base dict", "1\nword\n");
    env.writeFile(env.appFolder() + "/splash1.aif", "FORM");
  }

 private slots:
  void openingReadiesSpellingAndPlaysTheChime() {
    TestEnv env;
    layOutAppFolder(env);
    frmSplash* w = frmSplash::instance();
    QCOMPARE(w->objectName(), QString("frmSplash"));
    QCOMPARE(w->contentSize(), QSize(850, 631));
    QVERIFY(w->isVisible());
    QVERIFY(!w->hasCloseBox());
    QCOMPARE(env.spelling->initializedWith.size(), 1);
    QVERIFY(env.spelling->initializedWith.first().endsWith("base dictionary/MagicSpeller SCOWL-6 base dict"));
    QCOMPARE(env.spelling->maxSuggestions(), 5);
    QVERIFY(w->MoviePlayer1->movie());
    QVERIFY(w->MoviePlayer1->movie()->isPlaying());
    QVERIFY(!w->MoviePlayer1->hasStep);
    QCOMPARE(w->StaticText26->text(), QString("Build 3.03"));
    QCOMPARE(w->StaticText21->textColor(), QColor(255, 255, 0));
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Single);
    QCOMPARE(w->Timer1->period(), 15000);
    // The labels lie on the picture, at their window positions.
    QCOMPARE(w->StaticText26->mapTo(w->content(), QPoint(0, 0)), QPoint(751, 40));
  }

  void missingDictionaryAndChimeStopNothing() {
    TestEnv env;
    env.dialogs->expectMessage("The spelling database could not be opened.");
    frmSplash* w = frmSplash::instance();
    QCOMPARE(env.spelling->maxSuggestions(), 5);
    QVERIFY(!w->MoviePlayer1->movie());
    env.makeBank(TestEnv::smallBank());
    platform::push(w->cmdLaunch);
    QVERIFY(frmContents::existing());
    QVERIFY(env.dialogs->allAnswersUsed());
  }

  void launchShowsContentsAndHidesTheSplash() {
    TestEnv env;
    layOutAppFolder(env);
    env.makeBank(TestEnv::smallBank());
    frmSplash* w = frmSplash::instance();
    QTest::mouseClick(w->cmdLaunch, Qt::LeftButton);
    QVERIFY(frmContents::existing());
    QVERIFY(frmContents::existing()->isVisible());
    QVERIFY(frmSplash::existing());  // hidden, not closed
    QVERIFY(!w->isVisible());
    QVERIFY(!w->MoviePlayer1->movie()->isPlaying());
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Off);
    QVERIFY(!w->Timer1->isActive());
  }

  // The table of contents is shown before its statistics, which read the
  // whole bank; they are filled right after its first paint.
  void launchFillsTheStatisticsOnceIdle() {
    TestEnv env;
    layOutAppFolder(env);
    env.makeBank(TestEnv::smallBank());
    QTest::mouseClick(frmSplash::instance()->cmdLaunch, Qt::LeftButton);
    frmContents* toc = frmContents::existing();
    QVERIFY(toc && toc->isVisible());
    QCOMPARE(toc->staCount->text(), QString("Untitled"));
    QCOMPARE(toc->bankTotal(), 0);

    QVERIFY(QTest::qWaitForWindowExposed(toc, testsupport::kWaitBound));
    toc->repaint();
    QCoreApplication::processEvents();
    const int total = int(TestEnv::smallBank().questions.size());
    QCOMPARE(toc->bankTotal(), total);
    QVERIFY(toc->staCount->text().contains(
        "There are " + QString::number(total) + " Questions in  Quorvane Version 1.0"));
    QCOMPARE(toc->txtN->text(), "0");
  }

  void timerLaunchesAndClosesTheSplash() {
    TestEnv env;
    layOutAppFolder(env);
    env.makeBank(TestEnv::smallBank());
    QPointer<frmSplash> w = frmSplash::instance();
    w->Timer1->setPeriod(10);
    w->Timer1->setMode(platform::TimerMode::Single);
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), testsupport::kWaitBound);
    QVERIFY(frmContents::existing());
    QVERIFY(frmContents::existing()->isVisible());
  }

  void exitQuitsWithoutContents() {
    TestEnv env;
    layOutAppFolder(env);
    frmSplash* w = frmSplash::instance();
    platform::push(w->cmdExit);
    QCOMPARE(env.application->quits, QList<int>{0});
    QVERIFY(!frmContents::existing());
  }

  // The timer comes due while a message box of the launch is up: it waits
  // until the launch has finished instead of launching underneath it.
  void timerWaitsForARunningLaunch() {
    TestEnv env;
    layOutAppFolder(env);
    QPointer<frmSplash> w = frmSplash::instance();
    env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    env.dialogs->whileShown = [&](const QString&) { w->Timer1_Action(); };
    platform::push(w->cmdLaunch);
    QVERIFY(!w.isNull());
    QVERIFY(w->isVisible());
    QVERIFY(env.application->quitRequested());
  }

  void missingBankQuitsAndCreatesNothing() {
    TestEnv env;
    layOutAppFolder(env);
    env.dialogs->expectMessage("Cannot open the database.  Aborting.");
    frmSplash* w = frmSplash::instance();
    platform::push(w->cmdLaunch);
    QVERIFY(env.application->quitRequested());
    // The launch stopped at the failure: the splash was not hidden.
    QVERIFY(w->isVisible());
    QVERIFY(!QFile::exists(env.bankPath()));
    QVERIFY(!QFileInfo::exists(env.documents() + "/Vantrel Data"));
    QVERIFY(env.dialogs->allAnswersUsed());
  }
};

QUORVANE_TEST(SplashTests)
#include "splash_tests.moc"
