// The quiz window opened while the file system lets the bank be read but not
// written (a write-protected stick, a share mounted read-only): once the bank
// is writable again, an answer and Exit store the answer and the test's
// results through the window's own connection; while it stays read-only, or
// its path names another file or none, they are said once each, nothing is
// stored and nothing is shown as done.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "SessionFixture.h"
#include "support/ReadOnlyBank.h"
#include "support/TestMain.h"

using namespace sessiontest;

namespace {

// What the bank holds of an answer to the first Trauma question and of the
// test: the question's choice and flags, the position's mark, the last
// test's record and the chapter's best score.
QStringList storedRun(Session& s) {
  auto db = s.db();
  app::RecordSet q = db->select("select * from Questions where Question = ?", {"Splint first?"});
  app::RecordSet last = db->select("select * from Settings1");
  app::RecordSet chapter = db->select("select * from Chapters where Chapter = ?", {"Trauma"});
  return {q.field("Snoop"),          q.field("Remember"),
          QString::number(db->count("SELECT COUNT(*) FROM Mark WHERE XX <> ''")),
          last.field("Correct"),     last.field("Count"),
          last.field("Score"),       last.field("Chapter"),
          chapter.field("Line")};
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("cannot be read");
}

}  // namespace

class ReadOnlyBankQuizTests : public QObject {
  Q_OBJECT
 private slots:
  void answerAndExit_data() {
    QTest::addColumn<bool>("madeWritable");
    QTest::newRow("made writable") << true;
    QTest::newRow("left read-only") << false;
  }
  void answerAndExit() {
    QFETCH(bool, madeWritable);
    Session s;
    s.setSetting("state", "Bypass Answer Button");
    QVERIFY(s.db()->execute("UPDATE Settings1 SET Correct = '7', Count = '9', Score = '70', "
                            "Chapter = 'Airway'"));
    const QStringList before = storedRun(s);
    testsupport::ReadOnlyBank readOnly(s.env.bankPath(), s.env.home());
    QVERIFY(readOnly.ok());

    frmMain* w = s.open("Trauma");
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    QVERIFY(s.env.dialogs->messages().isEmpty());
    if (madeWritable) QVERIFY(readOnly.makeWritable());

    if (!madeWritable) s.env.dialogs->expectMessage("The answer to this question could not be saved.");
    w->optB->setValue(true);  // the right answer
    QVERIFY(s.env.dialogs->allAnswersUsed());
    QCOMPARE(w->txtCorrect->text(), QString(madeWritable ? "1" : "0"));
    QCOMPARE(w->txtCount1->text(), QString(madeWritable ? "1" : "0"));
    QCOMPARE(w->lblX->text(), QString(madeWritable ? "X" : ""));

    if (!madeWritable)
      s.env.dialogs->expectMessage(
          "The answered-question marks could not be cleared. The results of this test could not "
          "be saved.");
    platform::push(w->cmdExit);
    Session::settle();
    QVERIFY(s.env.dialogs->allAnswersUsed());
    QCOMPARE(s.env.dialogs->messages().size(), madeWritable ? 0 : 2);
    QVERIFY(!frmMain::existing());

    if (madeWritable)
      QCOMPARE(storedRun(s), (QStringList{"B", "X", "0", "1", "1", "100", "Trauma", "100"}));
    else
      QCOMPARE(storedRun(s), before);
    // The table of contents shows the last test as the bank holds it.
    frmContents* toc = frmContents::existing();
    QVERIFY(toc);
    QCOMPARE(toc->txtCorrect->text(), QString(madeWritable ? "1" : "7"));
    QCOMPARE(toc->txtScore->text(), QString(madeWritable ? "100" : "70"));
  }

  // The window writes only into the bank it read: with that bank renamed
  // away, replaced by a copy that can be written, or deleted while the
  // window shows it, a question changed and Update, then an answer, each say
  // once that they were not stored, and neither file is written.
  void writesOnlyIntoTheBankItRead_data() {
    QTest::addColumn<testsupport::ReadOnlyBank::Gone>("gone");
    for (const auto& [what, gone] : testsupport::ReadOnlyBank::kGone) QTest::newRow(what) << gone;
  }
  void writesOnlyIntoTheBankItRead() {
    QFETCH(testsupport::ReadOnlyBank::Gone, gone);
    Session s;
    s.setSetting("state", "Bypass Answer Button");
    const QString path = s.env.bankPath();
    testsupport::ReadOnlyBank readOnly(path, s.env.home());
    QVERIFY(readOnly.ok());
    frmMain* w = s.open("Trauma");
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    w->_QuestionsUnlockQuestions_Action();
    const QByteArray read = bytesOf(path);
    QVERIFY(readOnly.takeAway(gone));
    const QStringList files = QDir(QFileInfo(path).path()).entryList(QDir::Files);

    s.env.dialogs->declineUnscripted = true;
    w->txtQuestion->setPlainText("Changed here?");
    QTest::keyClick(w->txtQuestion, Qt::Key_End);
    platform::push(w->cmdSave2);
    QCOMPARE(s.env.dialogs->messages().size(), 1);
    QVERIFY2(s.env.dialogs->messages().last().startsWith("The question was not saved."),
             qPrintable(s.env.dialogs->messages().last()));
    w->optB->setValue(true);  // the right answer
    QCOMPARE(s.env.dialogs->messages().size(), 2);
    QCOMPARE(s.env.dialogs->messages().last(), QString("The answer to this question could not be saved."));
    QCOMPARE(w->txtCorrect->text(), QString("0"));

    QCOMPARE(bytesOf(readOnly.aside()), read);
    if (gone == testsupport::ReadOnlyBank::Gone::Replaced)
      QCOMPARE(bytesOf(path), read);
    else
      QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), files);
  }
};

QUORVANE_TEST(ReadOnlyBankQuizTests)
#include "read_only_bank_tests.moc"
