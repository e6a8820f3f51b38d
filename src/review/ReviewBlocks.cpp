#include "review/ReviewBlocks.h"

#include <array>

#include "platform/ControlText.h"
#include "printing/QuestionSetWalk.h"

namespace review {
namespace {
constexpr QChar CR = QChar(13);

// The pieces are appended to one text in place: a whole bank's review is
// millions of pieces, and no piece is copied twice.
void answerPart(QString& out, BlockKind kind, const QuestionFields& q) {
  const std::array<const QString*, 4> choices{&q.a, &q.b, &q.c, &q.d};
  const int i = printing::correctChoice(q.answer);
  if (i < 0) return;
  // Answer D reading "all the above" stands for the four choices, except in
  // the show-all form, which has listed them already.
  if (i == 3 && kind != BlockKind::ShowAll && meansAllTheAbove(q.d)) {
    for (const QString* choice : {&q.a, &q.b, &q.c}) out.append(*choice).append(u' ').append(CR);
    out.append(q.d).append(CR).append(CR);
    return;
  }
  out.append(*choices[i]).append(u' ').append(CR).append(CR);
}
}  // namespace

bool meansAllTheAbove(const QString& choiceD) {
  return quiz::sameText(choiceD, "All the above.") || quiz::sameText(choiceD, "All of the above.");
}

void appendReviewBlock(QString& out, BlockKind kind, const QString& number, const QuestionFields& q) {
  if (kind != BlockKind::Unnumbered) out.append(number).append(u") ");
  out.append(q.question).append(u' ').append(CR).append(CR);
  if (kind == BlockKind::ShowAll) {
    const std::array<std::pair<const char16_t*, const QString*>, 4> lines{
        {{u"A) ", &q.a}, {u"B) ", &q.b}, {u"C) ", &q.c}, {u"D) ", &q.d}}};
    for (const auto& [letter, text] : lines) out.append(QStringView(letter)).append(*text).append(u' ').append(CR);
    out.append(CR);
  }
  answerPart(out, kind, q);
  if (!q.teach.isEmpty()) out.append(q.teach).append(CR).append(CR).append(CR);
}

QString reviewBlock(BlockKind kind, const QString& number, const QuestionFields& q) {
  QString out;
  appendReviewBlock(out, kind, number, q);
  return out;
}

}  // namespace review
