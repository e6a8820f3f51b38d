// Chapter management against the database: new, rename, merge (with
// creation), copy and delete, names with quotes and blanks, and commands
// that fail part-way changing nothing and saying so.
#include <QClipboard>
#include <QGuiApplication>

#include "ContentsFixture.h"
#include "support/BankFaults.h"
#include "support/Waits.h"

using namespace contentstest;

namespace {
// The whole tables, from which f.column reads one named column into a list, one entry per row in
// the order the rows come back.
const QString kQuestions = "SELECT * FROM Questions";
const QString kChapters = "SELECT * FROM Chapters";

// Chooses the chapter's row in the list.
void choose(frmContents* w, const QString& chapter) {
  // The row is found by its text; a name not in the list gives index -1, and the check after it
  // fails. A failed QCOMPARE returns from this helper only, so the calling test runs on already
  // failed. The check also shows that choosing a row copies its text into txtChapter.
  w->List1->setListIndex(rows(w->List1).indexOf(chapter));
  QCOMPARE(w->txtChapter->text(), chapter);
}

// Group controls' state: "ANRMCSDK" = enabled New, Rename, Merge, Copy, Save,
// Delete and shown Commit, as upper case for on and lower case for off.
QString groupState(frmContents* w) {
  // Seven letters in the order N R M C S D K, upper case when on. For example "nRMCSdk", as after
  // New, means New and Delete off, Rename, Merge, Copy and Save on, and Commit hidden.
  QString s;
  auto mark = [&](bool on, char c) { s += on ? QChar(c) : QChar(c).toLower(); };
  mark(w->cmdNew->isEnabled(), 'N');
  // R reads cmdInput, the button that starts Rename; K reads cmdRename being shown, the button
  // every test pushes to carry out Rename, Merge and Copy.
  mark(w->cmdInput->isEnabled(), 'R');
  mark(w->cmdMerge->isEnabled(), 'M');
  mark(w->cmdCopy->isEnabled(), 'C');
  mark(w->cmdSave->isEnabled(), 'S');
  mark(w->cmdDelete->isEnabled(), 'D');
  mark(!w->cmdRename->isHidden(), 'K');
  return s;
}
}  // namespace

// Each test builds a Fixture over its own bank, drives the table of contents through its buttons
// and scripts the dialog answers before the push that asks them, then reads the tables back.
class ChapterManagementTest : public QObject {
  Q_OBJECT
 private slots:
  void newChapterIsStoredTrimmedOnAFreshConnection() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    // A weak_ptr owns nothing, so its expiry below shows that nothing else still holds the
    // connection opened with the window.
    std::weak_ptr<app::Connection> first = w->QV2D;
    platform::push(w->cmdNew);
    QCOMPARE(groupState(w), "nRMCSdk");
    QCOMPARE(w->lblSource->text(), "Enter New Chapter Name Below");
    QVERIFY(w->txtNewChapter->isEnabled());
    w->txtNewChapter->setText(" Trauma ");
    platform::push(w->cmdSave);
    // The list row keeps the blanks as typed while the Chapters row is trimmed, and neither new
    // row gets a Line value.
    QCOMPARE(rows(w->List1), (QStringList{"Airway", " Trauma "}));
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", "Trauma"}));
    QCOMPARE(f.column(kChapters, "Line"), (QStringList{"", ""}));
    QCOMPARE(groupState(w), "NRMCsDk");
    QVERIFY(first.expired());  // the old connection went with the record sets
    QVERIFY(w->QV2D);
  }

  // A name pasted with its line breaks (lone CRs or CR LFs, as another
  // program copies them) is stored as the field shows it, each break one line
  // feed: no chapter name holds a carriage return.
  void aPastedNameHoldsNoCarriageReturn_data() {
    // Two commands times two break forms give four rows, named like "Rename, CR LF".
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("pasted");
    for (const char* command : {"Add New Chapter", "Rename"}) {
      QTest::addRow("%s, lone CR", command) << command << "B\rC\r";
      QTest::addRow("%s, CR LF", command) << command << "B\r\nC\r\n";
    }
  }
  void aPastedNameHoldsNoCarriageReturn() {
    QFETCH(QString, command);
    QFETCH(QString, pasted);
    Fixture f(bank({{"Airway", 2}}));
    frmContents* w = f.open();
    w->show();
    // Real key events such as Ctrl+V reach only a window that is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QGuiApplication::clipboard()->setText(pasted);
    const bool renaming = command == "Rename";
    if (renaming) choose(w, "Airway");
    QTest::mouseClick(renaming ? w->cmdInput : w->cmdNew, Qt::LeftButton);
    platform::TextField* name = renaming ? w->txtRename : w->txtNewChapter;
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    // Both "B\rC\r" and "B\r\nC\r\n" must come out as "B\nC\n", each break one line feed.
    QCOMPARE(name->text(), QString("B\nC\n"));
    // Each line of the name is quoted apart.
    if (renaming)
      f.env.dialogs->expectYesNo(true, "Do you really want to rename chapter " + quoted("Airway") + " to " + quoted("B") +
                                           "\n" + quoted("C") + "\n" + quoted("") + "? ");
    QTest::mouseClick(renaming ? w->cmdRename : w->cmdSave, Qt::LeftButton);
    QVERIFY(f.env.dialogs->allAnswersUsed());
    // Rename replaces the Airway row; New keeps it and adds a row after it.
    const QStringList chapters = renaming ? QStringList{"B\nC\n"} : QStringList{"Airway", "B\nC\n"};
    QCOMPARE(f.column(kChapters, "Chapter"), chapters);
    // The bank holds two Airway questions; only Rename moves them.
    QCOMPARE(f.column(kQuestions, "Chapter"), QStringList(2, renaming ? "B\nC\n" : "Airway"));
  }

  void renameMovesQuestionsAndRowOnly() {
    // Names holding single quotes, which would end a quoted string if pasted into a statement,
    // must be stored and matched as plain text.
    Fixture f(bank({{"Bob's", 2}, {"x' OR 'a'='a", 1}, {"Other", 1}}));
    // The doubled quote is SQL's way of writing one quote inside a literal. The Line value set
    // here must survive the rename.
    QVERIFY(f.db->execute("UPDATE Chapters SET Line = '64' WHERE Chapter = 'Bob''s'"));
    frmContents* w = f.open();
    choose(w, "Bob's");
    platform::push(w->cmdInput);
    // While the new name is typed every group button is off and only Commit is shown.
    QCOMPARE(groupState(w), "nrmcsdK");
    QCOMPARE(w->lblSelect->text(), "Rename");
    QCOMPARE(w->lblSource->text(), "Source Chapter");
    w->txtRename->setText("  Robert's  ");
    // The question quotes the name as typed, blanks and all; the tables below get it trimmed.
    f.env.dialogs->expectYesNo(true, "Do you really want to rename chapter " + quoted("Bob's") + " to " + quoted("  Robert's  ") + "? ");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"),
             (QStringList{"Robert's", "Robert's", "x' OR 'a'='a", "Other"}));
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Robert's", "x' OR 'a'='a", "Other"}));
    QCOMPARE(f.column(kChapters, "Line"), (QStringList{"64", "", ""}));
    QCOMPARE(rows(w->List1), (QStringList{"Robert's", "x' OR 'a'='a", "Other"}));
    // The list is refilled with no row chosen, while txtChapter keeps the old name.
    QCOMPARE(w->List1->listIndex(), -1);
    QCOMPARE(w->txtChapter->text(), "Bob's");  // the list refill ran no change handler
    QCOMPARE(groupState(w), "NRMCsDk");
    QCOMPARE(w->txtRename->text(), "");
  }

  void renameOntoAnExistingNameIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    // The existing name is matched regardless of case and surrounding blanks, and the chapter's
    // own name counts as existing too.
    QTest::newRow("other case") << "CARDIAC" << "Cardiac";
    QTest::newRow("with blanks") << " Cardiac " << "Cardiac";
    QTest::newRow("itself") << "airway" << "Airway";
  }
  void renameOntoAnExistingNameIsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, found);
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    choose(w, "Airway");
    platform::push(w->cmdInput);
    w->txtRename->setText(typed);
    // The rename question is answered Yes; the refusal comes after it. The message's double space
    // is part of its expected text.
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("You have a chapter named  " + quoted(found) +
                                 " If you would like to merge these chapters, please click on the "
                                 "Merge Button.");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Cardiac"}));
    // The refusal moves nothing and returns the group to idle.
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  // Three refusals in a row: no chapter chosen, a name of blanks only, and an empty Copy
  // destination. Each leaves the mode's label standing, so the user can type again.
  void commitRefusals() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    platform::push(w->cmdInput);
    f.env.dialogs->expectMessage("Please select a chapter on the list to rename.");
    platform::push(w->cmdRename);
    choose(w, "Airway");
    w->txtRename->setText("   ");
    f.env.dialogs->expectMessage("Please type your new chapter name in the box.");
    platform::push(w->cmdRename);
    QCOMPARE(w->lblSelect->text(), "Rename");
    platform::push(w->cmdCopy);
    w->txtRename->setText("");
    // For Copy the confirming question comes before the empty destination is refused.
    f.env.dialogs->expectYesNo(true, "Are you sure you want to copy the questions from " + quoted("Airway") + " to " + quoted("") + "?");
    f.env.dialogs->expectMessage("Please type in your detination chapter.");
    platform::push(w->cmdRename);
    QCOMPARE(w->lblSelect->text(), "Copy");
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway"}));
  }

  void mergeIntoAnExistingChapter() {
    Fixture f(bank({{"x' OR 'a'='a", 2}, {"Cardiac", 1}, {"Other", 1}}));
    frmContents* w = f.open();
    choose(w, "x' OR 'a'='a");
    platform::push(w->cmdMerge);
    w->txtRename->setText("cardiac ");
    f.env.dialogs->expectYesNo(true, "Do you really want to merge chapter " + quoted("x' OR 'a'='a") + " with " + quoted("cardiac ") + "? ");
    platform::push(w->cmdRename);
    // The destination matched "Cardiac" regardless of case and blanks, yet the moved questions
    // carry the trimmed typed spelling "cardiac" while Cardiac's own question keeps its case.
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"cardiac", "cardiac", "Cardiac", "Other"}));
    // No chapter row was created, so the list is unchanged and still shows the source.
    QCOMPARE(rows(w->List1), (QStringList{"x' OR 'a'='a", "Cardiac", "Other"}));
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  // A destination typed with blanks is created once, found by the nested
  // Commit, and the questions follow it.
  void mergeCreatesTheMissingDestination() {
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    choose(w, "Airway");
    platform::push(w->cmdMerge);
    w->txtRename->setText(" Trauma ");
    // The dialogs come in this order: the offer to create, the merge question, then one message
    // naming the trimmed name.
    f.env.dialogs->expectYesNo(true, "You have no chapter named " + quoted(" Trauma ") +
                                         ".\rWould you like me to create it for you?");
    f.env.dialogs->expectYesNo(true, "Do you really want to merge chapter " + quoted("Airway") + " with " +
                                         quoted(" Trauma ") + "? ");
    f.env.dialogs->expectMessage(" Chapter " + quoted("Trauma") + " has been created.\rAll " + quoted("Airway") +
                                 " questions have been merged with " + quoted("Trauma") + " questions.");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", "Cardiac", "Trauma"}));
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Trauma", "Trauma", "Cardiac"}));
    // The new list row shows the typed blanks, while the Chapters row holds "Trauma".
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac", " Trauma "}));
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  // "bob's" matches "Bob's", so the copy goes into the chapter itself: its two questions are
  // copied once, and the copies are not copied again, giving five rows.
  void copyIntoItselfDoublesOnce() {
    Fixture f(bank({{"Bob's", 2}, {"Other", 1}}));
    f.flag("Bob's q1", "Picture", "heart.jpg");
    f.flag("Bob's q1", "X", "X");
    f.flag("Bob's q1", "Memo", "note");
    f.flag("Bob's q1", "Teach", "teach");
    f.flag("Bob's q1", "Remember", "X");
    frmContents* w = f.open();
    choose(w, "Bob's");
    platform::push(w->cmdCopy);
    w->txtRename->setText("bob's");
    f.env.dialogs->expectYesNo(true, "Are you sure you want to copy the questions from " + quoted("Bob's") + " to " +
                                         quoted("bob's") + "?");
    f.env.dialogs->expectMessage("Mission Accomplished\rAll questions have been copied from " + quoted("Bob's") +
                                 " to " + quoted("bob's") + ".");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Question"),
             (QStringList{"Bob's q1", "Bob's q2", "Other q1", "Bob's q1", "Bob's q2"}));
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Bob's", "Bob's", "Other", "bob's", "bob's"}));
    // The copy keeps numbers, notes, teach text, level and answered flag,
    // and has no picture and no answer flags.
    auto copy = f.db->select("SELECT * FROM Questions WHERE ID = (SELECT MAX(ID) - 1 FROM Questions)");
    QCOMPARE(copy.field("QNUM"), "1");
    QCOMPARE(copy.field("Call"), "1");
    QCOMPARE(copy.field("Memo"), "note");
    QCOMPARE(copy.field("Teach"), "teach");
    QCOMPARE(copy.field("Remember"), "X");
    QCOMPARE(copy.field("FF"), "1");
    // The flags set on q1 above are how the cleared fields are shown to be cleared rather than
    // never set.
    QCOMPARE(copy.field("Picture"), "");
    QCOMPARE(copy.field("X"), "");
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  void copyIntoAMissingChapter() {
    Fixture f(bank({{"Airway", 2}}));
    frmContents* w = f.open();
    choose(w, "Airway");
    platform::push(w->cmdCopy);
    w->txtRename->setText("Review");
    f.env.dialogs->expectYesNo(true);
    // Four answers in the order asked: the copy question, the offer to create, a further yes/no
    // question, then two messages, creation last.
    f.env.dialogs->expectYesNo(true, "You have no chapter named " + quoted("Review") +
                                         ".\rWould you like me to create it for you?");
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("Mission Accomplished\rAll questions have been copied from " + quoted("Airway") +
                                 " to " + quoted("Review") + ".");
    f.env.dialogs->expectMessage(" Chapter " + quoted("Review") + " has been created.\rAll " + quoted("Airway") +
                                 " questions have been copied to " + quoted("Review"));
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Airway", "Review", "Review"}));
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Review"}));
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  // Delete removes the chapter named in txtChapter, its questions and its
  // list row, never the row that merely stays selected.
  void deleteTouchesOnlyItsChapter() {
    // Only the chapter with the quoted name loses its rows; Airway and Cardiac keep theirs.
    Fixture f(bank({{"x' OR 'a'='a", 2}, {"Airway", 1}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    choose(w, "x' OR 'a'='a");
    f.env.dialogs->expectYesNo(true,
        "Do you really want to delete chapter " + quoted("x' OR 'a'='a") + "? This process will remove not only the "
        "chapter, but all the questions associated with this chapter.  This process cannot be "
        "undone.");
    platform::push(w->cmdDelete);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));
    // No row is chosen after the delete, and Delete stays off until one is.
    QCOMPARE(w->List1->listIndex(), -1);
    QVERIFY(!w->cmdDelete->isEnabled());

    // After "Find All" no chapter is highlighted; deleting "All" removes no row.
    choose(w, "Airway");
    // The Reset control's mouse-down handler is called directly with zero arguments.
    w->Reset_MouseDown(0, 0);
    f.env.dialogs->expectYesNo(true);
    platform::push(w->cmdDelete);
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Cardiac"}));
  }

  // Right after opening the last test's chapter is the chosen row, and
  // Delete acts on it, as txtChapter names it.
  void deleteRightAfterOpeningTakesTheLastTestsChapter() {
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 2}, {"Other", 1}}));
    // The stored name is lower case, yet opening chooses row 1, "Cardiac"; Delete's question
    // quotes the stored spelling, and the Cardiac rows still go.
    f.settings("Chapter", "cardiac");
    frmContents* w = f.open();
    QCOMPARE(w->List1->listIndex(), 1);
    QVERIFY(w->cmdDelete->isEnabled());
    f.env.dialogs->expectYesNo(true,
        "Do you really want to delete chapter " + quoted("cardiac") + "? This process will remove not only the "
        "chapter, but all the questions associated with this chapter.  This process cannot be "
        "undone.");
    platform::push(w->cmdDelete);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Other"}));
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", "Other"}));
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Other"}));
    QVERIFY(!w->cmdDelete->isEnabled());
  }

  // "Save" refuses nothing: an empty name is a row with an empty name.
  void savingAnEmptyName() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    platform::push(w->cmdNew);
    // txtNewChapter is left untouched, so its empty text is saved as a name.
    platform::push(w->cmdSave);
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", ""}));
    QCOMPARE(rows(w->List1), (QStringList{"Airway", ""}));
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  // No to creating the destination goes on to the merge question: Yes moves
  // the questions under the typed name though no chapter row holds it. An
  // empty destination is offered for creation too.
  void mergeWithoutCreating_data() {
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QStringList>("chapters");
    // No to creating, then Yes to merging: the questions move under "Trauma" though no Chapters
    // row holds that name.
    QTest::newRow("named, merged") << " Trauma " << true << QStringList{"Trauma", "Trauma", "Cardiac"};
    // An empty destination is still offered for creation; No to both questions moves nothing.
    QTest::newRow("empty, not merged") << "" << false << QStringList{"Airway", "Airway", "Cardiac"};
  }
  void mergeWithoutCreating() {
    QFETCH(QString, destination);
    QFETCH(bool, merge);
    QFETCH(QStringList, chapters);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    choose(w, "Airway");
    platform::push(w->cmdMerge);
    w->txtRename->setText(destination);
    f.env.dialogs->expectYesNo(false, "You have no chapter named " + quoted(destination) +
                                          ".\rWould you like me to create it for you?");
    f.env.dialogs->expectYesNo(merge, "Do you really want to merge chapter " + quoted("Airway") + " with " +
                                          quoted(destination) + "? ");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), chapters);
    // In both rows the Chapters table and the list stay as they were.
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(groupState(w), "NRMCsDk");
  }

  // A chapter without questions: Delete removes only its row and list row;
  // Copy inserts nothing yet reports success and returns to idle.
  void chapterWithoutQuestions() {
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    // Rows with only a name: bank() gives chapters with questions, and these two have none.
    QVERIFY(f.db->execute("INSERT INTO Chapters (Chapter) VALUES ('Empty'), ('Void')"));
    frmContents* w = f.open();
    choose(w, "Empty");
    f.env.dialogs->expectYesNo(true);
    platform::push(w->cmdDelete);
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{"Airway", "Cardiac", "Void"}));
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac", "Void"}));
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Cardiac"}));

    choose(w, "Void");
    platform::push(w->cmdCopy);
    w->txtRename->setText("Airway");
    f.env.dialogs->expectYesNo(true, "Are you sure you want to copy the questions from " + quoted("Void") + " to " +
                                         quoted("Airway") + "?");
    f.env.dialogs->expectMessage("Mission Accomplished\rAll questions have been copied from " + quoted("Void") +
                                 " to " + quoted("Airway") + ".");
    // Void has no questions, so nothing is inserted, yet success is reported.
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Cardiac"}));
    QCOMPARE(groupState(w), "NRMCsDk");
    // Back at idle: no mode label and the name box hidden.
    QCOMPARE(w->lblSelect->text(), "");
    QVERIFY(w->txtRename->isHidden());
  }

  // A write that fails part-way leaves every table as it was and says so.
  void failuresChangeNothing() {
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    choose(w, "Airway");

    // Triggers stay for the rest of the test, so each later command also runs with the ones before
    // it in place. From here every update of Chapters is aborted.
    QVERIFY(f.db->execute("CREATE TRIGGER no_row_change BEFORE UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    platform::push(w->cmdInput);
    w->txtRename->setText("Breathing");
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("The chapter " + quoted("Airway") + " could not be renamed. Nothing was changed.");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Airway", "Cardiac"}));

    // Only the update of the question numbered 2 is refused, so the merge can fail part-way; the
    // question numbered 1 must end under Airway as well.
    QVERIFY(f.db->execute("CREATE TRIGGER no_second BEFORE UPDATE ON Questions WHEN OLD.QNUM = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    platform::push(w->cmdMerge);
    w->txtRename->setText("Cardiac");
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("The questions of chapter " + quoted("Airway") + " could not be merged with " +
                                 quoted("Cardiac") + ". Nothing was changed.");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Airway", "Cardiac"}));

    // Inserting the copy of question 2 is refused; the copy of question 1 must not stay behind
    // either.
    QVERIFY(f.db->execute("CREATE TRIGGER no_copy BEFORE INSERT ON Questions WHEN NEW.QNUM = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    platform::push(w->cmdCopy);
    w->txtRename->setText("Cardiac");
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("The questions of chapter " + quoted("Airway") + " could not be copied to " +
                                 quoted("Cardiac") + ". Nothing was changed.");
    platform::push(w->cmdRename);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Airway", "Cardiac"}));
    // A failed Copy stays in Copy mode, unlike a success, which returns to idle.
    QCOMPARE(w->lblSelect->text(), "Copy");  // still in Copy mode to try again

    // Deleting the Chapters row is refused; the questions remain too, so their removal is undone
    // with it.
    QVERIFY(f.db->execute("CREATE TRIGGER no_delete BEFORE DELETE ON Chapters BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("The chapter " + quoted("Airway") + " could not be deleted. Nothing was changed.");
    platform::push(w->cmdDelete);
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{"Airway", "Airway", "Cardiac"}));
    // The list row stays as well.
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));

    f.flag("Airway q1", "X", "X");  // a memory to clear; rows without one are not written
    // Airway q1 is the one row the reset writes, so this trigger makes the reset fail there.
    QVERIFY(f.db->execute("CREATE TRIGGER no_reset BEFORE UPDATE ON Questions WHEN OLD.QNUM = '1' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("The question memory could not be cleared. Nothing was changed.");
    platform::push(w->cmdReset);
    // X is still set on q1, so nothing was cleared.
    QCOMPARE(f.column(kQuestions, "X"), (QStringList{"X", "", ""}));
  }

  // A table that cannot be read is no empty table: Delete, Rename, Merge and
  // Copy say once what was not done and change nothing (no question of
  // creating a chapter that may exist, no "Mission Accomplished").
  void unreadableTablesChangeNothing_data() {
    // A leading '-' in the table column means the table is dropped rather than damaged.
    QTest::addColumn<QString>("mode");  // empty for Delete
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("said");
    const QString chapters = "The chapters could not be read from the database.";
    // Seven rows in all: Delete with Chapters damaged or missing, Rename, Merge and Copy with
    // Chapters damaged, and Merge and Copy with Questions damaged.
    QTest::newRow("delete, chapters damaged") << "" << "Chapters" << "The chapter " + quoted("Airway") + " could not be deleted. Nothing was changed.";
    QTest::newRow("delete, chapters missing") << "" << "-Chapters" << "The chapter " + quoted("Airway") + " could not be deleted. Nothing was changed.";
    QTest::newRow("rename, chapters damaged") << "Rename" << "Chapters" << chapters;
    QTest::newRow("merge, chapters damaged") << "Merge" << "Chapters" << chapters;
    QTest::newRow("copy, chapters damaged") << "Copy" << "Chapters" << chapters;
    const QString airway = "The questions of chapter " + quoted("Airway") + " could not be ";
    const QString unchanged = quoted("Cardiac") + ". Nothing was changed.";
    QTest::newRow("merge, questions damaged") << "Merge" << "Questions" << airway + "merged with " + unchanged;
    QTest::newRow("copy, questions damaged") << "Copy" << "Questions" << airway + "copied to " + unchanged;
  }
  void unreadableTablesChangeNothing() {
    QFETCH(QString, mode);
    QFETCH(QString, table);
    QFETCH(QString, said);
    Fixture f(bank({{"Airway", 2}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    choose(w, "Airway");
    if (table.startsWith('-'))
      QVERIFY(testsupport::dropTable(f.env.bankPath(), table.mid(1)));
    else
      QVERIFY(testsupport::corruptTable(f.env.bankPath(), table));
    // Every unscripted dialog is declined and recorded; the check below allows exactly one, the
    // failure message, so a creation offer or a success message would fail it.
    f.env.dialogs->declineUnscripted = true;
    // The command's own question; Merge looks the destination up first.
    if (mode != "Merge" || table != "Chapters") f.env.dialogs->expectYesNo(true);
    if (mode.isEmpty()) {
      platform::push(w->cmdDelete);
    } else {
      // The mode chooses the button that starts it; all three commit through cmdRename.
      platform::push(mode == "Rename" ? w->cmdInput : mode == "Merge" ? w->cmdMerge : w->cmdCopy);
      w->txtRename->setText("Cardiac");
      platform::push(w->cmdRename);
    }
    QCOMPARE(f.env.dialogs->unexpected(), QStringList{said});
    QCOMPARE(rows(w->List1), (QStringList{"Airway", "Cardiac"}));
    // A fresh connection reads the bank from the file to count Airway's questions; when Questions
    // itself is damaged it cannot be read, so the count is skipped.
    auto check = app::Connection::open(f.env.bankPath());
    if (table != "Questions")
      QCOMPARE(check->count("SELECT count(*) FROM Questions WHERE Chapter = 'Airway'"), 2);
  }
};

QUORVANE_TEST(ChapterManagementTest)
#include "chapter_management_tests.moc"
