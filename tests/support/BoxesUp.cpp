/*
 * Answers real message boxes while the object lives: an application-wide filter counts boxes up
 * through their show and hide events, records each text, and queues the answer on a zero-delay
 * timer tied to the box, so it runs inside that box's loop.
 */
#include "support/BoxesUp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "platform/RealServiceParts.h"
#include "platform/Services.h"

namespace testsupport {

namespace {
// Beyond this many boxes up at once, scripted actions are skipped and the default button answers,
// so boxes nested inside each other still end.
constexpr int kMostBoxesWaitedOn = 3;
}

BoxesUp::BoxesUp(QMessageBox::StandardButton answer, Real real) : answer_(answer) {
  if (real == Real::all) {
    platform::Services services = platform::services();
    services.dialogs = platform::makeQtDialogs();
    platform::install(services);
  }
  qApp->installEventFilter(this);
}

BoxesUp::~BoxesUp() { qApp->removeEventFilter(this); }

bool BoxesUp::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (!box || (event->type() != QEvent::Show && event->type() != QEvent::Hide)) return false;
  if (event->type() == QEvent::Hide) {
    --up_;
    return false;
  }
  shown << box->text();
  mostAtOnce = std::max(mostAtOnce, ++up_);
  const QPointer<QMessageBox> shownBox = box;
  const auto answer = [this, shownBox] {
    // A box already destroyed or hidden when the timer fires is left alone.
    if (!shownBox || !shownBox->isVisible()) return;
    if (up_ <= kMostBoxesWaitedOn && act.count(shownBox->text()))
      act[shownBox->text()](*shownBox);
    else if (QAbstractButton* button = shownBox->button(answer_))
      button->click();  // as the user answers: the toolkit's own boxes read the button clicked
    else
      shownBox->done(answer_);
  };
  // Inside the box's own loop.
  QTimer::singleShot(0, box, answer);
  return false;
}

QStringList messageBoxesUp() {
  QStringList up;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) up << box->text();
  return up;
}

}  // namespace testsupport
