#pragma once
// The rules of answering that do not depend on the window: the five answer
// modes and what each shows, which choices "Show Only Correct Answer" leaves
// visible, what the voice says after an answer, and the quoting of a text
// for an SQL literal.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

namespace quiz {

// One answer mode as the Options menu offers it. The menu item of the
// active mode is hidden (except "Show Only Correct Answers", which always
// stays); the flags say what the window shows in that mode.
struct AnswerMode {
  QString text;            // as stored in the settings row and shown in txtOption
  QString hiddenMenuItem;  // the item hidden while the mode is active; empty for none
  bool answerButton;       // cmdAnswer2 visible
  bool scoreGroup;         // grp1 visible
  bool cheatButton;        // cmdCheat visible
  bool onlyCorrectChoice;  // the correct choice alone is shown (CallAnswerShow)
};

// The five modes in menu order.
std::span<const AnswerMode> answerModes();
// The four menu items that the modes hide and show, in menu order.
const QStringList& answerModeMenuItems();
// The mode whose text equals text, ignoring case; nothing for any other text.
const AnswerMode* findAnswerMode(const QString& text);

inline const QString kShowOnlyCorrect = QStringLiteral("Show Only Correct Answer");

// Which of the choices A to D "Show Only Correct Answer" shows for the
// correct letter and the text of choice D; nothing when the letter is none
// of A to D (the choices then keep what they show).
std::optional<std::array<bool, 4>> choicesToShow(const QString& answer, const QString& choiceD);

// What the voice says after an answer, in order: the verdict, and after a
// wrong answer the correct letter and the text of the correct choice.
QStringList spokenFeedback(const QString& verdict, const QString& answer,
                           const std::array<QString, 4>& choices);

// The text with every single quote doubled, for use inside an SQL string
// literal. Statements bind their values instead; this serves only texts
// that are shown as SQL.
QString EscapeSQLData(const QString& text);

}  // namespace quiz
