// Random tests, and the chapter chooser for a random test over several
// chapters.
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"
#include "platform/Numbers.h"
#include "quiz/session/QuestionSets.h"
#include "quiz/session/Queries.h"
#include "quiz/session/frmInput.h"

// Asks for the number of questions; the dialog's "Ok" builds the test.
void frmMain::openCountDialog(const QString& mode) {
  if (refuseWhileEditPending()) return;
  frmInput* dialog = frmInput::instance();
  dialog->show();
  dialog->lblTitle->setText("How Many Questions Would Like For This Test?");
  dialog->txtTrace->setText(mode);
}

// A random test of the current chapter; with the key "All" of the whole bank.
// The count is bound as the limit (a negative count has none).
void frmMain::CallRandomChapter() {
  const qint64 count = quiz::countValue(txtInput->text());
  // A test that cannot be read keeps the set and run of the moment.
  const bool read = quiz::sets::replaceSet(
      *this, isAllKey() ? QV2D->select(quiz::sql::kRandomAll, {count})
                        : QV2D->select(quiz::sql::kRandomChapter, {txtK->text(), count}));
  if (read) showNewSet();
}

// A random test of the whole bank; the window then works on the whole bank.
void frmMain::CallRandomAll() {
  const qint64 count = quiz::countValue(txtInput->text());
  app::RecordSet test = QV2D->select(quiz::sql::kRandomAll, {count});
  if (!quiz::sets::replaceSet(*this, std::move(test))) return;
  txtK->setText("All");
  showNewSet();
}

QString frmMain::EscapeSQLData(const QString& text) { return quiz::EscapeSQLData(text); }
