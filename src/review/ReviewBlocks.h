#pragma once
// The review text: one block per question, built from the question's fields
// alone. Line breaks are carriage returns; every piece is appended unchanged
// (not trimmed), so the blanks before the breaks are part of the text.
#include <QString>

namespace review {

enum class BlockKind {
  Numbered,    // "N) " question, the correct answer, the teach text
  Unnumbered,  // the same without the number
  ShowAll,     // "N) " question, the four choices, the correct choice again, the teach text
};

// The fields of one question as the quiz window shows them.
struct QuestionFields {
  QString question, a, b, c, d;
  QString answer;  // the letter A to D, compared ignoring case; anything else names no choice
  QString teach;
};

// The block of the given kind for the question; number is the item number
// as written (used by the numbered and show-all kinds).
QString reviewBlock(BlockKind kind, const QString& number, const QuestionFields& q);
// The same block appended to out.
void appendReviewBlock(QString& out, BlockKind kind, const QString& number, const QuestionFields& q);

// Choice D as the all-the-above sign of the review text: "All the above." or
// "All of the above.", in any letter case, with nothing else around it.
bool meansAllTheAbove(const QString& choiceD);

}  // namespace review
