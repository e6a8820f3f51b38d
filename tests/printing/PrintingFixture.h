#pragma once
// The printing centre on a small bank, opened from a quiz window as the quiz
// window's Print command opens it; printouts are drawn on the recording
// surface (a character 6 points wide and a line 12 points high at size 10).
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "contents/frmContents.h"
#include "data/Database.h"
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "review/frmRead.h"
#include "support/QuotedNames.h"
#include "support/TestEnv.h"

namespace printtest {

using Op = testsupport::PrintRecord::Op;
using testsupport::quoted;

inline app::BankContent bank() {
  const auto q = [](const QString& chapter, const QString& text, const QString& answer) {
    return testsupport::question(chapter, text, answer);
  };
  app::BankContent b;
  b.chapters = {"Trauma", "Airway"};
  b.questions = {
      q("Trauma", "Splint first?", "b"),
      q("Trauma", "Signs of shock?", "D"),
      q("Trauma", "Shared question", "A"),
      q("Trauma", "Bleeding control?", "C"),
      q("Trauma", "Odd letter?", "E"),
      q("Airway", "Suction when?", "C"),
      q("Airway", "Which airway?", "A"),
      q("Airway", "Nasal airway?", "B"),
      q("Airway", "Bag mask?", "D"),
  };
  b.questions[0].notes = "scq: a scenario";
  b.questions[1].d = "All the above.";
  b.terms = {{"Cyanosis", "Bluish skin from low oxygen."},
             {"Apnea", "Absence of breathing."},
             {"Bradycardia", "A slow heart rate."}};
  return b;
}

// A chapter of n questions "Question k?" whose answers cycle through A to D.
inline void addChapter(app::BankContent& b, const QString& chapter, int n) {
  b.chapters << chapter;
  static const QString letters[] = {"A", "B", "C", "D"};
  for (int k = 1; k <= n; ++k)
    b.questions << testsupport::question(chapter, QString("Question %1?").arg(k), letters[(k - 1) % 4]);
}

struct Centre {
  testsupport::TestEnv env;

  explicit Centre(const app::BankContent& b = bank()) { env.makeBank(b); }
  ~Centre() { settle(); }
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::shared_ptr<app::Connection> db() { return app::Connection::open(env.bankPath()); }
  QString setting(const QString& column) { return db()->select("select * from Settings1").field(column); }
  void setSetting(const QString& column, const QString& value) {
    QVERIFY(db()->execute("UPDATE Settings1 SET " + column + " = ?", {value}));
  }

  // The quiz window on a chapter key, launched as the table of contents does.
  frmMain* quiz(const QString& key, const QString& detect = "Normal") {
    frmContents* toc = frmContents::instance();
    toc->txtK->setText(key);
    toc->txtChapter->setText(key);
    toc->txtDetect->setText(detect);
    frmMain* w = frmMain::instance();
    w->show();
    return w;
  }
  // The printing centre over the quiz window on key.
  frmBuild* open(const QString& key = "Trauma", const QString& detect = "Normal") {
    quiz(key, detect);
    frmBuild* w = frmBuild::instance();
    w->show();
    return w;
  }

  // Confirms the next print dialog, runs the command and returns its record.
  const testsupport::PrintRecord& print(const std::function<void()>& command) {
    env.printing->expectPrint();
    command();
    return env.printing->last();
  }
};

using PressedPrintout = std::pair<QString, std::function<void(frmBuild*)>>;

// The printouts that walk the quiz window's set and show its first row at
// their end, pressed as the user presses them (the chapter review's Print
// over the same quiz window among them; the reader must be open).
inline const QList<PressedPrintout> kWalkingPrintouts = {
    {"test without answers", [](frmBuild* w) { w->PrintQuestions(); }},
    {"test with answers", [](frmBuild* w) { w->PrintAnswers(); }},
    {"test with notes", [](frmBuild* w) { w->PrintNotesNoAnswers(); }},
    {"test with answers and notes", [](frmBuild* w) { w->PrintAnswersAndNotes(); }},
    {"question and correct answer", [](frmBuild* w) { platform::push(w->PushButton1); }},
    {"questions with images", [](frmBuild* w) { platform::push(w->cmdPrintPictures); }},
    {"flash cards, side 1", [](frmBuild* w) { platform::push(w->cmdFlash1); }},
    {"flash cards, side 2", [](frmBuild* w) { platform::push(w->cmdFlash2); }},
    {"answer sheet", [](frmBuild* w) { w->AnswerSheet(); }},
    {"chapter review", [](frmBuild*) { platform::push(frmRead::existing()->cmdPrint); }},
};
// The answer grids, which read the set's answers without showing its rows.
inline const QList<PressedPrintout> kGridPrintouts = {
    {"answer key", [](frmBuild* w) { platform::push(w->cmdAnswers); }},
    {"answer sheets", [](frmBuild* w) { platform::push(w->cmdAnswerSheet); }},
    {"correction key", [](frmBuild* w) { platform::push(w->cmdCorrection); }},
};

// The text drawings whose text starts with prefix.
inline QList<Op> textsStarting(const testsupport::PrintRecord& r, const QString& prefix) {
  QList<Op> out;
  for (const Op& o : r.texts())
    if (o.text.startsWith(prefix)) out << o;
  return out;
}

// The one text drawing with exactly this text (an invalid op, text "?", when
// there is none or several).
inline Op textOp(const testsupport::PrintRecord& r, const QString& text) {
  QList<Op> found;
  for (const Op& o : r.texts())
    if (o.text == text) found << o;
  if (found.size() == 1) return found.first();
  Op none;
  none.text = QString("? %1 drawings of \"%2\"").arg(found.size()).arg(text);
  return none;
}

inline QPoint at(const Op& o) { return QPoint(o.x, o.y); }

}  // namespace printtest
