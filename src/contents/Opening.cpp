// Opening the table of contents: its connection, the chapter list, the last
// session, the statistics, the skins, the high score and the window-size mode.
#include <QAction>
#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include "contents/Skins.h"
#include "contents/StatisticsAfterPaint.h"
#include "contents/frmContents.h"
#include "data/NotDone.h"
#include "platform/Services.h"

namespace {
bool statisticsLater = false;

// Fills the table of contents' statistics on the turn of the event loop
// after its first paint, so the window is seen before the whole bank is read.
class StatisticsAfterFirstPaint : public QObject {
 public:
  explicit StatisticsAfterFirstPaint(frmContents* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, window_, [w = window_] { platform::push(w->cmdGet); });
      deleteLater();
    }
    return false;
  }

 private:
  frmContents* window_;
};
}  // namespace

namespace contents {
void withStatisticsAfterFirstPaint(const std::function<void()>& fn) {
  QScopedValueRollback later(statisticsLater, true);
  fn();
}
bool statisticsAfterFirstPaint() { return statisticsLater; }
}  // namespace contents

frmContents::frmContents() = default;
frmContents::~frmContents() = default;

void frmContents::Event_Open() {
  // A chapter list, last test or best score that cannot be read is said
  // once, in one box, when the window has opened.
  app::NotDoneBox notDone;
  ResizeMode = 0;
  OpenQuestionDatabase(QV2D);
  grpDrillforge->setVisible(true);

  LoadList();

  GetScore();
  if (contents::statisticsAfterFirstPaint())
    new StatisticsAfterFirstPaint(this);
  else
    platform::push(cmdGet);

  cmbSkin->quietly([&] {
    for (const contents::Skin& s : contents::skins()) cmbSkin->addRow(s.name);
  });
  applyOpeningSkin(txtSkin->text());
  GetLastScore();

  CallSettings2();
  txtWz->setText("1");
  setWindowTitle(windowTitle() + " - " + txtDetect->text());
  if (txtDetect->text().compare("Max", Qt::CaseInsensitive) == 0) {
    mnuMax()->setEnabled(false);
    mnuNormal()->setEnabled(true);
  } else if (txtDetect->text().compare("Normal", Qt::CaseInsensitive) == 0) {
    mnuMax()->setEnabled(true);
    mnuNormal()->setEnabled(false);
  }
}

// The window-size mode from the first Recall row (empty when there is none).
void frmContents::CallSettings2() {
  app::RecordSet recall = QV2D->select("select * from Recall");
  Screen = recall.field("Count");
  txtDetect->setText(Screen);
}

void frmContents::Timer2_Action() {
  if (txtDetect->text().compare("Max", Qt::CaseInsensitive) == 0) showMaximized();
}

// A change that fails is said at once, or in the one box of the command
// that runs it.
bool frmContents::runChange(const std::function<bool()>& fn, const QString& failure) {
  if (QV2D->transaction(fn)) return true;
  app::sayNotDone(failure, QV2D.get());
  return false;
}
