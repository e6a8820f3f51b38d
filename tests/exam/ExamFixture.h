#pragma once
// A fresh question bank holding the six exam categories (two questions each,
// answer B) after an ordinary chapter, in a temporary home with the platform
// doubles installed and a solid picture for every application picture.
#include <QColor>
#include <QPixmap>
#include <QTest>

#include "contents/frmContents.h"
#include "data/BankBuilder.h"
#include "data/Database.h"
#include "platform/WindowBuilder.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

namespace examtest {

// The categories in the launcher's order.
inline const QStringList kCategories = {
    "NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
    "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"};

inline QColor pictureColour(const QString& name) {
  return QColor(QColor::fromHsv(int(qHash(name) % 360), 200, 200).rgb());
}

// The rows of a list, in order.
inline QStringList rows(const platform::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->listCount(); ++i) out << list->list(i);
  return out;
}

struct Fixture {
  testsupport::TestEnv env;
  std::shared_ptr<app::Connection> db;

  // chapters: the bank's chapters in table order (the ordinary chapter
  // "Airway" first, then the six categories, unless given).
  explicit Fixture(QStringList chapters = QStringList{"Airway"} + kCategories) {
    platform::setPictureLookup([](const QString& name) {
      QPixmap p(40, 20);
      p.fill(pictureColour(name));
      return p;
    });
    app::BankContent c;
    c.chapters = chapters;
    for (const QString& chapter : chapters)
      for (int i = 1; i <= 2; ++i)
        c.questions << testsupport::question(chapter, QString("%1 q%2").arg(chapter).arg(i), "B");
    app::BankOptions options;
    options.markRows = 0;
    QVERIFY(!env.makeBank(c, options).isEmpty());
    db = app::Connection::open(env.bankPath());
    QVERIFY(db);
  }
  ~Fixture() { platform::setPictureLookup({}); }

  // The stored best score of the chapter (exact name).
  void setLine(const QString& chapter, const QString& line) {
    QVERIFY(db->execute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {line, chapter}));
  }
  QString line(const QString& chapter) {
    app::RecordSet r = db->select("SELECT * FROM Chapters WHERE Chapter = ?", {chapter});
    r.moveFirst();
    return r.field("Line");
  }
};

}  // namespace examtest
