/*
 * Holds the fixed tables and pure functions behind answering: the answer-mode table searched by
 * its text, the mask of choices left visible when only the correct answer is shown, the lines
 * spoken after a verdict, and quote doubling for SQL text. Every comparison of letters, mode texts
 * and verdicts goes through one case-insensitive helper, so "a" matches "A" and "correct" matches
 * "Correct". Nothing here keeps state beyond its static tables.
 */
#include "quiz/session/AnswerRules.h"

namespace quiz {

namespace {
// Qt::CaseInsensitive comparison; every match in this file goes through it.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Fields follow AnswerMode's order: text, hidden menu item, then the answerButton, scoreGroup,
// cheatButton and onlyCorrectChoice flags. The last entry is the only one with an empty menu item
// and the only one with onlyCorrectChoice set.
const AnswerMode kModes[] = {
    {"Use Answer Button", "mnuUserAnswerButton", true, true, false, false},
    {"Bypass Answer Button", "mnuBipassAnswerButton", false, true, false, false},
    {"Turbo-Answer", "OptionsTurboAnswer", false, true, false, false},
    {"Don't Tell Me How I'm Doing", "OptionsDontTell", false, false, true, false},
    {kShowOnlyCorrect, "", false, true, false, true},
};
}  // namespace

// A span over the static array, so it stays valid for the whole run.
std::span<const AnswerMode> answerModes() { return kModes; }

// Built once on the first call; these are the non-empty hiddenMenuItem values of kModes, in the
// same order.
const QStringList& answerModeMenuItems() {
  static const QStringList items{"mnuUserAnswerButton", "mnuBipassAnswerButton",
                                 "OptionsTurboAnswer", "OptionsDontTell"};
  return items;
}

// Linear search; the pointer points into the static table, so it never dangles.
const AnswerMode* findAnswerMode(const QString& text) {
  for (const AnswerMode& m : kModes)
    if (same(m.text, text)) return &m;
  return nullptr;
}

// Example: answer "c" gives {false, false, true, false}; answer "D" with choice D "all the above."
// gives all four true; answer "E" or "" gives nothing.
std::optional<std::array<bool, 4>> choicesToShow(const QString& answer, const QString& choiceD) {
  static const QString letters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) {
    if (!same(answer, letters[i])) continue;
    // Only these two spellings mean "every choice is right"; any other
    // wording of choice D (such as "All of the above.") shows D alone.
    if (i == 3 && (same(choiceD, "All the above.") || same(choiceD, "All of the above")))
      return std::array<bool, 4>{true, true, true, true};
    std::array<bool, 4> show{false, false, false, false};
    show[i] = true;
    return show;
  }
  return std::nullopt;
}

QStringList spokenFeedback(const QString& verdict, const QString& answer,
                           const std::array<QString, 4>& choices) {
  if (same(verdict, "Correct")) return {"Correct!"};
  // Any other verdict, an empty one included, yields an empty list, so nothing is spoken.
  if (!same(verdict, "Incorrect")) return {};
  // The announcement for C has no blank after it; the others have one.
  static const QString announcements[] = {"The Correct Answer was A! ", "The Correct Answer was B! ",
                                          "The Correct Answer was C!", "The Correct Answer was D! "};
  static const QString letters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i)
    if (same(answer, letters[i])) return {"Incorrect!", announcements[i], choices[i]};
  return {"Incorrect!"};
}

QString EscapeSQLData(const QString& text) {
  // replace() works in place on the copy; "it's" becomes "it''s".
  QString out = text;
  return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

}  // namespace quiz
