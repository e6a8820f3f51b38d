#pragma once
// Every real box or dialog a test answers is bounded.
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <map>
#include <memory>

#include "support/LoopBound.h"

namespace testsupport {

// While one lives, every box or dialog shown has one bound (LoopBound):
// still up when it is spent, the test fails and a message box is answered
// with the button given, any other dialog cancelled, even where every event
// is dropped on its way (the answer the test gave with them).
class BoundedBoxes : public QObject {
 public:
  explicit BoundedBoxes(QMessageBox::StandardButton answer);
  ~BoundedBoxes() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMessageBox::StandardButton answer_;
  std::map<QDialog*, std::unique_ptr<LoopBound>> up_;
};

}  // namespace testsupport
