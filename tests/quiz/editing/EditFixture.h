#pragma once
// A quiz window on a small bank for the editing commands: a chapter of five
// questions whose rows lie between other chapters' rows (so that table order
// and numbers differ), a chapter of one question, one named with a quote and
// an empty one. The window is launched as the table of contents launches it.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <QAction>

#include "contents/frmContents.h"
#include "quiz/layout/MenuBar2.h"
#include "data/Database.h"
#include "quiz/layout/frmMain.h"
#include "support/QuizLaunch.h"
#include "support/QuotedNames.h"
#include "support/TestEnv.h"

namespace edittest {

using testsupport::quoted;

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

  frmMain* open(const QString& key) { return testsupport::openQuizOn(key); }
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

  // Runs SQL on the file itself, past the program's text handling (to plant
  // NULLs and bytes that are not valid UTF-8).
  void rawExecute(const QByteArray& sql) {
    sqlite3* raw = nullptr;
    QCOMPARE(sqlite3_open_v2(env.bankPath().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE,
                             nullptr),
             SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &error);
    const QByteArray why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(raw);
    QVERIFY2(rc == SQLITE_OK, why.constData());
  }
  // A column of the question with the ID as the file holds it: "NULL", or
  // the storage class and the bytes in hex ("text 41 20").
  QByteArray raw(qint64 id, const QByteArray& columnName) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(env.bankPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    QByteArray out = "no row";
    const QByteArray sql = "SELECT typeof(\"" + columnName + "\"), \"" + columnName +
                           "\" FROM Questions WHERE ID = ?";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_int64(st, 1, id);
      if (sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, 1));
        out = type == "null" ? QByteArray("NULL")
                             : type + " " + QByteArray(bytes, sqlite3_column_bytes(st, 1)).toHex(' ');
      }
    } else {
      out = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
  // From now on the bank notes each column that an UPDATE of Questions names
  // (whether or not its value changes), in the order written.
  void noteWrittenColumns() {
    QVERIFY(db()->execute("CREATE TABLE Written (col TEXT)"));
    for (const QString& name : db()->select("select * from Questions").columns())
      QVERIFY(db()->execute(QString("CREATE TRIGGER written%1 AFTER UPDATE OF \"%1\" ON Questions "
                                    "BEGIN INSERT INTO Written VALUES ('%1'); END")
                                .arg(name)));
  }
  QStringList writtenColumns() {
    QStringList out;
    app::RecordSet r = db()->select("select col from Written");
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field("col");
    return out;
  }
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

// The quiz window's refusals while a change waits to be stored, and its
// buttons then.
inline const QString kUpdateFirst = "Please press Update to store the change to this question first.";
inline const QString kSaveFirst = "Please press Save to store this new question first.";
inline const QString kUnlocked =
    "First+ Back+ Next+ Last+ New+ Save- Updateh Delete+ Exit+ Images+ Spell+ Teach+";
inline const QString kPending =
    "First- Back- Nexth Last- New- Saveh Update+ Delete- Exit- Images+ Spell+ Teach+";

// A menu item of the quiz window's menu bar, picked as a user picks it.
inline void pick(const char* item) {
  QAction* action = MenuBar2()->item(item);
  QVERIFY2(action, item);
  action->trigger();
}

// Stands in for the application's own handling of a quit request (which
// closes every window and ends the event loop): counts the requests that
// reach it and lets none go further. Made before the quiz window, whose own
// watch then asks first.
class QuitRequests : public QObject {
 public:
  int seen = 0;
  QuitRequests() { QCoreApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Quit || target != QCoreApplication::instance()) return false;
    ++seen;
    return true;
  }
};

}  // namespace edittest
