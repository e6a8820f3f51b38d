#include "support/DesktopUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTest>

#include "platform/RealServiceParts.h"
#include "platform/Services.h"
#include "support/FrontWindow.h"
#include "support/Waits.h"

namespace testsupport {

namespace {
// The real print dialog, with the surfaces it hands out counted.
class CountedPrinting : public platform::Printing {
 public:
  explicit CountedPrinting(int& printed) : printed_(printed) {}
  std::unique_ptr<platform::PageSurface> openPrinterDialog() override {
    auto surface = real_->openPrinterDialog();
    printed_ += surface ? 1 : 0;
    return surface;
  }

 private:
  std::shared_ptr<platform::Printing> real_ = platform::makeQtPrinting();
  int& printed_;
};

// What a user sees a box or dialog as: a message box by its text, the print
// dialog as such; nothing for any other widget.
QString seenAs(QObject* widget) {
  if (auto* box = qobject_cast<QMessageBox*>(widget)) return box->text();
  if (qobject_cast<QPrintDialog*>(widget)) return DesktopUser::kPrintDialog;
  return {};
}
}  // namespace

void clickOnTheDesktop(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at == QPoint(-1, -1) ? widget->rect().center() : at);
  desktopTool("xdotool",
              {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

DesktopUser::DesktopUser() {
  platform::Services services = platform::services();
  services.dialogs = platform::makeQtDialogs();
  services.printing = std::make_shared<CountedPrinting>(printed);
  services.keyboard = platform::makeX11Keyboard();
  platform::install(services);
  platform::watchForLostFocus();
  qApp->installEventFilter(this);
  connect(&look_, &QTimer::timeout, this, &DesktopUser::answerInFront);
  look_.start(50);
}

DesktopUser::~DesktopUser() { qApp->removeEventFilter(this); }

void DesktopUser::then(const QString& awaited, const QString& answer, std::function<void()> before) {
  steps_.append({awaited, answer, std::move(before)});
}

bool DesktopUser::eventFilter(QObject* watched, QEvent* event) {
  // (The window system's own show and hide of a window, as it is mapped or
  // iconified, come on top of the program's.)
  const bool showing = event->type() == QEvent::Show, hiding = event->type() == QEvent::Hide;
  if ((!showing && !hiding) || event->spontaneous() || seenAs(watched).isEmpty()) return false;
  if (hiding) {
    --up_;
    if (going) going(seenAs(watched));
    return false;
  }
  shown << seenAs(watched);
  mostUp = std::max(mostUp, ++up_);
  return false;
}

void DesktopUser::answerInFront() {
  if (answering_) return;
  QPointer<QWidget> inFront = QApplication::activeModalWidget();
  if (!inFront || !inFront->isActiveWindow()) return;
  if (steps_.isEmpty() || !seenAs(inFront).startsWith(steps_.first().awaited)) {
    if (inFront != waiting_) {
      waiting_ = inFront;
      waitingSince_.start();
    } else if (waitingSince_.hasExpired(kWaitBound)) {
      QTest::qFail(qPrintable("Nothing to answer " + describeWidget(inFront) + " with: " + seenAs(inFront)),
                   __FILE__, __LINE__);
      if (auto* dialog = qobject_cast<QDialog*>(inFront.data())) dialog->reject();
    }
    return;
  }
  answering_ = true;
  const Step step = steps_.takeFirst();
  if (step.before) step.before();
  // The window manager has done its work and the keyboard is on the box.
  if (checkKeyboardRests(__FILE__, __LINE__) && inFront) {
    const QString what = step.answer.section(' ', 1);
    if (step.answer.startsWith("key ")) {
      desktopTool("xdotool", {"key", what});
    } else {
      QAbstractButton* clicked = nullptr;
      for (QAbstractButton* button : inFront->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().remove('&') == what) clicked = button;
      if (!clicked)
        QTest::qFail(qPrintable("No button " + what + " on " + seenAs(inFront)), __FILE__, __LINE__);
      else
        clickOnTheDesktop(clicked);
    }
  }
  answering_ = false;
}

}  // namespace testsupport
