// "Print": the review pages, printed over the quiz window's set with the
// printing centre's typeface, body size, title and colours. In the show-all
// form the printing centre first prints the test with answers and notes;
// whatever became of it (printed, cancelled, or not written, which its own
// box has said), the review's printer dialog follows. A review not written
// is said in a box of its own, after the dialog the user answered for it.
#include <QCloseEvent>
#include <QScopedValueRollback>

#include "platform/ControlText.h"
#include "printing/QuestionSetWalk.h"
#include "printing/frmBuild.h"
#include "review/ReviewPrintout.h"
#include "review/frmRead.h"

void frmRead::cmdPrint_Action() {
  if (printing_) return;
  const QScopedValueRollback<bool> busy(printing_, true);

  if (quiz::sameText(txtGuide->text(), "Show All")) {
    frmBuild* centre = frmBuild::instance();
    platform::bringToFront(centre);
    centre->PrintAnswersAndNotes();
  }
  // The printing centre whose settings the pages take is opened only once a
  // printer was chosen: a cancelled dialog opens nothing.
  printing::walkQuestionSet([] { return frmBuild::instance()->printStyle(); }, {},
                            [](printing::PageFrame& page, const printing::PrintedQuestion& q) {
    page.useBodySize();
    review::printItem(page, printing::correctAnswerItem(q));
  });
}

// The window stays while its printout runs (the close box waits).
void frmRead::closeEvent(QCloseEvent* e) {
  if (printing_) {
    e->ignore();
    return;
  }
  // The text stops filling and no further block goes to speech; what was
  // queued already is spoken to its end.
  endWalk();
  ElasticWindow::closeEvent(e);
}
