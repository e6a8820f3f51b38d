#pragma once
// The table of contents on a fresh question bank in a temporary home, with
// the platform doubles installed and a picture for every application
// picture name (one colour per name) unless the test lists it as missing.
#include <QAction>
#include <QColor>
#include <QPixmap>
#include <QTest>

#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "data/BankBuilder.h"
#include "data/Database.h"
#include "platform/WindowBuilder.h"
#include "support/Mouse.h"
#include "support/QuotedNames.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

namespace contentstest {

inline QStringList& missingPictures() {
  static QStringList missing;
  return missing;
}
inline QColor pictureColour(const QString& name) {
  return QColor(QColor::fromHsv(int(qHash(name) % 360), 200, 200).rgb());
}

struct Fixture {
  testsupport::TestEnv env;
  std::shared_ptr<app::Connection> db;

  explicit Fixture(const app::BankContent& content) {
    // A fresh start: the shared bar's window-size items as built.
    MenuBar1::instance()->item("mnuMax")->setEnabled(true);
    MenuBar1::instance()->item("mnuNormal")->setEnabled(true);
    missingPictures().clear();
    platform::setPictureLookup([](const QString& name) {
      if (missingPictures().contains(name)) return QPixmap();
      QPixmap p(40, 20);
      p.fill(pictureColour(name));
      return p;
    });
    app::BankOptions options;
    options.markRows = 0;
    QVERIFY(!env.makeBank(content, options).isEmpty());
    db = app::Connection::open(env.bankPath());
    QVERIFY(db);
  }
  ~Fixture() { platform::setPictureLookup({}); }

  void settings(const QString& column, const QString& value) {
    QVERIFY(db->execute("UPDATE Settings1 SET \"" + column + "\" = ?", {value}));
  }
  // Sets a column of the question with the given text.
  void flag(const QString& question, const QString& column, const QString& value) {
    QVERIFY(db->execute("UPDATE Questions SET \"" + column + "\" = ? WHERE Question = ?",
                        {value, question}));
  }
  QStringList column(const QString& sql, const QString& name, const app::Params& p = {}) {
    QStringList out;
    auto r = db->select(sql, p);
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(name);
    return out;
  }
  frmContents* open() { return frmContents::instance(); }
  // Every row of every table of the bank, in table order.
  QStringList wholeBank() {
    QStringList rows;
    for (const QString& table : column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", "name")) {
      app::RecordSet r = db->select("SELECT * FROM \"" + table + "\" ORDER BY rowid");
      for (r.moveFirst(); !r.eof(); r.moveNext()) {
        QStringList cells{table};
        for (int c = 0; c < r.columns().size(); ++c) cells << r.fieldAt(c);
        rows << cells.join('|');
      }
    }
    return rows;
  }
};

using testsupport::clickRow;
using testsupport::quoted;
using testsupport::doubleClickAt;
using testsupport::rowCentre;

inline QStringList rows(const platform::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->listCount(); ++i) out << list->list(i);
  return out;
}

// Chapters with n questions each ("<chapter> q1" ...), answer B, in table order.
inline app::BankContent bank(const QList<QPair<QString, int>>& chapters) {
  app::BankContent c;
  for (const auto& [name, n] : chapters) {
    c.chapters << name;
    for (int i = 1; i <= n; ++i) {
      app::BankQuestion q;
      q.chapter = name;
      q.question = QString("%1 q%2").arg(name).arg(i);
      q.a = "a";
      q.b = "b";
      q.c = "c";
      q.d = "d";
      q.answer = "B";
      c.questions << q;
    }
  }
  return c;
}

}  // namespace contentstest
