// Chapter names quoted by the table of contents' boxes, whatever direction
// controls and line breaks they hold: each line of a name stands in its own
// isolate, and the text after it stays outside, so that no override in a
// name turns the rest of the box around (the question before a chapter is
// deleted above all). The bank keeps the names as they were typed.
#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include "ContentsFixture.h"
#include "support/BankFaults.h"

using namespace contentstest;
using testsupport::MarkedName;

namespace {

const QString kQuestions = "SELECT * FROM Questions";
const QString kChapters = "SELECT * FROM Chapters";

// A name put into a field as the user puts a direction control there:
// pasted. The field holds its line breaks as line feeds.
void paste(platform::TextField* field, const QString& text) {
  field->setFocus();
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(field->text(), testsupport::pastedIntoAField(text));
}

void choose(frmContents* w, const QString& chapter) {
  clickRow(w->List1, rows(w->List1).indexOf(chapter));
  QCOMPARE(w->txtChapter->text(), chapter);
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void refuse(Fixture& f, const QString& change, const QString& table) {
  QVERIFY(f.db->execute("CREATE TRIGGER refused BEFORE " + change + " ON " + table +
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
}

// Every question answered.
void answerAll(Fixture& f) { QVERIFY(f.db->execute("UPDATE Questions SET Remember = 'X'")); }

// The table damaged under the open window.
void damage(Fixture& f, const QString& table) { QVERIFY(testsupport::corruptTable(f.env.bankPath(), table)); }

// A mode of the chapter group (Rename, Merge or Copy) begun on the chapter,
// its destination typed, and Commit.
void commit(frmContents* w, const QString& source, platform::PushButton* mode, const QString& destination) {
  choose(w, source);
  click(mode);
  paste(w->txtRename, destination);
  click(w->cmdRename);
}

// The chapter `name` (two questions) beside Cardiac (one), the table of
// contents shown. A box's command run on it; the box's text is returned. The
// names are the marked one and, where a command needs a chapter that does
// not exist, "New " and the marked one.
using Run = std::function<QString(Fixture&, frmContents*, const QString& name)>;
// The box's text that quotes the marked name (n.quoted()) or the new one
// pasted (n.pasted().quoted("New ")).
using Expected = std::function<QString(const MarkedName& n)>;
struct Box {
  const char* what;
  Run run;
  Expected expected;
};

// The text of the last box shown.
QString lastShown(Fixture& f) {
  const QStringList& shown = f.env.dialogs->messages();
  return shown.isEmpty() ? QString() : shown.last();
}

QList<Box> boxes() {
  const QString cardiac = quoted("Cardiac");
  return {
      {"delete question",
       [](Fixture& f, frmContents* w, const QString& name) {
         choose(w, name);
         f.env.dialogs->expectYesNo(false);
         click(w->cmdDelete);
         return lastShown(f);
       },
       [](const MarkedName& n) {
         return "Do you really want to delete chapter " + n.quoted() +
                "? This process will remove not only the chapter, but all the questions associated with this "
                "chapter.  This process cannot be undone.";
       }},
      {"delete not done",
       [](Fixture& f, frmContents* w, const QString& name) {
         refuse(f, "DELETE", "Chapters");
         choose(w, name);
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         click(w->cmdDelete);
         return lastShown(f);
       },
       [](const MarkedName& n) { return "The chapter " + n.quoted() + " could not be deleted. Nothing was changed."; }},
      {"save not done",
       [](Fixture& f, frmContents* w, const QString& name) {
         refuse(f, "INSERT", "Chapters");
         click(w->cmdNew);
         paste(w->txtNewChapter, "New " + name);
         f.env.dialogs->expectMessage(QString());
         click(w->cmdSave);
         return lastShown(f);
       },
       [](const MarkedName& n) { return "The chapter " + n.pasted().quoted("New ") + " could not be saved."; }},
      {"rename question",
       [](Fixture& f, frmContents* w, const QString& name) {
         f.env.dialogs->expectYesNo(false);
         commit(w, name, w->cmdInput, "New " + name);
         return lastShown(f);
       },
       [](const MarkedName& n) {
         return "Do you really want to rename chapter " + n.quoted() + " to " + n.pasted().quoted("New ") + "? ";
       }},
      {"rename onto a chapter",
       [](Fixture& f, frmContents* w, const QString& name) {
         // The chapter as a user names it: pasted into a field.
         const QString pasted = testsupport::pastedIntoAField(name);
         if (!f.db->execute("UPDATE Chapters SET Chapter = ? WHERE Chapter = ?", {pasted, name})) return QString();
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         commit(w, "Cardiac", w->cmdInput, name);
         return lastShown(f);
       },
       [](const MarkedName& n) {
         return "You have a chapter named  " + n.pasted().quoted() +
                " If you would like to merge these chapters, please click on the Merge Button.";
       }},
      {"rename not done",
       [](Fixture& f, frmContents* w, const QString& name) {
         refuse(f, "UPDATE", "Chapters");
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         commit(w, name, w->cmdInput, "New " + name);
         return lastShown(f);
       },
       [](const MarkedName& n) { return "The chapter " + n.quoted() + " could not be renamed. Nothing was changed."; }},
      {"merge into no chapter",
       [](Fixture& f, frmContents* w, const QString& name) {
         f.env.dialogs->expectYesNo(false);
         f.env.dialogs->expectYesNo(false);
         commit(w, "Cardiac", w->cmdMerge, "New " + name);
         return f.env.dialogs->messages().value(0);
       },
       [](const MarkedName& n) {
         return "You have no chapter named " + n.pasted().quoted("New ") + ".\rWould you like me to create it for you?";
       }},
      {"merge question",
       [](Fixture& f, frmContents* w, const QString& name) {
         f.env.dialogs->expectYesNo(false);
         commit(w, name, w->cmdMerge, "Cardiac");
         return lastShown(f);
       },
       [cardiac](const MarkedName& n) {
         return "Do you really want to merge chapter " + n.quoted() + " with " + cardiac + "? ";
       }},
      {"merge not done",
       [](Fixture& f, frmContents* w, const QString& name) {
         refuse(f, "UPDATE", "Questions");
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         commit(w, name, w->cmdMerge, "Cardiac");
         return lastShown(f);
       },
       [cardiac](const MarkedName& n) {
         return "The questions of chapter " + n.quoted() + " could not be merged with " + cardiac +
                ". Nothing was changed.";
       }},
      {"chapter created and merged",
       [](Fixture& f, frmContents* w, const QString& name) {
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         commit(w, name, w->cmdMerge, "New " + name);
         return lastShown(f);
       },
       [](const MarkedName& n) {
         const QString created = n.pasted().quoted("New ");
         return " Chapter " + created + " has been created.\rAll " + n.quoted() + " questions have been merged with " +
                created + " questions.";
       }},
      {"copy question",
       [](Fixture& f, frmContents* w, const QString& name) {
         f.env.dialogs->expectYesNo(false);
         commit(w, name, w->cmdCopy, "Cardiac");
         return lastShown(f);
       },
       [cardiac](const MarkedName& n) {
         return "Are you sure you want to copy the questions from " + n.quoted() + " to " + cardiac + "?";
       }},
      {"copy not done",
       [](Fixture& f, frmContents* w, const QString& name) {
         refuse(f, "INSERT", "Questions");
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         commit(w, name, w->cmdCopy, "Cardiac");
         return lastShown(f);
       },
       [cardiac](const MarkedName& n) {
         return "The questions of chapter " + n.quoted() + " could not be copied to " + cardiac +
                ". Nothing was changed.";
       }},
      {"copied",
       [](Fixture& f, frmContents* w, const QString& name) {
         f.env.dialogs->expectYesNo(true);
         f.env.dialogs->expectMessage(QString());
         commit(w, name, w->cmdCopy, "Cardiac");
         return lastShown(f);
       },
       [cardiac](const MarkedName& n) {
         return "Mission Accomplished\rAll questions have been copied from " + n.quoted() + " to " + cardiac + ".";
       }},
      {"no unanswered questions",
       [](Fixture& f, frmContents* w, const QString& name) {
         answerAll(f);
         choose(w, name);
         f.env.dialogs->expectMessage(QString());
         click(w->PushButton1);
         return lastShown(f);
       },
       [](const MarkedName& n) { return "There are no unanswered questions for " + n.quoted() + " ."; }},
      {"best score not read",
       [](Fixture& f, frmContents* w, const QString& name) {
         damage(f, "Chapters");
         f.env.dialogs->expectMessage(QString());
         choose(w, name);
         return lastShown(f);
       },
       [](const MarkedName& n) {
         return "The best score of chapter " + n.quoted() + " could not be read from the database.";
       }},
      // Not a box: the statistics' own line says what it could not read.
      {"statistics not read",
       [](Fixture& f, frmContents* w, const QString& name) {
         damage(f, "Questions");
         choose(w, name);
         return w->staCount->text();
       },
       [](const MarkedName& n) {
         return "The statistics of " + n.quoted() + " could not be read from the database.";
       }},
  };
}

}  // namespace

// The boxes are shared among test classes of their own: of deleting,
// saving and renaming; of merging and copying; of the statistics.
class QuotedNamesTest : public QObject {
  Q_OBJECT
 public:
  // The boxes from `first` (into boxes()), `count` of them.
  QuotedNamesTest(int first, int count) : first_(first), count_(count) {}

 private slots:
  void eachBoxQuotesTheNameApart_data() { testsupport::addRowsForEachName(boxes().mid(first_, count_)); }
  void eachBoxQuotesTheNameApart() {
    QFETCH(int, kind);
    QFETCH(int, name);
    const Box shown = boxes()[first_ + kind];
    const MarkedName marked = testsupport::markedNames()[name];
    Fixture f(bank({{marked.name, 2}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    w->show();
    const QString text = shown.run(f, w, marked.name);
    const QString turned = testsupport::turnedAround(text);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(text, shown.expected(marked));
  }

 private:
  int first_, count_;
};
using QuotedNamesOfDeleteAndRenameTest = testsupport::TestShare<QuotedNamesTest, 0, 6>;
using QuotedNamesOfMergeAndCopyTest = testsupport::TestShare<QuotedNamesTest, 6, 7>;
using QuotedNamesOfStatisticsTest = testsupport::TestShare<QuotedNamesTest, 13, 3>;

class NamesKeptAsTypedTest : public QObject {
  Q_OBJECT
 private slots:
  // Only what is shown is quoted: a chapter renamed to a name with direction
  // controls and line breaks, and one created for a merge, are stored
  // exactly as the field holds them, and the chapter key the other windows
  // read is the name as the list shows it.
  void theBankKeepsTheNamesAsTyped_data() { testsupport::addRowsForEachName(); }
  void theBankKeepsTheNamesAsTyped() {
    QFETCH(int, name);
    const QString typed = testsupport::markedNames()[name].pasted().name;
    Fixture f(bank({{"Airway", 1}, {"Cardiac", 1}}));
    frmContents* w = f.open();
    w->show();
    f.env.dialogs->expectYesNo(true);
    commit(w, "Airway", w->cmdInput, typed);
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{typed, "Cardiac"}));
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{typed, "Cardiac"}));
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage(QString());
    commit(w, "Cardiac", w->cmdMerge, "New " + typed);
    QCOMPARE(f.column(kChapters, "Chapter"), (QStringList{typed, "Cardiac", "New " + typed}));
    QCOMPARE(f.column(kQuestions, "Chapter"), (QStringList{typed, "New " + typed}));
    choose(w, "New " + typed);
    QCOMPARE(w->txtK->text(), "New " + typed);
  }
};

QUORVANE_TEST(QuotedNamesOfDeleteAndRenameTest)
QUORVANE_TEST(QuotedNamesOfMergeAndCopyTest)
QUORVANE_TEST(QuotedNamesOfStatisticsTest)
QUORVANE_TEST(NamesKeptAsTypedTest)
#include "quoted_names_tests.moc"
