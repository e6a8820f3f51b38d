// Clearing the memories and the question markers, for the whole bank or
// for the loaded chapter. Each clear is one statement per table in one
// transaction: every flag is reset, or none is. Rows that already hold the
// cleared value are left alone.
#include "data/NotDone.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/session/QuestionSets.h"

namespace {

const QString kQuestionMemoryWhy = QStringLiteral(
    "The Question Memory remembers all the questions you incorrectly answered and displays the "
    "statitics on the Table Of Content Window.  Deleting it will reset your questions statistics "
    "to 0.");
const QString kElephantWhy = QStringLiteral(
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you "
    "reset the Standard Question Memory.");

// The flags each memory resets; "?" is the chapter key where a statement
// ends with the chapter condition.
const QString kSnoop = QStringLiteral("UPDATE Questions SET Snoop = '' WHERE Snoop IS NOT ''");
const QString& kQuestionMemory = quiz::memory::kClearQuestionMemory;
const QString kBestScores = QStringLiteral("UPDATE Chapters SET Line = '' WHERE Line IS NOT ''");
const QString kElephant = QStringLiteral("UPDATE Questions SET Elephant = '' WHERE Elephant IS NOT ''");
const QString kMarkers = QStringLiteral("UPDATE Questions SET Remember = 'R' WHERE Remember IS NOT 'R'");
using quiz::memory::kOfChapter;

enum class Scope { WholeBank, Chapter };

struct Clear {
  QString question;  // asked first (Yes/No); empty asks nothing
  QStringList statements;
  Scope scope;
  QString what;  // named in the message when the clear fails
};

QString ask(const QString& prompt, const QString& why) { return prompt + "\r\r" + why; }

// Runs the clear after Yes. A chapter clear then shows the chapter from its
// first question, "Clear Question Markers" the whole bank (neither while an
// edit waits to be stored); the whole-bank clears of the memories leave the
// loaded set as it is.
void runClear(frmMain& w, const Clear& clear, bool showBank = false) {
  if ((clear.scope == Scope::Chapter || showBank) && w.refuseWhileEditPending()) return;
  if (!clear.question.isEmpty() && !platform::dialogs().askYesNo(clear.question)) return;
  w.setCursor(Qt::WaitCursor);
  const app::Params key =
      clear.scope == Scope::Chapter ? app::Params{w.txtK->text()} : app::Params{};
  const bool cleared = w.QV2D->transaction([&] {
    for (const QString& statement : clear.statements)
      if (!w.QV2D->execute(statement, statement.endsWith(kOfChapter) ? key : app::Params{}))
        return false;
    return true;
  });
  w.unsetCursor();
  if (!cleared) {
    app::sayNotDone(clear.what + " could not be cleared. Nothing was changed.", w.QV2D.get());
    return;
  }
  if (clear.scope == Scope::Chapter) {
    app::RecordSet chapter =
        w.QV2D->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", key);
    if (chapter.recordCount() > 0) w.loadMemorySet(std::move(chapter));
  } else if (showBank) {
    w.loadMemorySet(w.QV2D->select(quiz::sets::kWholeBank));
  }
  app::sayNow("Please exit out of chapter for changes to take effect.");
}

const Clear kClearSnoop{
    ask("Are you sure you want to reset the Snoop Memory? ",
        "The Snoop Memory keeps track of your answer choices for each question."),
    {kSnoop}, Scope::WholeBank, "The Snoop Memory"};
const QString kAskQuestionMemoryBank =
    ask("Are you sure you want to delete the Question Memory For The Entire Database? ",
        kQuestionMemoryWhy);
const QString kAskElephantBank =
    ask("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kElephantWhy);

}  // namespace

void frmMain::cmdClearSnoop_Action() { runClear(*this, kClearSnoop); }

// The memory panel's clear also empties every chapter's best score.
void frmMain::cmdClearMemory_Action() {
  runClear(*this, {kAskQuestionMemoryBank, {kQuestionMemory, kBestScores}, Scope::WholeBank,
                   "The Question Memory"});
}

void frmMain::cmdClearElephant_Action() {
  runClear(*this, {kAskElephantBank, {kElephant}, Scope::WholeBank, "The Elephant Memory"});
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
  runClear(*this, {ask("Are you sure you want to delete the Question Memory For This Chapter? ",
                       kQuestionMemoryWhy),
                   {kQuestionMemory + kOfChapter}, Scope::Chapter, "The Question Memory"});
  return false;
}

// The menu's clear over the bank keeps the best scores.
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
  runClear(*this, {kAskQuestionMemoryBank, {kQuestionMemory}, Scope::WholeBank, "The Question Memory"});
  return false;
}

bool frmMain::_ClearElephantChapter_Action() {
  runClear(*this, {ask("Are you sure you want to delete the Elephant Memory For This Chapter? ",
                       kElephantWhy),
                   {kElephant + kOfChapter}, Scope::Chapter, "The Elephant Memory"});
  return false;
}

bool frmMain::_ClearAllElephantMemory_Action() {
  runClear(*this, {kAskElephantBank, {kElephant}, Scope::WholeBank, "The Elephant Memory"});
  return false;
}

// Asks nothing, and shows the whole bank from its first question afterwards.
bool frmMain::_ClearMarkers_Action() {
  runClear(*this, {QString(), {kMarkers}, Scope::WholeBank, "The question markers"},
           /*showBank=*/true);
  return false;
}
