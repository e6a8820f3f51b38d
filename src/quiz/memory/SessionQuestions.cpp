// Finding the bank's question behind a saved session's row.
#include "quiz/memory/SessionQuestions.h"

#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/Queries.h"
#include "quiz/session/QuestionSets.h"

namespace quiz::memory {

bool isSessionRow(const app::RecordSet& row) {
  return row.table().compare(QLatin1String("Clone"), Qt::CaseInsensitive) == 0;
}

// The brace list fills SavedQuestion in its member order (chapter, number, question, answer, a to
// d), so reordering those members would silently swap fields.
SavedQuestion savedQuestion(const app::RecordSet& row) {
  return {row.field("Chapter"), row.field("QNUM"), row.field("Question"), row.field("Answer"),
          row.field("A"),       row.field("B"),    row.field("C"),        row.field("D")};
}

namespace {

bool isSavedQuestion(const app::RecordSet& row, const SavedQuestion& saved) {
  // A row past the end never matches, so the search loop can pass its last row without reading
  // fields.
  if (row.eof()) return false;
  const auto same = [&](const char* column, const QString& text) {
    return trimBlanks(row.field(QLatin1String(column))) == trimBlanks(text);
  };
  // Only the number and the answer go through sameText; the question and choice texts must be
  // equal after trimming, so a changed case in a text makes a different question.
  return sameText(trimBlanks(row.field("QNUM")), trimBlanks(saved.number)) &&
         sameText(trimBlanks(row.field("Answer")), trimBlanks(saved.answer)) &&
         same("Question", saved.question) && same("A", saved.a) && same("B", saved.b) &&
         same("C", saved.c) && same("D", saved.d);
}

// "Question 3 of chapter Trauma, as saved in this session,"
QString savedQuestionName(const SavedQuestion& saved) {
  return "Question " + trimBlanks(saved.number) + " of chapter " + platform::isolated(saved.chapter) +
         ", as saved in this session,";
}

}  // namespace

std::optional<app::RecordSet> bankRowOfSavedQuestion(frmMain& w, const SavedQuestion& saved,
                                                     const QString& notDone) {
  app::RecordSet chapter = w.QV2D->select(quiz::sql::kChapter, {saved.chapter});
  if (!chapter.isValid()) {
    app::sayNotDone(quiz::sets::kQuestionsUnread, w.QV2D.get());
    return std::nullopt;
  }
  // The first matching row wins, and the recordset is returned standing on it.
  for (chapter.moveFirst(); !chapter.eof(); chapter.moveNext())
    if (isSavedQuestion(chapter, saved)) return chapter;
  // An unreadable chapter is reported above through sayNotDone instead, so each failure gives one
  // message.
  platform::dialogs().message(savedQuestionName(saved) + " is no longer in the question bank. " +
                              notDone);
  return std::nullopt;
}

}  // namespace quiz::memory
