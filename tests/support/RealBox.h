#pragma once
// The real message box in place of the scripted one, for the tests on a
// desktop: a user answers each box with the button given once it is in
// front, and the texts shown are kept.
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace testsupport {

class RealBoxAnswered {
 public:
  explicit RealBoxAnswered(QMessageBox::StandardButton answer);
  QStringList shown;

 private:
  QTimer user_;
};

}  // namespace testsupport
