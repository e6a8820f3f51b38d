/*
 * Builds one printed question with its correct answer. The lines come from the shared item and
 * choice line builders, and the answer letter picks which choice lines follow, all ahead of a
 * closing notes line.
 */
#include "printing/CorrectAnswerItem.h"

#include "platform/ControlText.h"
#include "printing/QuestionSetWalk.h"

namespace printing {

QList<PrintedLine> correctAnswerItem(const PrintedQuestion& q) {
  QList<PrintedLine> lines{{itemLine(q), 1}};
  const std::array<QString, 4> choices = choiceLines(q);
  const int correct = correctChoice(q.answer);
  // When D is correct and reads "All the above.", all four choices are listed with only D's line
  // given 2. Otherwise the correct choice alone is given 2, or 1 when it is D.
  if (correct == 3 && quiz::sameText(q.choices[3], "All the above."))
    lines.append({{choices[0], 0}, {choices[1], 0}, {choices[2], 0}, {choices[3], 2}});
  else if (correct >= 0)
    lines.append({choices[correct], correct == 3 ? 1 : 2});
  lines.append({"Notes) " + q.notes, 1});
  return lines;
}

}  // namespace printing
