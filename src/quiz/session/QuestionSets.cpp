// The quiz window's question-set statements and their loading.
#include "quiz/session/QuestionSets.h"

#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "platform/Isolated.h"
#include "platform/Pictures.h"

#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"
#include "platform/ControlText.h"

namespace quiz::sets {

bool isAll(const QString& key) { return app::isWholeBank(key); }

bool askToFillChapter(const QString& key) {
  return platform::dialogs().askYesNo("There are no questions in Chapter " + platform::isolated(key) +
                                      ", would you like to add some?");
}

qint64 countWholeBank(frmMain& w) {
  // A negative count, which showBankCount treats as unreadable, is clamped to 0.
  return std::max<qint64>(w.QV2D->count("SELECT count(*) FROM Questions"), 0);
}

// A count that cannot be read shows no number (not a 0).
void showBankCount(frmMain& w) {
  const qint64 n = w.QV2D->count("SELECT count(*) FROM Questions");
  w.txtSqlCall->setText(n < 0 ? QString() : QString::number(n));
}

app::RecordSet selectByKey(frmMain& w, const QString& key) {
  // The whole bank uses kWholeBank's column list; a chapter uses SELECT * with the key bound and
  // both sides upper-cased, so "ch1" finds "CH1".
  if (isAll(key)) return w.QV2D->select(kWholeBank);
  return w.QV2D->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {key});
}

app::RecordSet selectContaining(frmMain& w, const QString& text) {
  // Example: "cell" becomes "%cell%", bound once for each of the six columns.
  const QString p = "%" + text + "%";
  // A text no question can hold (a NUL, or longer than SQLite matches) finds
  // nothing, like any other text that is nowhere.
  if (!w.QV2D->canMatch(p)) return w.QV2D->select("SELECT * FROM Questions WHERE 0");
  return w.QV2D->select(
      "SELECT * FROM Questions WHERE (Question) Like ?  Or  (A) Like ? Or  (B) Like ? "
      "Or  (C) Like ? Or  (D) Like ? Or (Memo) Like ?",
      {p, p, p, p, p, p});
}

bool reloadSet(frmMain& w, app::RecordSet result) {
  // A failed select leaves w.rs and its position untouched.
  if (!result.isValid()) {
    app::sayNotDone(kQuestionsUnread, w.QV2D.get());
    return false;
  }
  w.rs = std::move(result);
  w.rs.moveFirst();
  return true;
}

bool replaceSet(frmMain& w, app::RecordSet result) {
  if (!reloadSet(w, std::move(result))) return false;
  // keepVerdict false also hides the verdict from the previous set.
  clearChoice(w, false);
  return true;
}

bool writeToQuestion(frmMain& w, app::RecordSet& row,
                     const std::function<bool(app::RecordSet&)>& writes) {
  // ID is the table's row key.
  const QString id = row.field("ID");
  // A match needs the same ID and the same table name, compared without case.
  const auto sameQuestion = [&] {
    return w.rs.field("ID") == id && w.rs.table().compare(row.table(), Qt::CaseInsensitive) == 0;
  };
  // When the loaded set already stands on the question, it is written in place without moving.
  if (sameQuestion()) return writes(w.rs);
  // The position is saved so that the scan does not move the user: it is restored both after a
  // match and after a scan that finds nothing.
  const int stood = w.rs.position();
  for (w.rs.moveFirst(); !w.rs.eof(); w.rs.moveNext()) {
    if (!sameQuestion()) continue;
    const bool written = writes(w.rs);
    w.rs.moveTo(stood);
    return written;
  }
  w.rs.moveTo(stood);
  // The question is not in the loaded set, so the caller's own row takes the writes.
  return writes(row);
}

void clearChoice(frmMain& w, bool keepVerdict) {
  for (platform::OptionButton* o : {w.optA, w.optB, w.optC, w.optD}) o->setValue(false);
  // The answer letter stays visible only while editing is on.
  w.txtAnswer->setVisible(w.editingOn());
  if (!keepVerdict) w.txtSA->setVisible(false);
  for (platform::PictureCanvas* r : {w.radA, w.radB, w.radC, w.radD}) r->setBackdrop(app::radOff());
}

void showAttachmentButtons(frmMain& w) {
  // Each button is visible exactly when its field holds text.
  w.cmdTeach2->setVisible(!w.txtTeach->text().isEmpty());
  w.cmdPicture->setVisible(!w.txtImage->text().isEmpty());
  w.cmdVideo->setVisible(!w.txtVideo->text().isEmpty());
}

void showReachedQuestion(frmMain& w) {
  // The picture canvas and movie are hidden before the new question's own buttons and choices are
  // shown.
  w.Canvas4->setVisible(false);
  w.mov1->setVisible(false);
  showAttachmentButtons(w);
  w.showChoicesByMode();
}

}  // namespace quiz::sets
