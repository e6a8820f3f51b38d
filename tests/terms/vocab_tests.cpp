// The vocabulary test builder: opening, adding with the duplicate question,
// removing, the order kept, Clear List, the typed counts, Help, Print, and the
// double-clicks that have no row or whose term is gone.
#include <QMimeData>
#include <QPointer>
#include <memory>

#include "TestPaths.h"
#include "TermsFixture.h"
#include "platform/Pictures.h"
#include "printing/frmBuild.h"
#include "support/Screen.h"
#include "support/Waits.h"

using namespace termstest;

namespace {
QString duplicateQuestion(const QString& stored) {
  return "You already have the word " + quoted(stored) +
         " in your vocabulary test.  Do you want a duplicate word added?";
}
}  // namespace

class VocabTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithBothListsSorted() {
    Fixture f(glossary(), {"Pulse", "apnea"});
    frmVocab* v = frmVocab::instance();
    QCOMPARE(v->windowTitle(), "Create Vocabulary Test");
    QVERIFY(v->isVisible());
    QCOMPARE(rows(v->List1),
             QStringList({"Apnea", "apnea", "Bradycardia", "Ödem", "Pat's sign", "Pulse"}));
    QCOMPARE(v->txtCountWords->text(), "6");
    QCOMPARE(rows(v->List2), QStringList({"apnea", "Pulse"}));
    QCOMPARE(v->txtCount->text(), "2");
    QCOMPARE(v->List1->listIndex(), -1);
    QCOMPARE(v->List2->listIndex(), -1);
    QCOMPARE(v->txtK->text(), "txtK");
    QCOMPARE(v->cmdHelp->text(), "Help");
  }

  void opensOnAnEmptyTest() {
    Fixture f;
    frmVocab* v = frmVocab::instance();
    QCOMPARE(v->List2->listCount(), 0);
    QCOMPARE(v->txtCount->text(), "0");
  }

  // A double-click moves the term into the test: the library's term and
  // definition, trimmed of the white space at their ends, committed; the word count stays.
  void addingMovesTheTermIntoTheTest_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("def");
    QTest::newRow("plain") << "Bradycardia" << "Bradycardia" << "A slow heart rate.";
    QTest::newRow("twin takes the first") << "apnea" << "Apnea" << "Absence of breathing.";
    QTest::newRow("quote") << "Pat's sign" << "Pat's sign" << "A sign named after Pat.";
    QTest::newRow("non-ASCII") << "Ödem" << "Ödem" << "Swelling from fluid.";
    QTest::newRow("white space") << "\t Spaced \r\n" << "Spaced" << "Blanks around.";
  }
  void addingMovesTheTermIntoTheTest() {
    QFETCH(QString, row);
    QFETCH(QString, stored);
    QFETCH(QString, def);
    QList<app::BankTerm> terms = glossary();
    terms.append(app::BankTerm{"\t Spaced \r\n", "\n Blanks around. \t"});
    Fixture f(terms);
    frmVocab* v = frmVocab::instance();
    doubleClickRow(v->List1, rowOf(v->List1, row));
    QCOMPARE(f.vocab(), QStringList{stored});
    QCOMPARE(f.vocabDefinitions(), QStringList{def});
    QCOMPARE(rowOf(v->List1, row), -1);
    QCOMPARE(v->List1->listCount(), 6);
    QCOMPARE(v->List1->listIndex(), -1);
    QCOMPARE(v->txtK->text(), row);  // removing the row chose nothing
    QCOMPARE(rows(v->List2).last(), row == "apnea" ? "Apnea" : row);
    QCOMPARE(v->txtCount->text(), "1");
    QCOMPARE(v->txtCountWords->text(), "7");
    QVERIFY(f.env.dialogs->messages().isEmpty());
  }

  // A term the test holds (in any case) is asked about, naming it as the test
  // stores it: No changes nothing, Yes adds a second entry.
  void duplicateIsAsked_data() {
    QTest::addColumn<QString>("inTest");
    QTest::addColumn<QString>("row");
    QTest::newRow("same") << "Pulse" << "Pulse";
    QTest::newRow("other case") << "PULSE" << "Pulse";
    QTest::newRow("quote") << "PAT'S SIGN" << "Pat's sign";
    QTest::newRow("non-ASCII") << "ÖDEM" << "Ödem";
  }
  void duplicateIsAsked() {
    QFETCH(QString, inTest);
    QFETCH(QString, row);
    Fixture f(glossary(), {inTest});
    frmVocab* v = frmVocab::instance();
    f.env.dialogs->expectYesNo(false, duplicateQuestion(inTest));
    doubleClickRow(v->List1, rowOf(v->List1, row));
    QCOMPARE(f.vocab(), QStringList{inTest});
    QVERIFY(rowOf(v->List1, row) >= 0);
    QCOMPARE(rows(v->List2), QStringList{inTest});
    QCOMPARE(v->txtCount->text(), "1");

    f.env.dialogs->expectYesNo(true, duplicateQuestion(inTest));
    doubleClickRow(v->List1, rowOf(v->List1, row));
    QCOMPARE(f.vocab(), QStringList({inTest, row}));
    QCOMPARE(rows(v->List2), QStringList({inTest, row}));
    QCOMPARE(v->txtCount->text(), "2");
    QVERIFY(f.env.dialogs->allAnswersUsed());
  }

  // A double-click on an entry takes out the first row with its term, puts
  // the term back at the end of the library list and lowers the count.
  void removingTakesOutTheFirstEntry() {
    Fixture f(glossary(), {"Ödem", "Pat's sign", "ödem"});
    frmVocab* v = frmVocab::instance();
    f.db->execute("UPDATE Vocab SET Def = 'second' WHERE Terms = 'ödem'");
    doubleClickRow(v->List2, rowOf(v->List2, "ödem"));
    QCOMPARE(f.vocab(), QStringList({"Pat's sign", "ödem"}));
    QCOMPARE(f.vocabDefinitions().last(), "second");
    QCOMPARE(rows(v->List2), QStringList({"Ödem", "Pat's sign"}));
    QCOMPARE(v->List2->listIndex(), -1);
    QCOMPARE(v->txtTerms1->text(), "ödem");  // removing the row chose nothing
    QCOMPARE(rows(v->List1).last(), "ödem");
    QCOMPARE(v->txtCount->text(), "2");

    // A term in the test since the opening now stands twice in the library list.
    doubleClickRow(v->List2, rowOf(v->List2, "Pat's sign"));
    QCOMPARE(f.vocab(), QStringList{"ödem"});
    QCOMPARE(rows(v->List1).count("Pat's sign"), 2);
    QCOMPARE(v->txtCount->text(), "1");
  }

  // The double-clicked row counts, not a term chosen since in the other list;
  // a double-click on empty space does nothing.
  void theDoubleClickedRowCounts() {
    Fixture f(glossary(), {"Pulse", "Apnea"});
    frmVocab* v = frmVocab::instance();
    const int pulse = rowOf(v->List2, "Pulse");
    clickRow(v->List2, pulse);
    clickRow(v->List1, rowOf(v->List1, "Bradycardia"));
    QCOMPARE(v->txtK->text(), "Bradycardia");
    doubleClickRow(v->List2, pulse);  // already chosen: no Change runs
    QCOMPARE(f.vocab(), QStringList{"Apnea"});
    QCOMPARE(rows(v->List2), QStringList{"Apnea"});
    QCOMPARE(rows(v->List1).last(), "Pulse");

    for (platform::ListBox* list : {v->List1, v->List2}) {
      const QStringList before = rows(list);
      doubleClickAt(list, QPoint(20, list->viewport()->height() - 4));
      QCOMPARE(rows(list), before);
    }
    QCOMPARE(f.vocab(), QStringList{"Apnea"});
    QCOMPARE(v->txtCount->text(), "1");
  }

  // A term longer than a line edit keeps goes into the test and out again
  // whole.
  void longTermRoundTrip() {
    const QString title = longTitle();
    Fixture f(glossary() + QList<app::BankTerm>{{title, "Long text."}});
    frmVocab* v = frmVocab::instance();
    doubleClickRow(v->List1, rowOf(v->List1, title));
    QCOMPARE(f.vocab(), QStringList{title});
    QCOMPARE(f.vocabDefinitions(), QStringList{"Long text."});
    QCOMPARE(rows(v->List2), QStringList{title});
    doubleClickRow(v->List2, 0);
    QCOMPARE(f.vocab(), QStringList());
    QCOMPARE(rows(v->List1).last(), title);
    QVERIFY(f.env.dialogs->messages().isEmpty());
  }

  // A term deleted from the library since the opening is not added; an entry
  // already gone from the test still leaves its list row.
  void goneRowsKeepTheListsConsistent() {
    Fixture f(glossary(), {"Pulse"});
    frmVocab* v = frmVocab::instance();
    f.db->execute("DELETE FROM Terms WHERE terms = 'Bradycardia'");
    f.env.dialogs->expectMessage("The word " + quoted("Bradycardia") + " is no longer in the terminology library.");
    doubleClickRow(v->List1, rowOf(v->List1, "Bradycardia"));
    QCOMPARE(f.vocab(), QStringList{"Pulse"});
    QCOMPARE(rows(v->List2), QStringList{"Pulse"});
    QCOMPARE(v->txtCount->text(), "1");

    f.db->execute("DELETE FROM Vocab");
    doubleClickRow(v->List2, 0);
    QCOMPARE(v->List2->listCount(), 0);
    QCOMPARE(v->txtCount->text(), "0");
    QCOMPARE(rows(v->List1).last(), "Pulse");
    QVERIFY(f.env.dialogs->allAnswersUsed());
  }

  // A write the database refuses is reported; the lists and the count stay.
  void refusedWritesAreReported() {
    Fixture f(glossary(), {"Pulse"});
    frmVocab* v = frmVocab::instance();
    for (const char* when : {"INSERT", "DELETE"})
      QVERIFY(f.db->execute(QString("CREATE TRIGGER refuse_%1 BEFORE %1 ON Vocab "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(when)));
    const QStringList library = rows(v->List1);
    f.env.dialogs->expectMessage("The word " + quoted("Ödem") + " could not be added to your vocabulary test.");
    doubleClickRow(v->List1, rowOf(v->List1, "Ödem"));
    f.env.dialogs->expectMessage("The word " + quoted("Pulse") + " could not be removed from your vocabulary test.");
    doubleClickRow(v->List2, 0);
    f.env.dialogs->expectYesNo(true, kClear);
    f.env.dialogs->expectMessage("The vocabulary test could not be cleared. Nothing was changed.");
    platform::push(v->cmdClear);
    QCOMPARE(rows(v->List1), library);
    QCOMPARE(rows(v->List2), QStringList{"Pulse"});
    QCOMPARE(v->txtCount->text(), "1");
    QCOMPARE(f.vocab(), QStringList{"Pulse"});
    QVERIFY(f.env.dialogs->allAnswersUsed());
  }

  // The test keeps the order of adding; the list shows it sorted only when
  // the window opens again.
  void theOrderOfAddingIsKept() {
    Fixture f({{"Cyanosis", "c"}, {"Apnea", "a"}, {"Bradycardia", "b"}});
    frmVocab* v = frmVocab::instance();
    for (const char* term : {"Cyanosis", "Apnea", "Bradycardia"})
      doubleClickRow(v->List1, rowOf(v->List1, term));
    const QStringList added{"Cyanosis", "Apnea", "Bradycardia"};
    QCOMPARE(rows(v->List2), added);
    QCOMPARE(f.vocab(), added);
    QCOMPARE(v->List1->listCount(), 0);
    QCOMPARE(v->txtCount->text(), "3");

    v->closeWindow();
    QVERIFY(!frmVocab::existing());
    v = frmVocab::instance();
    QCOMPARE(rows(v->List2), QStringList({"Apnea", "Bradycardia", "Cyanosis"}));
    QCOMPARE(rows(v->List1), QStringList({"Apnea", "Bradycardia", "Cyanosis"}));
    QCOMPARE(f.vocab(), added);
  }

  // A row of the test dragged over the library's list shows where it would
  // go; let go there, the list takes it and changes nothing, and the mark is
  // gone from the screen with the drop.
  void aRowDroppedOnTheLibraryListLeavesNoMark() {
    Fixture f(glossary(), {"Pulse", "apnea"});
    frmVocab* v = frmVocab::instance();
    QVERIFY(QTest::qWaitForWindowExposed(v, testsupport::kWaitBound));
    const QStringList library = rows(v->List1);
    QWidget* onto = v->List1->viewport();
    const QPoint at = rowCentre(v->List1, 2);
    const QImage before = testsupport::shownOnScreen(onto);
    const std::unique_ptr<QMimeData> row(v->List2->model()->mimeData({v->List2->model()->index(0, 0)}));
    QDragEnterEvent enter(at, Qt::MoveAction, row.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(onto, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, row.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(onto, &move);
    QVERIFY(move.isAccepted());
    QVERIFY(testsupport::shownOnScreen(onto) != before);
    QDropEvent drop(QPointF(at), Qt::MoveAction, row.get(), Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(onto, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(testsupport::shownOnScreen(onto), before);
    QCOMPARE(rows(v->List1), library);
    QCOMPARE(rows(v->List2), QStringList({"apnea", "Pulse"}));
    QCOMPARE(f.vocab(), QStringList({"Pulse", "apnea"}));
    QCOMPARE(v->txtCount->text(), "2");
  }

  void clearListEmptiesTheTest() {
    Fixture f(glossary(), {"Pulse", "Apnea"});
    frmVocab* v = frmVocab::instance();
    doubleClickRow(v->List1, rowOf(v->List1, "Ödem"));
    f.env.dialogs->expectYesNo(false, kClear);
    QTest::mouseClick(v->cmdClear, Qt::LeftButton);
    QCOMPARE(f.vocab().size(), 3);
    QCOMPARE(v->List2->listCount(), 3);
    QCOMPARE(v->txtCount->text(), "3");

    f.env.dialogs->expectYesNo(true, kClear);
    QTest::mouseClick(v->cmdClear, Qt::LeftButton);
    QCOMPARE(f.vocab(), QStringList());
    QCOMPARE(v->List2->listCount(), 0);
    QCOMPARE(v->txtCount->text(), "0");
    QCOMPARE(v->List1->listCount(), 5);  // Ödem stays out until the next opening
    QCOMPARE(v->txtCountWords->text(), "6");
  }

  // The counts are not recounted: the next change starts from what the field
  // begins with.
  void theCountStartsFromItsText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterAdding");
    QTest::newRow("number") << "10" << "11";
    QTest::newRow("number and words") << "4 words" << "5";
    QTest::newRow("no number") << "many" << "1";
  }
  void theCountStartsFromItsText() {
    QFETCH(QString, typed);
    QFETCH(QString, afterAdding);
    Fixture f;
    frmVocab* v = frmVocab::instance();
    v->txtCount->selectAll();
    type(v->txtCount, typed);
    doubleClickRow(v->List1, 0);
    QCOMPARE(v->txtCount->text(), afterAdding);
    doubleClickRow(v->List2, 0);
    QCOMPARE(v->txtCount->text(), QString::number(afterAdding.toInt() - 1));
  }

  // Help speaks three sentences in order, queued; Stop silences them. The
  // caption does not return by itself.
  void helpAndStop() {
    Fixture f;
    frmVocab* v = frmVocab::instance();
    QTest::mouseClick(v->cmdHelp, Qt::LeftButton);
    QCOMPARE(v->cmdHelp->text(), "Stop");
    const QStringList help = {
        "To create and save a custom vocabulary test, double click on a word in the left list box "
        "and it will be transfered to the right list box and be added to your test.",
        "To remove a word from the test, double click on the word you want to delete in the right "
        "list box.",
        "To start a new test, click on the clear list button and all words will be erased from your "
        "custom test."};
    QCOMPARE(f.env.speech->texts(), help);
    for (const auto& s : f.env.speech->said) QVERIFY(!s.interrupt);
    QTest::mouseClick(v->cmdHelp, Qt::LeftButton);
    QCOMPARE(v->cmdHelp->text(), "Help");
    QCOMPARE(f.env.speech->said.size(), 4);
    QCOMPARE(f.env.speech->said.last().text, " ");
    QVERIFY(f.env.speech->said.last().interrupt);
  }

  // Print shows the printing centre and closes the builder; the library's
  // next "Create Custom Test" opens it anew. Exit only closes.
  void printHandsOverToThePrintingCentre() {
    Fixture f(glossary(), {"Pulse"});
    frmTerms* library = frmTerms::instance();
    platform::push(library->cmdCreate);
    QPointer<frmVocab> v = frmVocab::existing();
    doubleClickRow(v->List1, rowOf(v->List1, "Apnea"));
    QTest::mouseClick(v->cmdPirint, Qt::LeftButton);
    QVERIFY(frmBuild::existing() && frmBuild::existing()->isVisible());
    QVERIFY(!frmVocab::existing());
    QVERIFY(library->isVisible());

    platform::push(library->cmdCreate);
    v = frmVocab::existing();
    QCOMPARE(rows(v->List2), QStringList({"Apnea", "Pulse"}));
    QCOMPARE(v->List1->listCount(), 6);
    QTest::mouseClick(v->cmdExit, Qt::LeftButton);
    QVERIFY(!frmVocab::existing());
    QVERIFY(frmTerms::existing());
    QCOMPARE(f.vocab(), QStringList({"Pulse", "Apnea"}));
  }

  // Renders the builder to build/frmVocab.png to look at.
  void renderToPicture() {
    Fixture f(glossary(), {"Pulse", "Ödem"});
    f.env.useRuntimeFolder();
    app::forgetPictures();
    app::installPictureLookup();
    frmVocab* v = frmVocab::instance();
    clickRow(v->List1, 1);
    QVERIFY(!v->Canvas1->backdrop().isNull());
    QVERIFY(v->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmVocab.png")));
    platform::setPictureLookup({});
  }
};

QUORVANE_TEST(VocabTest)
#include "vocab_tests.moc"
