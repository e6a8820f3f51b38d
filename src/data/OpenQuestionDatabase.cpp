#include "data/Database.h"
#include "platform/Services.h"

void OpenQuestionDatabase(std::shared_ptr<app::Connection>& QV2D) {
  auto opened = app::Connection::open(app::questionDatabasePath());
  const auto check = opened ? opened->holdsQuestionBank() : app::Connection::BankCheck::No;
  if (check == app::Connection::BankCheck::Busy) {
    // Another program keeps the bank locked beyond the bounded wait. The
    // program carries on: a window that holds a connection keeps it, and the
    // statements that still meet the lock report what they could not do.
    if (!QV2D) QV2D = std::move(opened);
    return;
  }
  if (check == app::Connection::BankCheck::Yes) {
    // The window keeps one connection: the new one replaces the one it held.
    QV2D = std::move(opened);
    return;
  }
  // No file, or a file that is not a question bank (empty, or without the
  // bank's tables).
  QV2D.reset();
  platform::dialogs().message("Cannot open the database.  Aborting.");
  platform::quitProgram(0);
}
