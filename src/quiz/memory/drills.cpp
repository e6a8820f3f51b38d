// Drilling the memories: the unanswered questions, the question memory and
// the Elephant memory of a chapter or of the whole bank. The table of
// contents presses the three hidden buttons right after showing the quiz
// window; the Questions menu offers the drills of the two memories.
#include "contents/frmContents.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/session/QuestionSets.h"

using quiz::memory::DrillStatements;

namespace {

const QString kNoIncorrect = QStringLiteral("You have no incorrectly answered questions currently stored.");

enum class Scope { WholeBank, Chapter, AsContents };
// What an empty drill does: back to the table of contents (closing the quiz
// window), or the Elephant button's reload of the chapter or the bank.
enum class WhenEmpty { BackToContents, ReloadKey };

// The buttons take the whole bank when the table of contents' key is "All"
// and else the quiz window's own chapter; the menu items have a fixed scope.
bool wholeBank(Scope scope) {
  if (scope == Scope::AsContents) return app::isWholeBank(frmContents::instance()->txtK->text());
  return scope == Scope::WholeBank;
}

void runDrill(frmMain& w, const DrillStatements& drill, Scope scope, const QString& emptyMessage,
              WhenEmpty whenEmpty = WhenEmpty::BackToContents) {
  if (w.refuseWhileEditPending()) return;
  const bool all = wholeBank(scope);
  app::RecordSet result =
      all ? w.QV2D->select(drill.wholeBank) : w.QV2D->select(drill.chapter, {w.txtK->text()});
  if (!result.isValid() || result.recordCount() > 0) {
    w.loadMemorySet(std::move(result));
    return;
  }
  app::sayNow(emptyMessage);  // with a change let go unstored before it
  if (whenEmpty == WhenEmpty::ReloadKey) {
    w.loadMemorySet(quiz::sets::selectByKey(w, all ? QStringLiteral("All") : w.txtK->text()));
    platform::bringToFront(frmContents::instance());
    return;
  }
  platform::bringToFront(frmContents::instance());
  w.closeWindow();
}

}  // namespace

void frmMain::cmdUnanswered_Action() {
  runDrill(*this, quiz::memory::kUnanswered, Scope::AsContents,
           "You have no unanswered questions currently stored.");
}

void frmMain::cmdResume3_Action() {
  runDrill(*this, quiz::memory::kQuestionMemory, Scope::AsContents, kNoIncorrect);
}

void frmMain::cmdElephant_Action() {
  runDrill(*this, quiz::memory::kElephantMemory, Scope::AsContents,
           "You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.",
           WhenEmpty::ReloadKey);
}

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
  runDrill(*this, quiz::memory::kQuestionMemory, Scope::Chapter, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
  runDrill(*this, quiz::memory::kQuestionMemory, Scope::WholeBank, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
  runDrill(*this, quiz::memory::kElephantMemory, Scope::Chapter, kNoIncorrect);
  return false;
}

bool frmMain::_QuestionsAllElephant_Action() {
  runDrill(*this, quiz::memory::kElephantMemory, Scope::WholeBank, kNoIncorrect);
  return false;
}
