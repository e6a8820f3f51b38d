#pragma once
// The real message boxes in place of the scripted ones, offscreen: each box
// is acted on from inside its own loop once it is up, by its text (or
// answered with a default button, clicked where the box has it), and the
// texts shown are kept. Boxes
// piling up inside each other are answered as they come once more than a
// few are up at once, so a test of a box shown inside itself ends. A box
// still up after one bound fails the test and is answered with the default
// button (BoundedBoxes).
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <functional>
#include <map>

#include "support/BoundedBoxes.h"

namespace testsupport {

class BoxesUp : public QObject {
 public:
  // Whose boxes are the real ones: the program's too (the real dialogs are
  // installed), or only the toolkit's own dialogs' (the program's go on to
  // the dialogs installed, the scripted ones).
  enum class Real { all, toolkitsOwn };
  explicit BoxesUp(QMessageBox::StandardButton answer = QMessageBox::No, Real real = Real::all);
  ~BoxesUp() override;

  // What is done with a box of the given text once it is up (it may leave
  // it up); a box of another text is answered with the default button.
  std::map<QString, std::function<void(QMessageBox&)>> act;
  QStringList shown;
  // The most boxes up at once.
  int mostAtOnce = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMessageBox::StandardButton answer_;
  int up_ = 0;
  BoundedBoxes bounded_{answer_};
};

// The texts of the message boxes up now.
QStringList messageBoxesUp();

}  // namespace testsupport
