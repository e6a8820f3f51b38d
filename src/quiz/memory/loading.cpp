// Loading the study-memory sets into the quiz window, and the steps the
// memory commands share.
#include <QAction>

#include "data/ChapterKey.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/memory/SessionQuestions.h"
#include "quiz/session/QuestionSets.h"

namespace quiz::memory {

namespace {
DrillStatements drill(const QString& condition) {
  const QString all = "SELECT * FROM Questions WHERE " + condition;
  return {all, all + " And UPPER(Chapter) = UPPER(?)"};
}
}  // namespace

const QString kInQuestionMemory = QStringLiteral("UPPER(X) = 'X'");
// A wrongly answered question stays answered when its marker was cleared,
// as the table of contents counts it.
const DrillStatements kUnanswered = drill("UPPER(Remember) = 'R' AND UPPER(X) IS NOT 'X'");
const DrillStatements kQuestionMemory = drill(kInQuestionMemory);
const DrillStatements kElephantMemory = drill("UPPER(Elephant) = 'X'");

void showRenumberItems(frmMain& w) {
  const bool all = app::isWholeBank(w.txtK->text());
  w.RenumberDatabase()->setVisible(all);
  w.RenumberDatabase()->setEnabled(all);
  w.RenumberQuestions()->setVisible(!all);
  w.RenumberQuestions()->setEnabled(!all);
}

QString loadedSession(const frmMain& w) {
  if (!isSessionRow(w.rs)) return QString();
  app::RecordSet rows = w.rs;
  rows.moveFirst();
  return rows.field("Bookmark");
}

namespace {
const char* const kReported = "quorvaneReportedCounts";
QStringList counts(const frmMain& w) {
  return {w.txtCorrect->text(), w.txtIncorrect->text(), w.txtScore->text(), w.txtCount1->text()};
}
}  // namespace

void rememberReportedTest(frmMain& w) { w.setProperty(kReported, counts(w)); }
void forgetReportedTest(frmMain& w) { w.setProperty(kReported, QVariant()); }
bool showsReportedTestOnly(const frmMain& w) {
  const QVariant reported = w.property(kReported);
  return reported.isValid() && reported.toStringList() == counts(w);
}

void reloadKeyChapter(frmMain& w) {
  app::RecordSet chapter = quiz::sets::selectByKey(w, w.txtK->text());
  if (chapter.recordCount() > 0) w.loadMemorySet(std::move(chapter));
}

}  // namespace quiz::memory

bool frmMain::loadMemorySet(app::RecordSet result,
                            const std::function<bool(const app::RecordSet&)>& pick) {
  if (!quiz::sets::replaceSet(*this, std::move(result))) return false;
  showNewSet();
  if (!pick) return true;
  for (int row = 0; row < rs.recordCount(); ++row) {
    rs.moveTo(row);
    if (pick(rs)) {
      showReachedRow();
      return true;
    }
  }
  rs.moveFirst();  // the wanted question is gone: the set starts at its first
  return true;
}
