#pragma once
// A quiz window on a small bank for the editing commands: a chapter of five
// questions whose rows lie between other chapters' rows (so that table order
// and numbers differ), a chapter of one question, one named with a quote and
// an empty one. The window is launched as the table of contents launches it.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "contents/frmContents.h"
#include "data/Database.h"
#include "quiz/layout/frmMain.h"
#include "support/TestEnv.h"

namespace edittest {

inline app::BankContent editBank() {
  const auto q = [](const QString& chapter, const QString& text, const QString& answer) {
    return testsupport::question(chapter, text, answer, "1");
  };
  app::BankContent b;
  b.chapters = {"Trauma", "Airway", "Solo", "Pat's Notes", "Empty"};
  b.questions = {q("Trauma", "T1?", "A"), q("Airway", "A1?", "B"), q("Trauma", "T2?", "B"),
                 q("Trauma", "T3?", "C"), q("Solo", "S1?", "D"),   q("Trauma", "T4?", "D"),
                 q("Airway", "A2?", "A"), q("Trauma", "T5?", "A"), q("Pat's Notes", "P1?", "C")};
  b.questions[2].teach = "Teach two.";
  b.questions[2].picture = "two.jpg";
  b.questions[2].video = "two.mp4";
  b.questions[2].notes = "Notes of two";
  return b;
}

struct Edit {
  testsupport::TestEnv env;

  Edit() { env.makeBank(editBank()); }
  ~Edit() { settle(); }

  std::shared_ptr<app::Connection> db() { return app::Connection::open(env.bankPath()); }

  frmMain* open(const QString& key) {
    frmContents* toc = frmContents::instance();
    toc->txtK->setText(key);
    toc->txtChapter->setText(key);
    toc->txtDetect->setText("Normal");
    frmMain* w = frmMain::instance();
    w->show();
    return w;
  }
  // Opens the chapter and unlocks its questions.
  frmMain* openUnlocked(const QString& key) {
    frmMain* w = open(key);
    w->_QuestionsUnlockQuestions_Action();
    return w;
  }

  // One column of the questions (of a chapter, or all), in table order.
  QStringList column(const QString& name, const QString& chapter = QString()) {
    app::RecordSet r = chapter.isNull()
                           ? db()->select("select * from Questions")
                           : db()->select("select * from Questions where Chapter = ?", {chapter});
    QStringList out;
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(name);
    return out;
  }
  // A question's stored column, found by its question text.
  QString stored(const QString& question, const QString& name) {
    return db()->select("select * from Questions where Question = ?", {question}).field(name);
  }
  int count() { return column("ID").size(); }
  // Every write to Questions now fails as on a bank that cannot be written.
  void refuseWrites() {
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      QVERIFY(db()->execute(QString("CREATE TRIGGER refuse%1 BEFORE %1 ON Questions BEGIN "
                                    "SELECT RAISE(ABORT, 'the bank cannot be written'); END")
                                .arg(op)));
  }

  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

inline QStringList numbers(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << QString::number(i);
  return out;
}

// What a user sees of the buttons: "+" shown and enabled, "-" shown and
// disabled, "h" hidden; joined in a fixed order.
inline QString buttons(frmMain* w) {
  const std::pair<const char*, QWidget*> all[] = {
      {"First", w->cmdFirst}, {"Back", w->cmdPrevious}, {"Next", w->cmdNext},
      {"Last", w->cmdLast},   {"New", w->cmdNew},       {"Save", w->cmdSave},
      {"Update", w->cmdSave2}, {"Delete", w->cmdDelete}, {"Exit", w->cmdExit},
      {"Images", w->cmdImage}, {"Spell", w->cmdSpell},   {"Teach", w->cmdTeach}};
  QStringList out;
  for (auto [name, b] : all)
    out << QString(name) + (b->isHidden() ? "h" : b->isEnabled() ? "+" : "-");
  return out.join(' ');
}

}  // namespace edittest
