// Question sets of the chapter key: the level and order filters.
#include "contents/frmContents.h"
#include "data/NotDone.h"
#include "platform/Services.h"
#include "data/ChapterKey.h"
#include "quiz/layout/frmMain.h"
#include "platform/ControlText.h"
#include "quiz/session/QuestionSets.h"
#include "quiz/session/Queries.h"

bool frmMain::isAllKey() const { return app::isWholeBank(txtK->text()); }

// Loads the chapter key's set (the whole bank for "All") and shows its first
// question; true when it did. For a chapter the key is bound after the
// given values. An edit waiting to be stored keeps the set as it is.
bool frmMain::loadKeySet(const QString& allSql, const QString& chapterSql, app::Params values) {
  if (refuseWhileEditPending()) return false;
  if (!isAllKey()) values.append(txtK->text());
  if (!quiz::sets::replaceSet(*this, QV2D->select(isAllKey() ? allSql : chapterSql, values)))
    return false;
  showNewSet();
  return true;
}

// Only the questions of one level; none at all returns to the table of
// contents: said while this window still shows, in one box with what the
// load could not do or store.
void frmMain::showLevel(const QString& level) {
  app::NotDoneBox notDone;
  if (!loadKeySet(quiz::sql::kLevelAll, quiz::sql::kLevelChapter, {level})) return;
  if (!txtChapter->text().isEmpty()) return;
  app::sayNow("THERE ARE NO LEVEL " + level + " QUESTIONS.");
  platform::bringToFront(frmContents::instance());
  closeWindow();
}
