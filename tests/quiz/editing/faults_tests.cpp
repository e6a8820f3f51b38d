// The editing commands on a bank that another program keeps locked, whose
// question table has a damaged page, or that has lost its question table:
// each command says once what it could not do, acts on no invented count
// (no numbering from it, no "empty chapter" question) and stores nothing.
#include <QtTest>
#include <memory>

#include "EditFixture.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
using Fault = testsupport::BankFault;

// Every command the table drives, from an open window on chapter Trauma.
using Command = void (*)(Edit&, frmMain*);
const QString kUnreadCount = "The number of questions could not be read from the database.";
}  // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Command)

class EditFaultTests : public QObject {
  Q_OBJECT
 private slots:
  void commandOnFaultyBank_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("said");
    // Before the fault a new question is typed ("new"), the shown one is
    // changed ("key", a pending edit), or nothing is typed ("none": New and
    // renumbering wait for a pending edit to be stored).
    QTest::addColumn<QString>("typing");
    const Command newQuestion = [](Edit&, frmMain* w) { platform::push(w->cmdNew); };
    const Command save = [](Edit&, frmMain* w) { platform::push(w->cmdSave); };
    const Command update = [](Edit&, frmMain* w) { platform::push(w->cmdSave2); };
    const Command remove = [](Edit& e, frmMain* w) {
      e.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
      platform::push(w->cmdDelete);
    };
    const Command renumber = [](Edit&, frmMain* w) { w->_RenumberQuestions_Action(); };
    const std::pair<const char*, Fault> faults[] = {
        {"locked", Fault::Locked}, {"corrupt", Fault::Corrupt}, {"missing", Fault::Missing}};
    for (auto [name, fault] : faults) {
      const auto row = [&](const char* what, Command c, const QString& said, const char* typing) {
        QTest::addRow("%s %s", what, name) << fault << c << said << QString(typing);
      };
      row("new", newQuestion, kUnreadCount, "none");
      row("save", save, "The new question was not saved.", "new");
      row("update", update, "The question was not saved.", "key");
      row("delete", remove, "The question was not deleted.", "key");
      row("renumber", renumber, kUnreadCount, "none");
    }
  }
  void commandOnFaultyBank() {
    QFETCH(Fault, fault);
    QFETCH(Command, command);
    QFETCH(QString, said);
    QFETCH(QString, typing);
    Edit e;
    const QStringList before = e.column("QNUM") + e.column("Question");
    frmMain* w = e.openUnlocked("Trauma");
    if (typing == "new") platform::push(w->cmdNew);
    const QString typed = typing == "new" ? "Typed?" : typing == "key" ? "T1 changed?" : "T1?";
    if (typing != "none") {
      w->txtQuestion->setPlainText(typed);
      QTest::keyClick(w->txtQuestion, Qt::Key_End);
      w->txtAnswer->setText("A");
    }
    const QString state = w->lblState->text();
    const QString number = w->txtQNUM->text();
    testsupport::BankBreakage broken(e.env.bankPath(), fault, "Questions");
    QVERIFY(broken.ok());
    e.env.dialogs->declineUnscripted = true;
    command(e, w);
    // One message, saying what was not done; no question followed it.
    QCOMPARE(e.env.dialogs->unexpected().size(), 1);
    QVERIFY2(e.env.dialogs->unexpected().first().startsWith(said),
             qPrintable(e.env.dialogs->unexpected().first()));
    QCOMPARE(w->lblState->text(), state);
    QCOMPARE(w->txtQNUM->text(), number);
    // The set and the fields stay as they were: nothing is shown as done.
    QCOMPARE(w->rs.recordCount(), 5);
    QCOMPARE(w->txtQuestion->text(), typed);
    if (fault == Fault::Locked) {
      broken.release();
      QCOMPARE(e.column("QNUM") + e.column("Question"), before);
    }
  }

  // Loading a chapter whose questions cannot be read says so once and
  // offers no "empty chapter"; New then numbers nothing.
  void loadChapterOnFaultyBank_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("locked") << Fault::Locked;
    QTest::newRow("corrupt") << Fault::Corrupt;
  }
  void loadChapterOnFaultyBank() {
    QFETCH(Fault, fault);
    Edit e;
    const QStringList before = e.column("QNUM");
    frmContents::instance();  // open, and read, before the bank broke
    testsupport::BankBreakage broken(e.env.bankPath(), fault, "Questions");
    QVERIFY(broken.ok());
    e.env.dialogs->declineUnscripted = true;
    frmMain* w = e.open("Trauma");
    QVERIFY(testsupport::deferredStepsRun());  // the deferred question of an empty chapter would have come
    QCOMPARE(e.env.dialogs->unexpected().size(), 1);
    QVERIFY2(e.env.dialogs->unexpected().first().startsWith(
                 "The questions could not be read from the database."),
             qPrintable(e.env.dialogs->unexpected().first()));
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QVERIFY(w->cmdSave->isHidden() || !w->cmdSave->isEnabled());
    QCOMPARE(w->txtSqlCall->text(), QString());  // no count is shown as 0

    w->_QuestionsUnlockQuestions_Action();
    platform::push(w->cmdNew);
    QCOMPARE(e.env.dialogs->unexpected().size(), 2);
    QVERIFY(e.env.dialogs->unexpected().last().startsWith(kUnreadCount));
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QCOMPARE(w->txtQNUM->text(), QString());
    if (fault == Fault::Locked) {
      broken.release();
      QCOMPARE(e.column("QNUM"), before);
    }
  }
};

QUORVANE_TEST(EditFaultTests)
#include "faults_tests.moc"
