// Showing the current question: a loaded saved session's counters restored
// once, a set walked past its end, and the clearing of the choice after Next.
#include <QtTest>

#include "SessionFixture.h"
#include "platform/ControlText.h"
#include "platform/Pictures.h"
#include "support/TestMain.h"

using namespace sessiontest;

namespace {
// The texts of the named controls, joined by "|".
QString texts(frmMain* w, const QStringList& names) {
  QStringList out;
  for (const QString& n : names) out << quiz::controlText(w->controlNamed(n));
  return out.join('|');
}
const QStringList kCounters{"txtCorrect", "txtIncorrect", "txtScore", "txtLastClone"};
// Every flag and mark the answer step could write, as one text.
QString flagsAndMarks(Session& s) {
  QStringList out;
  app::RecordSet q = s.db()->select("select * from Questions");
  for (q.moveFirst(); !q.eof(); q.moveNext())
    for (const char* c : {"X", "Elephant", "Snoop", "Remember", "XX", "E"}) out << q.field(c);
  app::RecordSet m = s.db()->select("select * from Mark");
  for (m.moveFirst(); !m.eof(); m.moveNext()) out << m.field("XX");
  return out.join('|');
}
}  // namespace

class QuizDisplayTests : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { app::forgetPictures(); }

  // Only the display right after loading a saved session restores its
  // counters; the flag is emptied by every display, whatever it held.
  void savedSessionCountersAreRestoredOnce_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("restores");
    QTest::newRow("Clone") << "Clone" << true;
    QTest::newRow("capitals") << "CLONE" << true;
    QTest::newRow("small letters") << "clone" << true;
    QTest::newRow("mixed") << "cLoNe" << true;
    QTest::newRow("leading blank") << " Clone" << false;
    QTest::newRow("longer word") << "Clones" << false;
    QTest::newRow("empty") << "" << false;
  }
  void savedSessionCountersAreRestoredOnce() {
    QFETCH(QString, flag);
    QFETCH(bool, restores);
    Session s;
    for (const QStringList& row : {QStringList{"Saved one?", "7", "3", "70", "12"},
                                   QStringList{"Saved two?", "1", "9", "10", "4"}})
      QVERIFY(s.db()->execute(
          "INSERT INTO Clone (Question, Chapter, \"Right\", Wrong, Score, MarkLast) "
          "VALUES (?, 'Trauma', ?, ?, ?, ?)",
          {row[0], row[1], row[2], row[3], row[4]}));
    frmMain* w = s.open("Trauma");
    w->rs = w->QV2D->select("select * from Clone");
    w->rs.moveFirst();
    w->txtLastClone->setText("-");
    w->txtCloneTell->setText(flag);
    w->UpdateDisplay();
    QCOMPARE(w->txtQuestion->text(), QString("Saved one?"));
    QCOMPARE(texts(w, kCounters),
             QString(restores ? "7|3|70|12" : "0|0|0|-"));
    QCOMPARE(w->txtCloneTell->text(), QString());
    // The next row keeps the counters the run now has.
    w->txtCorrect->setText("8");
    w->rs.moveNext();
    w->UpdateDisplay();
    QCOMPARE(w->txtQuestion->text(), QString("Saved two?"));
    QCOMPARE(texts(w, kCounters),
             QString(restores ? "8|3|70|12" : "8|0|0|-"));
  }

  // Past the last row every field of the row is empty, the count still
  // tells the set's size and the mark comes from where the Mark cursor is.
  void aSetWalkedPastItsEndShowsEmptyFields() {
    Session s;
    frmMain* w = s.open("Trauma");
    QVERIFY(w->QV2D->execute("UPDATE Mark SET XX = 'X' WHERE ID = '3'"));
    w->wq = w->QV2D->select("select ID, Key, XX from Mark");
    w->wq.moveTo(2);
    w->rs.moveLast();
    w->UpdateDisplay();
    QCOMPARE(w->txtQuestion->text(), QString("Bleeding control?"));
    w->rs.moveNext();
    QVERIFY(w->rs.eof());
    w->txtCount->setText("-");
    w->UpdateDisplay();
    const QStringList row{"txtQuestion", "txtA",  "txtB",        "txtC",     "txtD",
                          "txtNotes",    "txtAnswer", "txtChapter", "txtQNUM", "txtCall",
                          "txtLevel",    "txtX",  "txtElephant", "txtE",     "txtSnoop",
                          "txtRemember", "txtTeach", "txtImage",  "txtVideo"};
    QCOMPARE(texts(w, row), QString(row.size() - 1, '|'));
    QCOMPARE(w->txtCount->text(), QString("4"));
    QCOMPARE(w->txtKey->text(), QString("3"));
    QCOMPARE(w->lblX->text(), QString("X"));
  }

  // The clearing after Next takes the choice, the answer letter, the verdict
  // and the choice pictures back, and neither counts nor writes anything.
  void clearingAfterNextCountsNothing() {
    Session s;
    s.env.useRuntimeFolder();
    app::forgetPictures();
    QVERIFY(!app::radOff().isNull() && app::radOn().cacheKey() != app::radOff().cacheKey());
    frmMain* w = s.open("Trauma");
    w->optB->setValue(true);  // answered: counted and flagged once
    const QString counted = texts(w, {"txtCorrect", "txtIncorrect", "txtCount1", "txtScore"});
    QCOMPARE(counted, QString("1|0|1|100"));
    const QString written = flagsAndMarks(s);
    w->txtAnswer->show();
    w->txtSA->show();
    for (auto* r : {w->radA, w->radB, w->radC, w->radD}) r->setBackdrop(app::radOn());
    w->Timer4_Action();
    for (auto* o : {w->optA, w->optB, w->optC, w->optD}) QVERIFY(!o->value());
    QVERIFY(w->txtAnswer->isHidden() && w->txtSA->isHidden());
    for (auto* r : {w->radA, w->radB, w->radC, w->radD})
      QCOMPARE(r->backdrop().cacheKey(), app::radOff().cacheKey());
    QCOMPARE(texts(w, {"txtCorrect", "txtIncorrect", "txtCount1", "txtScore"}), counted);
    QCOMPARE(flagsAndMarks(s), written);
  }
};

QUORVANE_TEST(QuizDisplayTests)
#include "display_tests.moc"
