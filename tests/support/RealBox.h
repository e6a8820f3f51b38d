#pragma once
// The real message box in place of the scripted one, for the tests on a
// desktop: a user answers each box with the button given once it is in
// front, and the texts shown are kept. What follows a box reads the real
// desktop's word of who holds the keyboard, and the program watches for a
// lost focus window as it does when it runs (watchForLostFocus). A box
// still up after one bound fails the test and is answered with that button
// (BoundedBoxes).
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "support/BoundedBoxes.h"

namespace testsupport {

class RealBoxAnswered {
 public:
  // When the user answers: once the box is the active window (checked every
  // 50 ms), or the moment the program makes it its active window, before a
  // busy window manager has given it the keyboard.
  enum class Answering { inFront, atOnce };
  explicit RealBoxAnswered(QMessageBox::StandardButton answer,
                           Answering when = Answering::inFront);
  QStringList shown;
  // What the user does as each box is answered: just before the program
  // hears of the answer, and just after, before it has gone on from the box.
  std::function<void()> answering, answered;

 private:
  QTimer user_;
  BoundedBoxes bounded_;
};

}  // namespace testsupport
