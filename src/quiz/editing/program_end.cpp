// The end of the program waits for a pending edit of the quiz window, as the
// window's own exits do: the table of contents' quit commands ask first, and
// the quit the application is asked for (the platform's quit, the session
// ending, the last window closed) is held before any window closes.
#include <QCoreApplication>
#include <QEvent>

#include "quiz/layout/frmMain.h"

namespace {

// Watches the application's quit request for as long as its window lives.
class QuitWatch : public QObject {
 public:
  explicit QuitWatch(QObject* window) : QObject(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Quit || target != QCoreApplication::instance()) return false;
    if (!frmMain::heldByPendingEdit()) return false;
    event->ignore();  // the platform learns that the quit was cancelled
    return true;
  }
};

}  // namespace

bool frmMain::heldByPendingEdit() {
  frmMain* quiz = existing();
  if (!quiz || !quiz->editPending()) return false;
  platform::bringToFront(quiz);
  return quiz->refuseWhileEditPending();
}

void frmMain::holdQuitForPendingEdit() { new QuitWatch(this); }
