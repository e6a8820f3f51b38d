#pragma once
// A quiz window on the small bank, loaded with one chapter the way the
// opening leaves it: position 1, both cursors on their first rows, counters
// at 0, the answer mode given. Fields the display would fill for the shown
// question are filled by show(), so these tests rely only on their own code.
#include <QCoreApplication>
#include <QTest>

#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"
#include "support/TestEnv.h"
#include "support/Waits.h"

namespace quizrun {

struct QuizRun {
  testsupport::TestEnv env;
  frmMain* w = nullptr;

  explicit QuizRun(const QString& chapter = "Anatomy", const QString& mode = "Bypass Answer Button") {
    env.makeBank(testsupport::TestEnv::smallBank());
    frmContents::instance()->txtK->setText(chapter);
    w = frmMain::instance();
    if (!w->QV2D) OpenQuestionDatabase(w->QV2D);
    load(chapter);
    w->txtOption->setText(mode);
  }

  // Loads the chapter (or "All") as a fresh run.
  void load(const QString& key) {
    w->txtK->setText(key);
    w->wq = w->QV2D->select("select ID, Key, XX from Mark");
    w->wq.moveFirst();
    w->rs = key == "All" ? w->QV2D->select("select * from Questions")
                         : w->QV2D->select("SELECT * FROM Questions WHERE Chapter = ?", {key});
    w->rs.moveFirst();
    w->txtSet->setText("1");
    w->txtCount->setText(QString::number(w->rs.recordCount()));
    for (QLineEdit* f : {w->txtCorrect, w->txtIncorrect, w->txtCount1, w->txtScore}) f->setText("0");
    show();
  }

  // The shown question's fields that the answer, move and reading code read.
  void show() {
    w->txtQuestion->setText(w->rs.field("Question"));
    w->txtA->setText(w->rs.field("A"));
    w->txtB->setText(w->rs.field("B"));
    w->txtC->setText(w->rs.field("C"));
    w->txtD->setText(w->rs.field("D"));
    w->txtAnswer->setText(w->rs.field("Answer"));
    w->txtK->text();
    w->lblX->setText(w->wq.field("XX"));
    w->txtKey->setText(w->wq.field("ID"));
  }

  // A question's stored column, found by its question text.
  QString stored(const QString& question, const QString& column) const {
    app::RecordSet r = w->QV2D->select("select * from Questions where Question = ?", {question});
    r.moveFirst();
    return r.field(column);
  }
  QString mark(int position) const {
    app::RecordSet r = w->QV2D->select("select * from Mark where ID = ?", {QString::number(position)});
    r.moveFirst();
    return r.field("XX");
  }
  QString settings(const QString& column) const {
    app::RecordSet r = w->QV2D->select("select * from Settings1");
    r.moveFirst();
    return r.field(column);
  }
  QString counters() const {
    return QStringList{w->txtCorrect->text(), w->txtIncorrect->text(), w->txtCount1->text(),
                       w->txtScore->text()}.join(' ');
  }
  // Lets deferred timers (clearing after Next, First after a search) fire.
  static void settle() { QVERIFY(testsupport::deferredStepsRun()); }
};

}  // namespace quizrun
