// The terminology library's own commands: search, "Create Custom Test" and
// Exit. Choosing, showing, editing and reading are the shared EntryBook's.
#include "terms/frmTerms.h"

#include "terms/frmVocab.h"

// A term and its definition are stored without the white space at their ends:
// spaces, tabs, line breaks and the like.
frmTerms::frmTerms()
    : EntryBook("frmTerms", {"Terms", "Terms", "Def", "select ID, terms, def, chapter from Terms",
                             /*sorted=*/true, "term", "terms",
                             [](const QString& text) { return text.trimmed(); }}) {}

// Every key released searches: the typed text is the LIKE pattern, so the
// whole term must match (case aside) unless the user types "%" or "_". The
// list, its choice and the buttons stay as they are.
bool frmTerms::txtSearch_KeyUp(const QString&) {
  const QString pattern = txtSearch->text();
  // A pattern SQLite cannot match (too long, or holding a NUL) finds nothing,
  // like any other that matches no term.
  showRows(QV2D->canMatch(pattern)
               ? QV2D->select("SELECT * FROM Terms WHERE UPPER(terms) LIKE UPPER(?)", {pattern})
               : QV2D->select("SELECT * FROM Terms WHERE 0"),
           false);
  lblSearch->setText("Click To Clear");
  if (!rs.isValid()) terms::sayNotDone("The terms could not be read from the database.", QV2D.get());
  return false;
}

// A click on the caption empties the search field; no search runs, so the
// display keeps what it shows.
bool frmTerms::lblSearch_MouseDown(int, int) {
  txtSearch->setText(QString());
  lblSearch->setText("Search");
  return false;
}

void frmTerms::cmdCreate_Action() { frmVocab::instance()->Show(); }

// Speech under way goes on.
void frmTerms::cmdExit_Action() { closeWindow(); }
