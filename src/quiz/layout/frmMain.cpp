// The quiz window's frame: its settings and the order in which its controls
// are made. The controls themselves are the tables in frmMain_controls*.cpp.
#include "quiz/layout/frmMain.h"

#include <QApplication>
#include <QScreen>

#include "quiz/layout/MenuBar2.h"

frmMain::frmMain() {
  setObjectName(QStringLiteral("frmMain"));
  holdQuitForPendingEdit();
}

frmMain::~frmMain() {
  // Nothing reaches or asks the window once it begins to go: the quit watch
  // stops filtering the application's events, and the editors close while
  // the window is still whole.
  endQuitWatch();
  closeEditors();
  // The window owns its record sets and its connection and lets them go in
  // the order they are declared.
  rs = {};
  cs = {};
  rs2 = {};
  xc = {};
  QV2D.reset();
  cl = {};
  wq = {};
}

void frmMain::Layout() {
  setBackdrop(platform::lookupPicture(QStringLiteral("VantrelNite")));
  setMenuBarModel(MenuBar2());
  setWindowTitle(QStringLiteral("Quorvane Version 1.0 - Apple Version"));
  // No close box: the quiz is left only through its own exit commands.
  setFrame(/*closeBox=*/false, /*minimise=*/true, /*maximise=*/true, /*resizable=*/true);
  setContentSize(1277, 765);
  setMinimumContentSize(64, 64);
  setMaximumSize(32000, 32000);
  setDeclaredVisible(true);

  // Centred over the window that is active when the quiz opens (normally the
  // table of contents), or over the screen when there is none.
  QRect over;
  if (QWidget* active = QApplication::activeWindow(); active && active != this)
    over = active->frameGeometry();
  else if (QScreen* s = screen())
    over = s->availableGeometry();
  if (over.isValid()) move(over.center() - QPoint(width() / 2, height() / 2));
}

void frmMain::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
  _CreateControls6();
  _CreateControls7();
  // A button that turns itself off or hides itself after its command (Update
  // once the change is stored, Save once the new question is) leaves the
  // keyboard in the chapter's name, which is never typed into: Space types
  // nothing there, and a Return from it reaches the window, which presses a
  // default button only where it is the one offered (after a store Last is
  // offered beside Next or New, so none is pressed). In the question,
  // Return and Space would start a change of the question just stored; on
  // the next button, Return would press it (Delete, asking to delete). The
  // search field leaves the keyboard there too as it closes, whatever took
  // the keyboard from it (a box, a menu, the count window of a random test):
  // the next Return searches for nothing.
  setKeyboardHome(txtChapter);
}
