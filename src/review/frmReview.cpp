// The narrative review window's own commands: Delete's guard of the
// window-size store, and Exit. Choosing, showing, editing and reading are
// the shared EntryBook's.
#include "review/frmReview.h"

#include "contents/frmContents.h"
#include "platform/Services.h"

frmReview::frmReview()
    : EntryBook("frmReview", {"Recall", "Chapter", "Time", "select * from Recall", /*sorted=*/false,
                              "review", "reviews"}) {}

// The first row keeps the table of contents' window size: Delete refuses it.
bool frmReview::mayDelete(const QString& title) {
  const qint64 first = QV2D->count(
      "SELECT COUNT(*) FROM Recall WHERE rowid = (SELECT MIN(rowid) FROM Recall) "
      "AND UPPER(Chapter) = UPPER(?)",
      {title});
  if (first < 0) {
    terms::sayNotDone(entryName(title) + " could not be deleted.", QV2D.get());
    return false;
  }
  if (first > 0) {
    platform::dialogs().message(
        "This entry also keeps the program's window size, so it cannot be deleted. You can change "
        "its title and text instead.");
    return false;
  }
  return true;
}

void frmReview::cmdExit_Action() { closeWindow(); }

// Exit and the close box alike: the speech stops and the table of contents,
// which hid itself when it opened this window, is shown again.
void frmReview::Event_Close() {
  platform::speech().say(" ", true);
  if (frmContents* toc = frmContents::existing()) terms::showInFront(toc);
}
