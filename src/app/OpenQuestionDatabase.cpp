#include "app/Database.h"
#include "platform/Services.h"

void OpenQuestionDatabase(std::shared_ptr<app::Connection>& QV2D) {
  // The window keeps one connection: the new one replaces the one it held.
  QV2D = app::Connection::open(app::questionDatabasePath());
  if (QV2D) return;
  platform::dialogs().message("Cannot open the database.  Aborting.");
  platform::quitProgram(0);
}
