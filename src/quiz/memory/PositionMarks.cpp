// The answered-position marks kept in table Mark and, for positions beyond
// its last row, by the window.
#include "quiz/memory/PositionMarks.h"

#include <QVariant>

#include "data/NotDone.h"
#include "platform/ControlText.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/Queries.h"

namespace quiz::marks {

namespace {
const char* const kKept = "quorvaneMarksBeyondTable";

QList<int> kept(const frmMain& w) { return w.property(kKept).value<QList<int>>(); }
}  // namespace

void emptyAll(frmMain& w) {
  w.setProperty(kKept, QVariant());
  if (w.QV2D && !w.QV2D->execute("update Mark set XX=''"))
    app::sayNotDone("The answered-question marks could not be cleared.", w.QV2D.get());
}

void startAfresh(frmMain& w) {
  emptyAll(w);
  w.lblX->setText("");
  w.wq = w.QV2D->select(quiz::sql::kMarks);
  w.wq.moveFirst();
}

void keepBeyondTable(frmMain& w, int position) {
  QList<int> marks = kept(w);
  if (!marks.contains(position)) marks.append(position);
  w.setProperty(kKept, QVariant::fromValue(marks));
}

bool keptBeyondTable(const frmMain& w, int position) { return kept(w).contains(position); }

bool markShown(frmMain& w) {
  w.txtIDKey->setText(w.txtKey->text());
  w.lblX->setText("X");
  if (w.wq.eof()) {
    keepBeyondTable(w, w.txtSet->text().toInt());
    return true;
  }
  // The Mark cursor stays on the shown position's row, which now holds the
  // mark in memory as in the table.
  w.wq.edit();
  w.wq.setField("XX", quiz::trimBlanks(w.lblX->text()));
  if (!w.wq.update()) return false;
  w.lblX->setText(w.wq.field("XX"));
  return true;
}

QList<int> keptMarks(const frmMain& w) { return kept(w); }

void restoreKeptMarks(frmMain& w, const QList<int>& marks) {
  w.setProperty(kKept, marks.isEmpty() ? QVariant() : QVariant::fromValue(marks));
}

void showKeptMark(frmMain& w) {
  if (w.wq.eof() && keptBeyondTable(w, w.txtSet->text().toInt())) w.lblX->setText("X");
}

}  // namespace quiz::marks
