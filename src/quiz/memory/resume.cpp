// Resuming the last test: "Resume Test" of the table of contents reloads
// the chapter (or the whole bank) of the last test left through Exit, puts
// back its counts and stands on the question at which it stopped.
#include "contents/frmContents.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/session/QuestionSets.h"

// A resume that is declined, that cannot read the last test or its
// questions (said once), or whose chapter holds no questions any more (said
// too), leaves the table of contents in use: no quiz window stays in front
// on a set nobody asked for.
void frmMain::cmdResume2_Action() {
  if (refuseWhileEditPending()) return;
  const auto backToContents = [this] {
    platform::bringToFront(frmContents::instance());
    closeWindow();
  };
  if (!platform::dialogs().askYesNo("Are you sure you would like to resume the last saved test? ")) {
    backToContents();
    return;
  }
  rs2 = QV2D->select("select * from Settings1");
  rs2.moveFirst();
  // A last test that cannot be read names no chapter to look for.
  if (!rs2.isValid()) {
    app::sayNotDone("The last test could not be read from the database.", QV2D.get());
    backToContents();
    return;
  }
  const QString chapter = rs2.field("Chapter");
  const QString last = rs2.field("Total");
  const bool all = app::isWholeBank(chapter);
  app::RecordSet result = quiz::sets::selectByKey(*this, chapter);
  if (!result.isValid()) {
    app::sayNotDone(quiz::sets::kQuestionsUnread, QV2D.get());
    backToContents();
    return;
  }
  if (result.recordCount() == 0) {
    app::sayNow("The questions of the last test (" + platform::isolated(chapter) +
                ") are no longer in the database.");
    backToContents();
    return;
  }
  // The question shown at the exit: its bank number for the whole bank,
  // else its number within the chapter; the first in table order wins, and
  // the set starts at its first question when none carries the number.
  const QString number = all ? QStringLiteral("Call") : QStringLiteral("QNUM");
  if (!loadMemorySet(std::move(result),
                     [&](const app::RecordSet& row) { return quiz::sameText(row.field(number), last); }))
    return;
  txtCorrect->setText(rs2.field("Correct"));
  txtIncorrect->setText(rs2.field("Incorrect"));
  txtScore->setText(rs2.field("Score"));
  txtCount1->setText(rs2.field("Count"));
  txtQNUMLook->setText(last);
  txtChapterLook->setText(chapter);
  txtK->setText(all ? QStringLiteral("All") : chapter);
  quiz::memory::showRenumberItems(*this);
  quiz::memory::forgetReportedTest(*this);
}
