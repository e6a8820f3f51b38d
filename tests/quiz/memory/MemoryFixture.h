#pragma once
// The quiz window on the session tests' small bank, with helpers to set and
// read the question flags, launch from the table of contents and check that
// the position, the mark cursor, txtSet and the progress bar are in step.
#include <QtTest>

#include "quiz/session/SessionFixture.h"

namespace memorytest {

using sessiontest::questions;
using testsupport::quoted;

struct Memory : sessiontest::Session {
  // Sets one column of the question with that text (every row with it).
  void flag(const QString& question, const QString& column, const QString& value) {
    QVERIFY(db()->execute("UPDATE Questions SET " + column + " = ? WHERE Question = ?", {value, question}));
  }
  void flagAll(const QString& column, const QString& value) {
    QVERIFY(db()->execute("UPDATE Questions SET " + column + " = ?", {value}));
  }
  // The column of each question of the bank, in table order, joined by "|".
  QString column(const QString& column) {
    app::RecordSet r = db()->select("select * from Questions");
    QStringList out;
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(column);
    return out.join('|');
  }
  QString bestScores() {
    app::RecordSet r = db()->select("select * from Chapters");
    QStringList out;
    for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field("Line");
    return out.join('|');
  }

  // The bank changed behind the quiz window's back, as another copy of the
  // program or a bank made elsewhere leaves it: one chapter's question found
  // by its text, or a chapter's name or questions.
  void setInChapter(const QString& chapter, const QString& question, const QString& column,
                    const QString& value) {
    QVERIFY(db()->execute("UPDATE Questions SET " + column + " = ? WHERE Chapter = ? AND Question = ?",
                          {value, chapter, question}));
  }
  void removeQuestion(const QString& chapter, const QString& question) {
    QVERIFY(db()->execute("DELETE FROM Questions WHERE Chapter = ? AND Question = ?", {chapter, question}));
  }
  void renameChapter(const QString& from, const QString& to) {
    for (const char* table : {"Chapters", "Questions"})
      QVERIFY(db()->execute(QString("UPDATE %1 SET Chapter = ? WHERE Chapter = ?").arg(table), {to, from}));
  }
  void removeChapter(const QString& chapter) {
    for (const char* table : {"Chapters", "Questions"})
      QVERIFY(db()->execute(QString("DELETE FROM %1 WHERE Chapter = ?").arg(table), {chapter}));
  }

  // A last test of Trauma in the settings row, as an Exit leaves it.
  void storeLastTest() {
    const std::pair<const char*, const char*> lastTest[] = {
        {"Chapter", "Trauma"}, {"Correct", "3"}, {"Incorrect", "1"}, {"Score", "75"}, {"Count", "4"},
        {"Total", "2"}, {"Date1", "Friday, May 3, 2024"}, {"Time1", "10:15:00 AM"}, {"balloon", "01:05"}};
    for (const auto& [column, value] : lastTest) setSetting(column, value);
  }
  // The nine columns of the last-session record, joined by "|".
  QString lastTestRecord() {
    QStringList out;
    for (const char* c : {"Correct", "Incorrect", "Score", "Count", "balloon", "Date1", "Time1", "Total", "Chapter"})
      out << setting(c);
    return out.join('|');
  }

  // The table of contents on a selection, shown, its statistics computed.
  frmContents* contents(const QString& key) {
    frmContents* toc = frmContents::instance();
    toc->GetScore();
    toc->txtK->setText(key);
    toc->txtChapter->setText(key);
    toc->txtDetect->setText("Normal");
    toc->show();
    platform::push(toc->cmdGet);
    return toc;
  }
};

// Saving the loaded set as a session ("CL"), and loading a session from the
// saved-session panel ("R", a row, "Load", Yes).
inline void save(Memory& m, frmMain* w) {
  m.env.dialogs->expectMessage("Cloning Operation Completed");
  platform::push(w->cmdClone);
}
inline void choose(frmMain* w, const QString& id) {
  for (int i = 0; i < w->List2->listCount(); ++i)
    if (w->List2->list(i) == id) w->List2->setListIndex(i);
}
inline void loadSession(Memory& m, frmMain* w, const QString& id) {
  platform::push(w->cmdRecall);
  choose(w, id);
  m.env.dialogs->expectYesNo(true);
  platform::push(w->cmdLoad);
}
// One column of the session's rows of Clone, in table order.
inline QStringList cloneColumn(Memory& m, const QString& bookmark, const QString& column) {
  app::RecordSet r = m.db()->select("select * from Clone where Bookmark = ?", {bookmark});
  QStringList out;
  for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(column);
  return out;
}

// The loaded set stands on the row, and position, mark cursor, txtSet and
// progress bar agree with it.
inline void verifyInStep(frmMain* w, int row) {
  QCOMPARE(w->rs.position(), row);
  QCOMPARE(w->wq.position(), row);
  QCOMPARE(w->txtSet->text(), QString::number(row + 1));
  QCOMPARE(w->txtKey->text(), QString::number(row + 1));
  QCOMPARE(w->ProgressBar1->value(), row + 1);
  QCOMPARE(w->ProgressBar1->maximum(), w->rs.recordCount());
  QCOMPARE(w->txtCount->text(), QString::number(w->rs.recordCount()));
  QCOMPARE(w->txtQuestion->text(), w->rs.field("Question"));
}

}  // namespace memorytest
