// The stopwatch on the platform clock, spoken feedback, the question's
// picture and video, and the Help and review commands.
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "SessionFixture.h"
#include "contents/frmAbout.h"
#include "review/frmRead.h"
#include "support/TestMain.h"

using namespace sessiontest;

// Drives the quiz window's stopwatch, speech, picture, video and Help commands against the fake
// clock, speech, media and browser that Session's environment supplies.
class QuizDeviceTests : public QObject {
  Q_OBJECT
 private slots:
  // Each stopwatch text is the seconds counted since opening, as minutes and seconds: 187 s gives
  // 03:07. The 60 s that pass while stopped are not added, so 187 + 10 gives 03:17.
  void stopwatchCountsOnTheClock() {
    Session s;
    s.env.clock->now = 5'000'300'000;  // the computer has been up a while
    frmMain* w = s.open("Trauma");
    // The timer repeats its ticks from the moment the quiz opens.
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Multiple);
    s.env.clock->advanceSeconds(187);
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("03:07"));
    w->_OptionsStopStopwatch_Action();
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Off);
    s.env.clock->advanceSeconds(60);
    w->_OptionsStopStopwatch_Action();  // stopping a stopped watch changes nothing
    QCOMPARE(w->txtTimer2->text(), QString("03:07"));
    w->_OptionsStartStopwatch_Action();
    s.env.clock->advanceSeconds(10);
    w->_OptionsStartStopwatch_Action();  // starting a running watch changes nothing
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("03:17"));
    w->_OptionsResetStopwatch_Action();
    QCOMPARE(w->txtTimer2->text(), QString("00:00"));
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Off);
    // After 6000.5 s the minutes pass 99 and the text widens to 100:00; the half second is
    // dropped, not rounded.
    w->StartStopWatch();
    s.env.clock->advanceSeconds(6000.5);
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("100:00"));
  }

  // The left arrow stops the reading and starts it again from where it
  // stood, however long it was stopped.
  void theLeftArrowPausesWithoutAJump() {
    Session s;
    s.env.clock->now = 5'000'300'000;
    frmMain* w = s.open("Trauma");
    s.env.clock->advanceSeconds(65);
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("01:05"));
    // The first press stops the timer and the second restarts it. The 300.9 s between them must
    // not show, so the next tick still reads 01:05.
    w->PopupArrow1_MouseDown(0, 0);
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Off);
    s.env.clock->advanceSeconds(300.9);
    w->PopupArrow1_MouseDown(0, 0);
    QCOMPARE(w->Timer1->mode(), platform::TimerMode::Multiple);
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("01:05"));
    s.env.clock->advanceSeconds(10);
    w->Timer1_Action();
    QCOMPARE(w->txtTimer2->text(), QString("01:15"));
  }

  void spokenFeedbackComesInOrder() {
    Session s;
    // After a wrong answer, three sentences are spoken in this order: the verdict, the right
    // letter, and the question with its letter. None of them cuts off speech already queued.
    frmMain* w = s.open("Trauma");  // correct letter "b"
    w->txtSA->setText("Incorrect");
    w->CallSpeak();
    QCOMPARE(s.env.speech->texts(),
             (QStringList{"Incorrect!", "The Correct Answer was B! ", "Splint first? B"}));
    for (const auto& said : s.env.speech->said) QVERIFY(!said.interrupt);
    s.env.speech->said.clear();
    w->txtSA->setText("Correct");
    w->CallSpeak();
    // A right answer speaks only the verdict.
    QCOMPARE(s.env.speech->texts(), QStringList{"Correct!"});
    // "T" stops what is being said, then speaks the teach text.
    s.env.speech->said.clear();
    platform::push(w->cmdTeach2);
    QCOMPARE(s.env.speech->said.size(), 2);
    // The interrupting blank cuts off the reading before the teach text is queued behind it.
    QCOMPARE(s.env.speech->said[0].text, QString(" "));
    QVERIFY(s.env.speech->said[0].interrupt);
    QCOMPARE(s.env.speech->said[1].text, QString("Splint above and below."));
    QVERIFY(!s.env.speech->said[1].interrupt);
  }

  void pictureToggles() {
    Session s;
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(s.env.writeFile(s.env.appFolder() + "/Pictures/splint.png"), "PNG"));
    frmMain* w = s.open("Trauma");
    platform::push(w->cmdPicture);
    QVERIFY(!w->Canvas4->isHidden());
    // The canvas takes the picture's own pixel size, 300 by 200, at the top left of the content
    // area.
    QCOMPARE(w->Canvas4->size(), QSize(300, 200));
    QCOMPARE(w->Canvas4->mapTo(w->content(), QPoint(0, 0)), QPoint(0, 0));
    platform::push(w->cmdPicture);
    QVERIFY(w->Canvas4->isHidden());
    platform::push(w->cmdPicture);
    // A click on the open picture closes it just as a second press of the button does.
    w->Canvas4_MouseDown(5, 5);
    QVERIFY(w->Canvas4->isHidden());
  }

  // Every row names a file that cannot be shown from the Pictures folder.
  void aPictureNameIsOnlyAFileInItsFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "nothere.png";
    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "../outside.png";
    QTest::newRow("sub folder") << "sub/inside.png";
  }
  void aPictureNameIsOnlyAFileInItsFolder() {
    QFETCH(QString, name);
    Session s;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Files really exist at the parent and sub-folder paths. The refusal therefore comes from the
    // folder rule, not from a missing file.
    QVERIFY(image.save(s.env.writeFile(s.env.appFolder() + "/outside.png"), "PNG"));
    QVERIFY(image.save(s.env.writeFile(s.env.appFolder() + "/Pictures/sub/inside.png"), "PNG"));
    frmMain* w = s.open("Trauma");
    w->txtImage->setText(name);
    platform::push(w->cmdPicture);
    QVERIFY(w->Canvas4->isHidden());
    // Beyond staying hidden, the canvas must not keep any image from the refused name.
    QVERIFY(w->Canvas4->backdrop().isNull());
  }

  void videoToggles() {
    Session s;
    const QString clip = s.env.writeFile(s.env.appFolder() + "/Video/splint.mp4", "movie");
    frmMain* w = s.open("Trauma");
    s.env.media->videoSize = QSize(320, 240);
    platform::push(w->cmdVideo);
    QVERIFY(!w->mov1->isHidden());
    QVERIFY(w->mov1->movie());
    // The movie's own size, with the controller bar below it.
    QWidget* bar = w->mov1->controller();
    QVERIFY(bar && !bar->isHidden());
    // The 320 by 240 frame comes from the fake media. The player's height adds the bar's hinted
    // height: 240 + bar height.
    QCOMPARE(w->mov1->size(), QSize(320, 240 + bar->sizeHint().height()));
    QCOMPARE(QFileInfo(w->mov1->movie()->path()), QFileInfo(clip));
    QVERIFY(!w->mov1->movie()->isPlaying());  // waits for the user
    // The user plays it with the bar: play and pause, step, volume.
    s.env.media->log->events.clear();
    auto* play = bar->findChild<QToolButton*>("playPause");
    play->click();
    play->click();
    bar->findChild<QToolButton*>("stepForward")->click();
    bar->findChild<QToolButton*>("stepBack")->click();
    // The volume slider sets the movie's volume without adding a log entry. That is why the log
    // holds four events for five actions.
    bar->findChild<QSlider*>("volume")->setValue(40);
    const QString movie = w->mov1->movie()->path();
    QCOMPARE(s.env.media->log->events, QStringList({"play " + movie, "pause " + movie,
                                                    "step 1 " + movie, "step -1 " + movie}));
    QCOMPARE(w->mov1->movie()->volume(), 40);
    // The clip is playing again when the button hides the player, so hiding must also stop it.
    play->click();
    platform::push(w->cmdVideo);
    QVERIFY(w->mov1->isHidden());
    QVERIFY(!w->mov1->movie()->isPlaying());
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    // A video that is not there leaves the player open and empty.
    w->txtVideo->setText("../splint.mp4");
    platform::push(w->cmdVideo);
    QVERIFY(!w->mov1->isHidden());
    QVERIFY(!w->mov1->movie());
  }

  void helpAndReviewCommands() {
    Session s;
    frmMain* w = s.open("Trauma");
    // Each link command returns false. The browser must record three distinct addresses.
    QVERIFY(!w->_HelpVantrelWebsite_Action());
    QVERIFY(!w->_HelpDownloadVantrelUserGuide_Action());
    QVERIFY(!w->_Help_Videos_Action());
    QCOMPARE(s.env.browser->opened.size(), 3);
    QCOMPARE(QSet<QString>(s.env.browser->opened.begin(), s.env.browser->opened.end()).size(), 3);
    w->_HelpAboutTollan102_Action();
    frmAbout* about = frmAbout::existing();
    QVERIFY(about && about->isVisible());
    // A second About command reuses the window already open instead of making another.
    w->_HelpAboutTollan102_Action();
    QCOMPARE(frmAbout::existing(), about);
    platform::push(w->cmdReview);
    QVERIFY(frmRead::existing() && frmRead::existing()->isVisible());
    // With "all" as the chapter, Review shows the expected message instead of opening.
    w->txtK->setText("all");
    s.env.dialogs->expectMessage(
        "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");
    platform::push(w->cmdReview);
  }
};

QUORVANE_TEST(QuizDeviceTests)
#include "devices_tests.moc"
