#include "printing/QuestionSetWalk.h"

#include <algorithm>
#include <QPointer>

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "printing/FlowingText.h"
#include "quiz/layout/frmMain.h"

namespace printing {

namespace {
// The texts of the row the quiz window's set stands on, as its display
// fields show them: the answer letter as its one-letter field holds it.
PrintedQuestion currentRow(const frmMain& quiz, const QString& number) {
  const app::RecordSet& rs = quiz.rs;
  return {number,
          rs.field("Question"),
          {rs.field("A"), rs.field("B"), rs.field("C"), rs.field("D")},
          rs.field("Answer").left(quiz.txtAnswer->maxLength()),
          rs.field("Memo"),
          rs.field("Picture"),
          rs.field("Chapter")};
}
}  // namespace

QString itemLine(const PrintedQuestion& q) { return q.number + ") " + q.question; }

std::array<QString, 4> choiceLines(const PrintedQuestion& q) {
  return {"A) " + q.choices[0], "B) " + q.choices[1], "C) " + q.choices[2], "D) " + q.choices[3]};
}

int correctChoice(const QString& letter) {
  static const QString letters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i)
    if (letter.compare(letters[i], Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool walkQuestionSet(const PrintStyle& style, const WalkFrame& frame, const PrintItem& item) {
  return walkQuestionSet([&] { return style; }, frame, item);
}

bool walkQuestionSet(const std::function<PrintStyle()>& styleOnceConfirmed, const WalkFrame& frame,
                     const PrintItem& item) {
  std::unique_ptr<platform::PageSurface> surface = platform::printing().openPrinterDialog();
  if (!surface) return false;
  const PrintStyle style = styleOnceConfirmed();
  QPointer<frmMain> quiz = frmMain::instance();
  PageFrame page(*surface, style, frame.layout, frame.framed ? quiz->txtP : nullptr);
  PrintedQuestion row;
  if (frame.laterTitle) page.laterTitle = [&] { return frame.laterTitle(row); };

  quiz->rs.moveFirst();
  int running = 0;
  while (quiz && !quiz->rs.eof()) {
    if (frame.framed) {
      quiz->txtN->setText(QString::number(++running));
      page.notePageAtItem();
    }
    row = currentRow(*quiz, frame.framed ? quiz->txtN->text() : QString());
    surface->setTypeface(style.typeface);
    if (frame.framed && !page.started()) page.firstPage();
    item(page, row);
    if (!quiz) break;
    quiz->rs.moveNext();
    quiz->ProgressBar1->setValue(
        std::clamp(quiz::int32Value(quiz->rs.field("QNUM")), 0, std::max(quiz->ProgressBar1->maximum(), 0)));
    letEventsRun();
  }
  if (quiz) {
    quiz->rs.moveFirst();
    quiz->syncPosition();
  }
  surface->finish();
  return true;
}

}  // namespace printing
