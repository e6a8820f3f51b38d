#include "printing/QuestionSetWalk.h"

#include <algorithm>
#include <QPointer>

#include "platform/Isolated.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "printing/FlowingText.h"
#include "quiz/layout/frmMain.h"

namespace printing {

PrintedQuestion storedQuestion(const app::RecordSet& rows, const frmMain& quiz, const QString& number) {
  return {number,
          rows.field("Question"),
          {rows.field("A"), rows.field("B"), rows.field("C"), rows.field("D")},
          rows.field("Answer").left(quiz.txtAnswer->maxLength()),
          rows.field("Memo"),
          rows.field("Picture"),
          rows.field("Chapter")};
}

QString itemLine(const PrintedQuestion& q) { return q.number + ") " + q.question; }

std::array<QString, 4> choiceLines(const PrintedQuestion& q) {
  return {"A) " + q.choices[0], "B) " + q.choices[1], "C) " + q.choices[2], "D) " + q.choices[3]};
}

QString chapterTitle(const PrintedQuestion& q) { return platform::isolated(q.chapter); }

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

  // The walk goes over its own copy of the set: the quiz window's question
  // stays the current one meanwhile, so whatever is done there while the
  // pages are drawn goes to the question it shows.
  app::RecordSet rows = quiz->rs;
  const int progress = quiz->ProgressBar1->value();
  rows.moveFirst();
  int running = 0;
  while (quiz && !rows.eof()) {
    if (frame.framed) {
      quiz->txtN->setText(QString::number(++running));
      page.notePageAtItem();
    }
    row = storedQuestion(rows, *quiz, frame.framed ? quiz->txtN->text() : QString());
    surface->setTypeface(style.typeface);
    if (frame.framed && !page.started()) page.firstPage();
    item(page, row);
    if (!quiz) break;
    rows.moveNext();
    quiz->ProgressBar1->setValue(
        std::clamp(quiz::int32Value(rows.field("QNUM")), 0, std::max(quiz->ProgressBar1->maximum(), 0)));
    letEventsRun(quiz);
  }
  // Typing not yet stored stays on screen, on the question it belongs to;
  // otherwise the quiz window shows the set's first row.
  if (quiz && quiz->holdsUnstoredTyping()) {
    quiz->ProgressBar1->setValue(progress);
  } else if (quiz) {
    quiz->backToFirstQuestion();
  }
  return surface->finish();
}

}  // namespace printing
