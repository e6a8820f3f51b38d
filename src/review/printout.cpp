// "Print": the review pages, printed from the quiz window's set with the
// printing centre's typeface, body size, title and colours. In the show-all
// form the printing centre first prints the test with answers and notes.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/ControlText.h"
#include "review/ReviewPrintout.h"
#include "review/frmRead.h"

namespace {
review::PrintStyle styleOf(const frmBuild& b) {
  const auto text = [&](const char* name) { return quiz::controlText(b.controlNamed(name)); };
  const auto fill = [&](const char* name) {
    auto* swatch = b.control<platform::Rectangle>(name);
    return swatch ? swatch->fillColor() : QColor(Qt::black);
  };
  return {text("txtFont"), review::bodySizeFrom(text("txtPrintFont")), text("txtTestTitle"),
          fill("recTitleColor"), fill("recTextColor")};
}
}  // namespace

void frmRead::cmdPrint_Action() {
  if (printing_) return;
  if (quiz::sameText(txtGuide->text(), "Show All")) {
    frmBuild* centre = frmBuild::instance();
    centre->show();
    centre->raise();
    centre->PrintAnswersAndNotes();
  }
  std::unique_ptr<platform::PageSurface> surface = platform::printing().openPrinterDialog();
  if (!surface) return;
  review::ReviewPages pages(*surface, styleOf(*frmBuild::instance()));

  printing_ = true;
  QPointer<frmMain> quiz = frmMain::instance();
  quiz->rs.moveFirst();
  quiz->UpdateDisplay();
  qint32 item = 0;
  while (quiz && !quiz->rs.eof()) {
    ++item;
    quiz->txtN->setText(QString::number(item));
    pages.print(review::printedLines({quiz->txtN->text(), quiz->txtQuestion->text(),
                                      quiz->txtA->text(), quiz->txtB->text(), quiz->txtC->text(),
                                      quiz->txtD->text(), quiz->txtAnswer->text(),
                                      quiz->txtNotes->text()}));
    quiz->txtP->setText(QString::number(pages.page()));
    quiz->rs.moveNext();
    quiz->UpdateDisplay();
    quiz->ProgressBar1->setValue(std::clamp(item, 0, std::max(quiz->ProgressBar1->maximum(), 0)));
    // Paint and timers go on; the user's clicks and keys wait, so nothing
    // starts another walk over the set while this one is under way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (quiz) {
    quiz->rs.moveFirst();
    quiz->UpdateDisplay();
  }
  surface->finish();
  printing_ = false;
}

// The window stays while its printout runs (the close box waits).
void frmRead::closeEvent(QCloseEvent* e) {
  if (printing_) {
    e->ignore();
    return;
  }
  ElasticWindow::closeEvent(e);
}
