// The terminology library and the vocabulary test builder on a bank that
// another program keeps locked, whose table has a damaged page, or that lacks
// the window's table: one message says what was not read or done, and
// nothing is shown, counted or stored in its place.
#include "EntryBookChecks.h"
#include "TermsFixture.h"

using namespace termstest;
using entrybook::Breakage;
using entrybook::Fault;
using entrybook::kBusy;

namespace {
// Shown alone when the terms table is damaged or missing; under a lock it ends with kBusy as well.
const QString kTermsUnread = "The terms could not be read from the database.";
const QString kTestUnread = "The vocabulary test could not be read from the database.";
// The glossary in the order the list shows it: case twins side by side with "Apnea" first, and
// "Ödem" after "Bradycardia".
const QStringList kSortedGlossary = {"Apnea", "apnea", "Bradycardia", "Ödem", "Pat's sign", "Pulse"};
}  // namespace

class BrokenBankTest : public QObject {
  Q_OBJECT
 private slots:
  // Each fault is paired with the one message the library must show; only the locked bank adds
  // kBusy.
  void libraryOpensOnABrokenBank_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("locked") << Fault::Locked << kTermsUnread + kBusy;
    QTest::newRow("corrupt page") << Fault::Corrupt << kTermsUnread;
    QTest::newRow("missing table") << Fault::Missing << kTermsUnread;
  }
  void libraryOpensOnABrokenBank() {
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    Fixture f;
    // The shared check is given the window type, the fault, the table to break ("Terms") and the
    // one expected message.
    entrybook::opensOnABrokenBank<frmTerms>(f.env, fault, "Terms", message);
  }

  void libraryCommandUnderALock_data() {
    QTest::addColumn<QString>("command");
    // One row per library command, each run while another program holds the bank.
    for (const char* command : {"choose", "search", "update", "insert", "delete"})
      QTest::newRow(command) << command;
  }
  void libraryCommandUnderALock() {
    QFETCH(QString, command);
    Fixture f;
    // Delete is flagged as asking first because the library's Delete puts a Yes/No question before
    // it writes anything.
    entrybook::commandUnderALock(*f.db, f.env, frmTerms::instance(), command, "Ödem", "Pulse",
                                /*deleteAsksFirst=*/true);
  }

  // The builder lists and counts what it could read, and nothing else.
  void builderOpensOnABrokenBank_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("libraryRead");
    QTest::addColumn<bool>("testRead");
    // A lock keeps both tables from being read, so one message names both. A damaged or missing
    // table blocks only its own list, and the other list still fills.
    QTest::newRow("locked") << Fault::Locked << "Vocab"
                            << "The terms and the vocabulary test could not be read from the database." +
                                   kBusy
                            << false << false;
    QTest::newRow("corrupt terms") << Fault::Corrupt << "Terms" << kTermsUnread << false << true;
    QTest::newRow("corrupt test") << Fault::Corrupt << "Vocab" << kTestUnread << true << false;
    QTest::newRow("missing terms") << Fault::Missing << "Terms" << kTermsUnread << false << true;
    QTest::newRow("missing test") << Fault::Missing << "Vocab" << kTestUnread << true << false;
  }
  void builderOpensOnABrokenBank() {
    QFETCH(Fault, fault);
    QFETCH(QString, table);
    QFETCH(QString, message);
    QFETCH(bool, libraryRead);
    QFETCH(bool, testRead);
    // The test is stored as Pulse then Apnea, yet the builder's list is expected to read Apnea,
    // Pulse.
    Fixture f(glossary(), {"Pulse", "Apnea"});
    Breakage broken(f.env.bankPath(), fault, table);
    QVERIFY(broken.ok());
    // The message is scripted before instance() because the builder shows it while opening.
    f.env.dialogs->expectMessage(message);
    frmVocab* v = frmVocab::instance();
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QCOMPARE(f.env.dialogs->messages().size(), 1);
    QCOMPARE(rows(v->List1), libraryRead ? kSortedGlossary : QStringList());
    // An unread list is counted as "", not "0", so nothing is counted in place of what could not
    // be read.
    QCOMPARE(v->txtCountWords->text(), libraryRead ? "6" : "");
    QCOMPARE(rows(v->List2), testRead ? QStringList({"Apnea", "Pulse"}) : QStringList());
    QCOMPARE(v->txtCount->text(), testRead ? "2" : "");

    // A double-click needs a filled library list, so the add is tried only when the terms were
    // read.
    if (libraryRead) {
      // A word cannot be added to a test that could not be read.
      f.env.dialogs->expectMessage(
          "The word " + quoted("Ödem") + " could not be added to your vocabulary test: the test could not be "
          "read from the database.");
      doubleClickRow(v->List1, rowOf(v->List1, "Ödem"));
      QVERIFY(f.env.dialogs->allAnswersUsed());
      QCOMPARE(rows(v->List1), kSortedGlossary);
      QCOMPARE(v->List2->listCount(), 0);
      QCOMPARE(v->txtCount->text(), "");
    }
    // The stored test can be read only after the lock is released. Only the locked case can read
    // Vocab then, and it shows nothing was written.
    broken.release();
    if (fault == Fault::Locked) QCOMPARE(f.vocab(), QStringList({"Pulse", "Apnea"}));
  }

  // Adding, removing and clearing under a lock: one message, the lists and
  // the count as the bank holds them.
  void builderCommandUnderALock_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"add", "remove", "clear"}) QTest::newRow(command) << command;
  }
  void builderCommandUnderALock() {
    QFETCH(QString, command);
    // One word in the test gives Remove a row to double-click and Clear something to clear.
    Fixture f(glossary(), {"Pulse"});
    frmVocab* v = frmVocab::instance();
    const QStringList library = rows(v->List1);
    // The lock is taken after the builder has read both tables, so the failure comes only from the
    // command itself.
    testsupport::BankLocker other(f.env.bankPath());
    QVERIFY(other.locked());
    if (command == "add") {
      f.env.dialogs->expectMessage(
          "The word " + quoted("Ödem") + " could not be added to your vocabulary test: the test could not be "
          "read from the database." + kBusy);
      doubleClickRow(v->List1, rowOf(v->List1, "Ödem"));
    } else if (command == "remove") {
      f.env.dialogs->expectMessage(
          "The word " + quoted("Pulse") + " could not be removed from your vocabulary test: the test could not "
          "be read from the database." + kBusy);
      doubleClickRow(v->List2, 0);
    } else {
      // Clear is answered Yes so that the write is really tried and refused.
      f.env.dialogs->expectYesNo(true, kClear);
      f.env.dialogs->expectMessage("The vocabulary test could not be cleared. Nothing was changed." +
                                   kBusy);
      platform::push(v->cmdClear);
    }
    // Every scripted answer must be used, and no box may appear that was not scripted.
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QCOMPARE(f.env.dialogs->unexpected(), QStringList());
    QCOMPARE(rows(v->List1), library);
    QCOMPARE(rows(v->List2), QStringList{"Pulse"});
    // The count stays "1", the one word read at opening.
    QCOMPARE(v->txtCount->text(), "1");
    other.release();
    QCOMPARE(f.vocab(), QStringList{"Pulse"});
  }
};

QUORVANE_TEST(BrokenBankTest)
#include "broken_bank_tests.moc"
