#pragma once
// A quiz session on a small bank: chapters with awkward names, both levels,
// tagged notes, a picture, a video and a teach text, and one empty chapter.
// The quiz window is launched as the table of contents launches it.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "data/Database.h"
#include "platform/MenuBar.h"
#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"
#include "support/QuotedNames.h"
#include "support/TestEnv.h"

namespace sessiontest {

using testsupport::quoted;

inline app::BankContent sessionBank() {
  const auto q = [](const QString& chapter, const QString& text, const QString& answer,
                    const QString& level) { return testsupport::question(chapter, text, answer, level, " "); };
  app::BankContent b;
  b.chapters = {"Trauma", "Pat's Notes", "x' OR 'a'='a", "Empty", "Airway"};
  b.questions = {
      q("Trauma", "Splint first?", "b", "1"),
      q("Trauma", "Signs of shock?", "D", "2"),
      q("Trauma", "Shared question", "A", "1"),
      q("Trauma", "Bleeding control?", "C", "2"),
      q("Pat's Notes", "Pat one?", "A", "2"),
      q("Pat's Notes", "Pat two?", "B", "2"),
      q("x' OR 'a'='a", "Injected?", "A", "1"),
      q("Airway", "Shared question", "B", "1"),
      q("Airway", "Suction when?", "C", "1"),
  };
  b.questions[0].notes = "scq: a scenario";
  b.questions[0].picture = "splint.png";
  b.questions[0].video = "splint.mp4";
  b.questions[0].teach = "Splint above and below.";
  b.questions[1].d = "All the above.";
  b.questions[2].notes = "NTQ new";
  b.questions[7].notes = "CodeRQ updated";
  return b;
}

struct Session {
  testsupport::TestEnv env;

  Session() { env.makeBank(sessionBank()); }
  ~Session() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::shared_ptr<app::Connection> db() { return app::Connection::open(env.bankPath()); }
  QString setting(const QString& column) {
    return db()->select("select * from Settings1").field(column);
  }
  void setSetting(const QString& column, const QString& value) {
    QVERIFY(db()->execute("UPDATE Settings1 SET " + column + " = ?", {value}));
  }

  // Launches the quiz window on a chapter key, as "Load Chapter" does.
  frmMain* open(const QString& key, const QString& skin = QString(),
                const QString& chapterField = QString(), const QString& detect = "Normal") {
    frmContents* toc = frmContents::instance();
    toc->txtK->setText(key);
    toc->txtChapter->setText(chapterField.isNull() ? key : chapterField);
    toc->txtSkin->setText(skin);
    toc->txtDetect->setText(detect);
    frmMain* w = frmMain::instance();
    w->show();
    return w;
  }

  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The questions of the set, in its order (moves the set to its end and back).
inline QStringList questions(frmMain* w) {
  QStringList out;
  const int at = w->rs.position();
  for (w->rs.moveFirst(); !w->rs.eof(); w->rs.moveNext()) out << w->rs.field("Question");
  w->rs.moveTo(std::max(at, 0));
  return out;
}

}  // namespace sessiontest
