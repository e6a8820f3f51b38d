#include "printing/QuestionSetWalk.h"

#include <algorithm>
#include <QPointer>

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "printing/FlowingText.h"
#include "quiz/layout/frmMain.h"

namespace printing {

namespace {
// Showing a long question takes its time: the event loop runs after it.
void showFirstRow(frmMain& quiz) {
  quiz.rs.moveFirst();
  quiz.syncPosition();
  letEventsRun();
}
}  // namespace

int correctChoice(const QString& letter) {
  static const QString letters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i)
    if (letter.compare(letters[i], Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool walkQuestionSet(const PrintStyle& style, const WalkFrame& frame,
                     const std::function<void(PageFrame&, frmMain&)>& item) {
  return walkQuestionSet([&] { return style; }, frame, item);
}

bool walkQuestionSet(const std::function<PrintStyle()>& styleOnceConfirmed, const WalkFrame& frame,
                     const std::function<void(PageFrame&, frmMain&)>& item) {
  std::unique_ptr<platform::PageSurface> surface = platform::printing().openPrinterDialog();
  if (!surface) return false;
  const PrintStyle style = styleOnceConfirmed();
  QPointer<frmMain> quiz = frmMain::instance();
  PageFrame page(*surface, style, frame.layout, frame.framed ? quiz->txtP : nullptr);
  if (frame.laterTitle)
    page.laterTitle = [&] { return quiz ? frame.laterTitle(*quiz) : style.title; };

  showFirstRow(*quiz);
  int running = 0;
  while (quiz && !quiz->rs.eof()) {
    if (frame.framed) {
      quiz->txtN->setText(QString::number(++running));
      page.notePageAtItem();
    }
    surface->setTypeface(style.typeface);
    if (frame.framed && !page.started()) page.firstPage();
    item(page, *quiz);
    quiz->rs.moveNext();
    quiz->syncPosition();
    quiz->ProgressBar1->setValue(
        std::clamp(quiz::int32Value(quiz->txtQNUM->text()), 0, std::max(quiz->ProgressBar1->maximum(), 0)));
    letEventsRun();
  }
  if (quiz) showFirstRow(*quiz);
  surface->finish();
  return true;
}

}  // namespace printing
