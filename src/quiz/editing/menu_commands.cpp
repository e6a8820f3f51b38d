// The editing menu commands: renumbering the loaded questions and loading
// them again. Each lets the command go on (returns false).
#include <optional>

#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Services.h"
#include "quiz/editing/BankEdits.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/QuestionSets.h"

namespace {
// Numbers the column 1..n over the loaded set, in its order, in one
// transaction; says so when it could not.
bool numberSet(frmMain& w, const QString& column, const QString& notDone) {
  const bool done = w.QV2D->transaction([&] {
    int n = 0;
    for (w.rs.moveFirst(); !w.rs.eof(); w.rs.moveNext()) {
      w.rs.edit();
      w.rs.setField(column, QString::number(++n));
      if (!w.rs.update()) return false;
    }
    return true;
  });
  if (!done) quiz::edit::reportFailure(notDone, *w.QV2D);
  return done;
}

// True when the loaded set is exactly the bank's questions of the chapter
// (all of them, in any order), or of the whole bank for an empty chapter;
// nothing when they could not be counted (which has been said).
std::optional<bool> holdsAll(frmMain& w, const QString& chapter) {
  const std::optional<int> all = chapter.isEmpty() ? quiz::edit::countBank(*w.QV2D)
                                                   : quiz::edit::countChapter(*w.QV2D, chapter);
  if (!all) return std::nullopt;
  if (!quiz::sameText(w.rs.table(), "Questions") || w.rs.recordCount() != *all) return false;
  if (chapter.isEmpty()) return true;
  const int at = w.rs.position();
  bool one = true;
  for (w.rs.moveFirst(); one && !w.rs.eof(); w.rs.moveNext())
    one = quiz::sameText(w.rs.field("Chapter"), chapter);
  w.rs.moveTo(at);
  return one;
}
}  // namespace

// The question numbers of one chapter, in the order the chapter is shown
// (ordered or shuffled); never on part of a chapter or on several chapters.
bool frmMain::_RenumberQuestions_Action() {
  // The reload would put a stored question into the fields being typed.
  if (refuseWhileEditPending()) return false;
  const std::optional<bool> whole = isAllKey() ? false : holdsAll(*this, txtK->text());
  if (!whole) return false;
  if (!*whole) {
    app::sayNow(
        "Renumber Question Numbers works on one whole chapter.  Load the chapter by itself "
        "(not all the questions, one level, a search or a random test) and try again.");
    return false;
  }
  if (!numberSet(*this, "QNUM", "The question numbers were not changed.")) return false;
  ReloadChapter();
  showRowAt(1);
  return false;
}

// The database numbers of the whole bank, in the order it is shown.
bool frmMain::_RenumberDatabase_Action() {
  if (refuseWhileEditPending()) return false;
  const std::optional<bool> whole = holdsAll(*this, QString());
  if (!whole) return false;
  if (!*whole) {
    app::sayNow(
        "Renumber Database works on the whole question bank.  Load all the questions (not one "
        "level, a search or a random test) and try again.");
    return false;
  }
  if (!numberSet(*this, "Call", "The database numbers were not changed.")) return false;
  ReloadDatabase();
  showRowAt(1);
  return false;
}

// Loads the set of the chapter key again (the whole bank for "All") and
// shows its first question; the position counter stays as it was.
void frmMain::ReloadChapter() {
  quiz::sets::replaceSet(*this, quiz::sets::selectByKey(*this, txtK->text()));
  UpdateDisplay();
}

// The same load: the chapter key already stands for the whole bank or one chapter.
void frmMain::ReloadDatabase() { ReloadChapter(); }
