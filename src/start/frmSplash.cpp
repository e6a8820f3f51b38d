/*
 * The splash window builds its controls from a declaration table, centres itself on the primary
 * screen, and on opening readies the spell checker and loads the start-up sound. Launch shows the
 * contents window with statistics taken after its first paint, hides the splash, stops the sound
 * and turns the timer off. The timer presses Launch itself after 15 seconds. The flag busy_ is
 * shared by the open handler, the launch and the timer: while it is set, the timer rearms for 100
 * ms instead of launching.
 */
#include "start/frmSplash.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>

#include "contents/StatisticsAfterPaint.h"
#include "contents/frmContents.h"
#include "platform/Pictures.h"
#include "platform/Services.h"

using platform::Decl;
using D = Decl<frmSplash>;

namespace {
constexpr quint32 kYellow = 0xFFFF00;
}

frmSplash::frmSplash() { setObjectName("frmSplash"); }

void frmSplash::Layout() {
  setWindowTitle(QString());
  setContentSize(850, 631);
  // A floating window: no close box, no minimise or maximise, fixed size.
  setFrame(false, false, false, false);
  setWindowFlag(Qt::Tool, true);
  // Fixing the size after the content size is set keeps the window at exactly that size.
  setFixedSize(size());
  // Moves the window's centre onto the centre of the screen's available area; with no primary
  // screen the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::CreateControls() {
  static const D controls[] = {
      D::of("cmdLaunch", &frmSplash::cmdLaunch).at(13, 590, 122, 21).text("Launch Program")
          .action(&frmSplash::cmdLaunch_Action),
      D::of("cmdExit", &frmSplash::cmdExit).at(780, 590, 60, 21).text("Exit")
          .action(&frmSplash::cmdExit_Action),
      D::of("Canvas4", &frmSplash::Canvas4).at(0, 0, 848, 574),
      D::of("Timer1", &frmSplash::Timer1).timer(platform::TimerMode::Single, 15000)
          .action(&frmSplash::Timer1_Action),
      D::of("MoviePlayer1", &frmSplash::MoviePlayer1).at(185, 328, 93, 66).in("Canvas4"),
      D::of("StaticText26", &frmSplash::StaticText26).at(751, 40, 79, 18).in("Canvas4")
          .text("Build 3.03").right().textColor(kYellow).bold().underline(),
      D::of("StaticText21", &frmSplash::StaticText21).at(693, 14, 137, 21).in("Canvas4")
          .text("Apple Macintosh").right().textColor(kYellow).bold(),
  };
  platform::buildControls(*this, controls);
  // The splash picture is read once, when the well is made.
  Canvas4->setImage(app::QV2Zarvex());
  MoviePlayer1->resizesToMovie = true;
  // Declared tab order.
  setTabOrder(MoviePlayer1, StaticText26);
  setTabOrder(StaticText26, StaticText21);
  setTabOrder(StaticText21, cmdLaunch);
  setTabOrder(cmdLaunch, cmdExit);
  setTabOrder(cmdExit, Canvas4);
}

void frmSplash::Event_Open() {
  // The rollback restores busy_ when the handler returns, on every path.
  QScopedValueRollback busy(busy_, true);
  const QString appFolder = platform::files().applicationFolder();
  if (!appFolder.isEmpty()) {
    const QString dictionary =
        platform::child(platform::child(appFolder, "base dictionary"), "MagicSpeller SCOWL-6 base dict");
    // An empty dictionary path skips initialising, but the suggestion limit below is still set.
    if (!dictionary.isEmpty()) platform::spelling().initialize(dictionary);
  }
  platform::spelling().setMaxSuggestions(5);
  MoviePlayer1->speaker = true;
  MoviePlayer1->hasStep = false;
  const QString sound = platform::child(appFolder, "splash1.aif");
  MoviePlayer1->setMovie(sound.isEmpty() ? nullptr : platform::media().openMovie(sound));
}

void frmSplash::cmdLaunch_Action() {
  QScopedValueRollback busy(busy_, true);
  contents::withStatisticsAfterFirstPaint([] { frmContents::instance()->show(); });
  frmSplash::instance()->hide();
  MoviePlayer1->stop();
  // Turning the timer off keeps it from pressing Launch a second time after a manual launch.
  Timer1->setMode(platform::TimerMode::Off);
}

void frmSplash::cmdExit_Action() { platform::quitProgram(0); }

void frmSplash::Timer1_Action() {
  if (busy_) {  // try again once the running handler has finished
    // Retries every 100 ms until the running handler clears busy_.
    Timer1->setPeriod(100);
    Timer1->setMode(platform::TimerMode::Single);
    return;
  }
  platform::push(cmdLaunch);
  frmSplash::instance()->closeWindow();
}
