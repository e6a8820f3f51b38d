#pragma once
// The toolkit's change of the active window, as a test sees it from outside.
// Qt makes the change in one go: it tells the window that loses the keyboard
// so (QEvent::FocusAboutToChange, where it commits an input method's
// composition into the window's focus widget), makes the new window the
// focus window, tells the old one it lost the keyboard, changes the active
// widget window (committing again), and at the end tells that the focus
// window changed (QGuiApplication::focusWindowChanged). A box shown anywhere
// in between runs its loop inside the change, and Qt goes on afterwards with
// the focus widget as it then finds it, which on a desktop crashes the
// program.
#include <QObject>
#include <QStringList>

namespace testsupport {

// While it lives: whether the toolkit is inside such a change now, and every
// box or dialog shown while it was (a message box by its text, any other
// window by its object's name or class).
class ActiveWindowChanges : public QObject {
 public:
  ActiveWindowChanges();
  ~ActiveWindowChanges() override;

  bool inProgress() const { return depth_ > 0; }
  // The changes begun away from a window.
  int begun = 0;
  QStringList shownInside;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Changes begun and not yet ended: a box's own activation runs inside the
  // change that showed it.
  int depth_ = 0;
};

}  // namespace testsupport
