#pragma once
// The terminology library and the vocabulary test builder on a fresh bank in
// a temporary home, with the platform doubles installed; helpers that act as
// the user does (clicking and double-clicking list rows, typing key by key)
// and read what the database holds.
#include <QTest>
#include <QTreeWidgetItem>

#include "data/BankBuilder.h"
#include "data/Database.h"
#include "support/Mouse.h"
#include "support/QuotedNames.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace termstest {

// A title as a box quotes it: in its own directional isolate.
using testsupport::quoted;

// Terms in table order: a case twin of "Apnea", a term with a quote and one
// with letters beyond ASCII, none of them first in sorted order.
inline QList<app::BankTerm> glossary() {
  return {{"Pulse", "The beat of the heart."},
          {"Apnea", "Absence of breathing."},
          {"Pat's sign", "A sign named after Pat."},
          {"apnea", "A twin in lower case."},
          {"Ödem", "Swelling from fluid."},
          {"Bradycardia", "A slow heart rate."}};
}

struct Fixture {
  testsupport::TestEnv env;
  std::shared_ptr<app::Connection> db;

  explicit Fixture(const QList<app::BankTerm>& terms = glossary(), const QStringList& vocab = {}) {
    app::BankContent content;
    content.chapters = {"Airway"};
    content.questions = {testsupport::question("Airway", "Which airway?", "A")};
    content.terms = terms;
    app::BankOptions options;
    options.markRows = 0;
    if (env.makeBank(content, options).isEmpty()) return;
    db = app::Connection::open(env.bankPath());
    for (const QString& entry : vocab) db->insert("Vocab", {{"Terms", entry}, {"Def", entry + " def"}});
  }

  // One column of every row the statement selects, in its order.
  QStringList column(const QString& sql, const QString& name, const app::Params& p = {}) const {
    QStringList out;
    app::RecordSet r = db->select(sql, p);
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(name);
    return out;
  }
  QStringList terms() const { return column("select * from Terms", "terms"); }
  QStringList definitions() const { return column("select * from Terms", "def"); }
  QStringList vocab() const { return column("select * from Vocab", "Terms"); }
  QStringList vocabDefinitions() const { return column("select * from Vocab", "Def"); }
};

// A title longer than a line edit keeps by default (32,767 characters).
inline QString longTitle() {
  QString title = "Long";
  while (title.size() <= 40000) title += " and longer";
  return title;
}

inline const QString kClear =
    "Do you really want to delete this vocabulary test ?  This process cannot be undone.";

inline QStringList rows(const platform::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->listCount(); ++i) out << list->list(i);
  return out;
}

using testsupport::clickRow;
using testsupport::doubleClickAt;
using testsupport::dropText;
using testsupport::doubleClickRow;
using testsupport::rowCentre;

// The row showing the text (-1 when none does).
inline int rowOf(const platform::ListBox* list, const QString& text) {
  for (int i = 0; i < list->listCount(); ++i)
    if (list->list(i) == text) return i;
  return -1;
}

// Types the text key by key (every key is pressed and released), letters
// beyond ASCII included.
inline void type(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    const QString key(c);
    const Qt::Key code = c == '\n' ? Qt::Key_Return : c.unicode() < 128 && c.isLetter()
                                                         ? Qt::Key(c.toUpper().unicode())
                                                         : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, w, code, key, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, code, key, Qt::NoModifier);
  }
}

}  // namespace termstest
