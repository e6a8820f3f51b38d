// Copying a chapter's questions into another chapter (Commit in Copy mode).
#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Services.h"

namespace {
const QChar CR('\r');
// The columns a copy takes over from its question; the chapter is the
// destination's.
const char* const kCopiedColumns[] = {"Question", "Answer", "QNUM", "Call", "A",       "B",
                                      "C",        "D",      "Memo", "Remember", "Teach", "FF"};
}  // namespace

void frmContents::CallCopy() {
  const QString source = txtChapter->text();
  if (!platform::dialogs().askYesNo("Are you sure you want to copy the questions from " +
                                    platform::isolated(source) + " to " +
                                    platform::isolated(txtRename->text()) + "?"))
    return;
  if (txtNewChapter->text().isEmpty()) {
    platform::dialogs().message("Please select a chapter on the list to copy.");
    return;
  }
  if (quiz::trimBlanks(txtRename->text()).isEmpty()) {
    platform::dialogs().message("Please type in your detination chapter.");
    txtRename->setFocus();
    return;
  }
  if (!CheckList()) return;
  if (txtCheck->text().isEmpty() && !creating_) {
    if (askToCreateDestination()) createDestination(cmdCopy);
    return;
  }
  const QString destination = quiz::trimBlanks(txtRename->text());
  // The source's questions are read whole before the first insert, so a
  // chapter copied into itself is doubled once.
  moved_ = runChange(
      [&] {
        rs = QV2D->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {source});
        if (!rs.isValid()) return false;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
          app::Record copy;
          for (const char* column : kCopiedColumns) copy.append({column, rs.field(column)});
          copy.append({"Chapter", destination});
          if (!QV2D->insert("Questions", copy)) return false;
        }
        return true;
      },
      "The questions of chapter " + platform::isolated(source) + " could not be copied to " +
          platform::isolated(destination) +
          ". Nothing was changed.");
  if (!moved_) return;
  platform::dialogs().message("Mission Accomplished" + QString(CR) +
                              "All questions have been copied from " + platform::isolated(source) + " to " +
                              platform::isolated(txtRename->text()) + ".");
  platform::push(cmdCancel);
}
