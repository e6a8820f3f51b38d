// The narrative review window's own commands: Delete's guard of the
// window-size store, and Exit. Choosing, showing, editing and reading are
// the shared EntryBook's.
#include "review/frmReview.h"

#include "contents/frmContents.h"
#include "platform/Services.h"

frmReview::frmReview()
    : EntryBook("frmReview", {"Recall", "Chapter", "Time", "select * from Recall", /*sorted=*/false,
                              "review"}) {}

bool frmReview::namesWindowSizeStore(const QString& title) {
  return QV2D->select("SELECT COUNT(*) AS N FROM Recall WHERE rowid = (SELECT MIN(rowid) FROM Recall) "
                      "AND UPPER(Chapter) = UPPER(?)",
                      {title})
             .field("N")
             .toInt() > 0;
}

// The first row keeps the table of contents' window size: Delete refuses it.
void frmReview::cmdDelete_Action() {
  if (!rs.eof() && namesWindowSizeStore(txtTerm->text())) {
    platform::dialogs().message(
        "This entry also keeps the program's window size, so it cannot be deleted. You can change "
        "its title and text instead.");
    return;
  }
  EntryBook::cmdDelete_Action();
}

void frmReview::cmdExit_Action() { closeWindow(); }

// Exit and the close box alike: the speech stops and the table of contents,
// which hid itself when it opened this window, is shown again.
void frmReview::Event_Close() {
  platform::speech().say(" ", true);
  if (frmContents* toc = frmContents::existing()) terms::showInFront(toc);
}
