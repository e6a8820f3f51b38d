// Random tests, and the chapter chooser for a random test over several
// chapters.
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"
#include "quiz/session/Numbers.h"
#include "quiz/session/QuestionSets.h"
#include "quiz/session/Queries.h"
#include "quiz/session/frmInput.h"

// Asks for the number of questions; the dialog's "Ok" builds the test.
void frmMain::openCountDialog(const QString& mode) {
  frmInput* dialog = frmInput::instance();
  dialog->show();
  dialog->lblTitle->setText("How Many Questions Would Like For This Test?");
  dialog->txtTrace->setText(mode);
}

// A random test of the current chapter; with the key "All" of the whole bank.
// The count is bound as the limit (a negative count has none).
void frmMain::CallRandomChapter() {
  const qint64 count = quiz::int32Value(txtInput->text());
  if (quiz::sets::replaceSet(*this, isAllKey() ? QV2D->select(quiz::sql::kRandomAll, {count})
                                               : QV2D->select(quiz::sql::kRandomChapter,
                                                              {txtK->text(), count})))
    showNewSet();
}

// A random test of the whole bank; the window then works on the whole bank.
void frmMain::CallRandomAll() {
  const qint64 count = quiz::int32Value(txtInput->text());
  txtK->setText("All");
  if (quiz::sets::replaceSet(*this, QV2D->select(quiz::sql::kRandomAll, {count}))) showNewSet();
}

QString frmMain::EscapeSQLData(const QString& text) { return quiz::EscapeSQLData(text); }
