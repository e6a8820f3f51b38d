// The end of the program waits for a pending edit of the quiz window, as the
// window's own exits do: the table of contents' quit commands ask first, and
// the quit the application is asked for (the platform's quit, the session
// ending, the last window closed) is held before any window closes, as is
// the closing of every window at once and the session manager's request to
// make the program's data safe before the desktop session ends.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>

#include "contents/frmContents.h"
#include "platform/AskedOver.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {

// While the quiz window holds an edit not yet stored and the session manager
// lets the program talk to the user, the quiz window comes to the front with
// the typing, says once to store it first, and the session's end is
// cancelled. With nothing pending the session ends.
void holdSessionEnd(platform::EndingSession& session) {
  frmMain* quiz = frmMain::existing();
  if (!quiz || !quiz->editPending() || !session.allowsInteraction()) return;
  if (frmMain::heldByPendingEdit()) session.cancel();
  session.release();
}

// Watches the application's quit request, the session manager's end of the
// desktop session, and the closing of the quiz window and of the table of
// contents from outside the program, for as long as the quiz window lives:
// it ends as the window's destructor begins.
class QuitWatch : public QObject {
 public:
  explicit QuitWatch(frmMain* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
      const platform::FreshGuards toolkitBetween;
      holdSessionEnd(*platform::application().endingSession(manager));
    });
  }

  // Called by the toolkit, whose frames stand between the box it may ask
  // and any handler's guard.
  bool eventFilter(QObject* target, QEvent* event) override {
    const platform::FreshGuards toolkitBetween;
    if (!endsTheWork(target, event) || !frmMain::heldByPendingEdit()) return false;
    event->ignore();  // the platform learns that the quit or the close was refused
    return true;
  }

 private:
  // The application's quit, or a close of the quiz window or of the table of
  // contents that no user's click on a close box asked for: the program
  // closes the quiz window only once its edit is stored, and never closes the
  // table of contents, so such a close comes from closing every window at
  // once (a desktop session ending, or the application's own quit).
  bool endsTheWork(QObject* target, QEvent* event) const {
    if (event->type() == QEvent::Quit) return target == QCoreApplication::instance();
    if (event->type() != QEvent::Close || event->spontaneous()) return false;
    return target == window_ || (target && target == frmContents::existing());
  }

  QPointer<frmMain> window_;
};

}  // namespace

// The box is asked over the quiz window, raised on top of the others; the
// box gives the quiz window the front back as it closes, with the keyboard
// in the field it had and the change to store in sight, unless the student
// has gone on to another window by then.
bool frmMain::heldByPendingEdit() {
  QPointer<frmMain> quiz = existing();
  if (!quiz || !quiz->editPending()) return false;
  platform::raiseToFront(quiz);
  return quiz->refuseWhileEditPending();
}

void frmMain::holdQuitForPendingEdit() { quitWatch_ = new QuitWatch(this); }

void frmMain::endQuitWatch() { delete quitWatch_.data(); }
