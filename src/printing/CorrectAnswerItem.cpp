#include "printing/CorrectAnswerItem.h"

#include <array>

#include "platform/ControlText.h"
#include "printing/QuestionSetWalk.h"
#include "quiz/layout/frmMain.h"

namespace printing {

QList<PrintedLine> correctAnswerItem(const frmMain& quiz) {
  QList<PrintedLine> lines{{quiz.txtN->text() + ") " + quiz.txtQuestion->text(), 1}};
  const std::array<QString, 4> choices{"A) " + quiz.txtA->text(), "B) " + quiz.txtB->text(),
                                       "C) " + quiz.txtC->text(), "D) " + quiz.txtD->text()};
  const int correct = correctChoice(quiz.txtAnswer->text());
  if (correct == 3 && quiz::sameText(quiz.txtD->text(), "All the above."))
    lines.append({{choices[0], 0}, {choices[1], 0}, {choices[2], 0}, {choices[3], 2}});
  else if (correct >= 0)
    lines.append({choices[correct], correct == 3 ? 1 : 2});
  lines.append({"Notes) " + quiz.txtNotes->text(), 1});
  return lines;
}

}  // namespace printing
