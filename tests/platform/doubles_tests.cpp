// The dialog double: scripted answers in order, and a dialog nobody expected
// fails the test without blocking.
#include <QTest>

#include "support/TestEnv.h"
#include "support/TestMain.h"

using namespace platform;

class DoublesTests : public QObject {
  Q_OBJECT
 private slots:
  // Each expect call queues one answer, and each dialog takes the next answer in queue order,
  // whatever its text. The second question is scripted with no text, so "Any text?" still matches
  // it.
  void scriptedAnswersAreGivenInOrder() {
    testsupport::TestEnv env;
    env.dialogs->expectYesNo(true, "Delete this question?");
    env.dialogs->expectYesNo(false);
    env.dialogs->expectOpenFile("/tmp/x.jpg");
    env.dialogs->expectColor(QColor(Qt::green));
    env.dialogs->expectColor(std::nullopt);
    env.dialogs->expectMessage("Done.");
    QVERIFY(dialogs().askYesNo("Delete this question?"));
    QVERIFY(!dialogs().askYesNo("Any text?"));
    QCOMPARE(dialogs().openFile("Choose a picture", "Pictures (*.jpg)"), QString("/tmp/x.jpg"));
    QCOMPARE(dialogs().pickColor(Qt::black, "Text colour"), std::optional<QColor>(Qt::green));
    QCOMPARE(dialogs().pickColor(Qt::black, "Text colour"), std::nullopt);
    // One scripted answer, the message "Done.", is still waiting here, so not all answers are used
    // yet.
    QVERIFY(!env.dialogs->allAnswersUsed());
    dialogs().message("Done.");
    QVERIFY(env.dialogs->allAnswersUsed());
    // messages() records the text of every dialog in call order: questions, the file dialog's
    // title and the colour dialogs' titles along with plain messages.
    QCOMPARE(env.dialogs->messages(), QStringList({"Delete this question?", "Any text?", "Choose a picture",
                                                   "Text colour", "Text colour", "Done."}));
    QCOMPARE(env.dialogs->lastFilters, QStringList({"Pictures (*.jpg)"}));
    QVERIFY(env.dialogs->unexpected().isEmpty());
  }

  // QEXPECT_FAIL with Continue marks each failure the double reports as expected and lets the test
  // run on. The unscripted question is answered No without blocking, and both texts land in
  // unexpected().
  void anUnexpectedDialogFailsTheTest() {
    testsupport::TestEnv env;
    env.dialogs->expectMessage("Saved.");
    QEXPECT_FAIL("", "a message with another text was not scripted", Continue);
    dialogs().message("Not saved.");
    QEXPECT_FAIL("", "a question was not scripted", Continue);
    QVERIFY(!dialogs().askYesNo("Really?"));  // unscripted: answered No
    QCOMPARE(env.dialogs->unexpected(), QStringList({"Not saved.", "Really?"}));
    // This consumes the scripted "Saved." so the script ends used up.
    dialogs().message("Saved.");
  }

  // expectCancel makes the first openPrinterDialog return no surface. expectPrint makes the next
  // one return a recording surface, and dialogsShown counts both dialogs.
  void printDialogScriptGivesRecordingSurfaces() {
    testsupport::TestEnv env;
    env.printing->expectCancel();
    env.printing->expectPrint();
    QVERIFY(!printing().openPrinterDialog());
    {
      auto page = printing().openPrinterDialog();
      QVERIFY(page);
      page->drawText("Chapter 1", 50, 20);
      page->finish();
    }
    QCOMPARE(env.printing->last().strings(), QStringList({"Chapter 1"}));
    QVERIFY(env.printing->last().finished);
    QVERIFY(!env.printing->last().dropped);
    QCOMPARE(env.printing->dialogsShown, 2);
    // A surface that goes without finish() sent nothing, as a real one.
    env.printing->expectPrint();
    // The temporary surface dies at the end of this statement without finish(), so last() reports
    // it dropped and unfinished.
    printing().openPrinterDialog()->drawText("Chapter 2", 50, 20);
    QVERIFY(!env.printing->last().finished);
    QVERIFY(env.printing->last().dropped);
  }
};

QUORVANE_TEST(DoublesTests)
#include "doubles_tests.moc"
