#include "review/ReviewBlocks.h"

#include <array>

#include "printing/QuestionSetWalk.h"
#include "quiz/session/ControlText.h"

namespace review {
namespace {
const QChar CR = QChar(13);

QString answerPart(BlockKind kind, const QuestionFields& q) {
  const std::array<const QString*, 4> choices{&q.a, &q.b, &q.c, &q.d};
  const int i = printing::correctChoice(q.answer);
  if (i < 0) return {};
  // Answer D reading "all the above" stands for the four choices, except in
  // the show-all form, which has listed them already.
  if (i == 3 && kind != BlockKind::ShowAll && meansAllTheAbove(q.d))
    return q.a + " " + CR + q.b + " " + CR + q.c + " " + CR + q.d + CR + CR;
  return *choices[i] + " " + CR + CR;
}

QString teachPart(const QString& teach) {
  return teach.isEmpty() ? QString() : teach + CR + CR + CR;
}
}  // namespace

bool meansAllTheAbove(const QString& choiceD) {
  return quiz::sameText(choiceD, "All the above.") || quiz::sameText(choiceD, "All of the above.");
}

QString reviewBlock(BlockKind kind, const QString& number, const QuestionFields& q) {
  QString out;
  if (kind != BlockKind::Unnumbered) out += number + ") ";
  out += q.question + " " + CR + CR;
  if (kind == BlockKind::ShowAll)
    out += "A) " + q.a + " " + CR + "B) " + q.b + " " + CR + "C) " + q.c + " " + CR + "D) " + q.d +
           " " + CR + CR;
  return out + answerPart(kind, q) + teachPart(q.teach);
}

}  // namespace review
