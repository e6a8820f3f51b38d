#pragma once
// A user at the desktop answering the real message boxes and the real print
// dialog, for the tests on a desktop: each answer waits until its box (named
// by the start of its text) or the print dialog is the active window with the
// keyboard resting on it, then clicks one of its buttons with the desktop's
// mouse ("click No") or presses a key on the desktop's keyboard ("key
// Escape", by its X name). Every box and print dialog shown is noted, with
// the most of them up at once, and what the print dialog handed out to print
// on is counted. A box or dialog left in front with no answer for it, for
// as long as a test waits for anything (kWaitBound), fails the test and is
// closed, so that a test whose box never comes, or comes another, ends; so
// is one still up a bound after it showed, answered or not (BoundedBoxes).
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "support/BoundedBoxes.h"

class QWidget;

namespace testsupport {

// A click of the desktop's mouse at a point of the widget (its centre when
// none is given), as a user clicks.
void clickOnTheDesktop(QWidget* widget, QPoint at = QPoint(-1, -1));

class DesktopUser : public QObject {
 public:
  // What shown notes of a print dialog.
  static inline const QString kPrintDialog = QStringLiteral("the print dialog");

  DesktopUser();
  ~DesktopUser() override;

  // The next answer: to the box whose text starts with `awaited` (or to the
  // print dialog), once it is in front; `before` runs just before it is given.
  void then(const QString& awaited, const QString& answer, std::function<void()> before = {});
  // Every answer given.
  bool done() const { return steps_.isEmpty(); }

  QStringList shown;
  // Runs as a box or dialog goes (hides), with what it is seen as.
  std::function<void(const QString&)> going;
  int mostUp = 0;
  int up() const { return up_; }
  int printed = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Step {
    QString awaited, answer;
    std::function<void()> before;
  };
  void answerInFront();
  QList<Step> steps_;
  QTimer look_;
  QPointer<QWidget> waiting_;  // in front, with no answer for it
  QElapsedTimer waitingSince_;
  bool answering_ = false;
  int up_ = 0;
  BoundedBoxes bounded_{QMessageBox::Cancel};
};

}  // namespace testsupport
