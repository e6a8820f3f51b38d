// The narrative review window on table Recall: the entry cycle, the guard of
// the first row (the window-size store), Exit and the close box.
#include <QTest>
#include <QTreeWidgetItem>

#include "TestPaths.h"
#include "contents/frmContents.h"
#include "data/Database.h"
#include "platform/Pictures.h"
#include "review/frmReview.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "terms/EntryBookChecks.h"

namespace {
struct Fixture {
  testsupport::TestEnv env;
  std::shared_ptr<app::Connection> db;

  Fixture() {
    app::BankContent content;
    content.chapters = {"Airway"};
    content.questions = {testsupport::question("Airway", "Which airway?", "A")};
    env.makeBank(content);
    db = app::Connection::open(env.bankPath());
    for (const auto& [title, text] : QList<QPair<QString, QString>>{
             {"Airway", "Open it first."}, {"Pat's Notes", "Pat's review."}, {"Cardiac", "Pump."}})
      db->insert("Recall", {{"Chapter", title}, {"Time", text}});
  }
  ~Fixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Opens the window as the table of contents' button does.
  frmReview* open() {
    frmContents* toc = frmContents::instance();
    toc->show();
    platform::push(toc->cmdReview);
    return frmReview::existing();
  }
  // Every row of Recall as "Count|Chapter|Time", in table order.
  QStringList rows() const {
    QStringList out;
    app::RecordSet r = db->select("select * from Recall");
    for (r.moveFirst(); !r.eof(); r.moveNext())
      out << r.field("Count") + "|" + r.field("Chapter") + "|" + r.field("Time");
    return out;
  }
};

QStringList listed(const platform::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->listCount(); ++i) out << list->list(i);
  return out;
}

void clickRow(platform::ListBox* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->topLevelItem(row)).center());
}

const QString kKeepsWindowSize =
    "This entry also keeps the program's window size, so it cannot be deleted. You can change its "
    "title and text instead.";

QString buttons(const frmReview* w) {
  QString s;
  for (auto* b : {w->cmdNew, w->cmdSave, w->cmdDelete}) s += b->isEnabled() ? "1" : "0";
  return s;
}
}  // namespace

class ReviewWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Opening, choosing, editing, deleting, adding and reading, with titles
  // that hold quotes bound as values throughout.
  void entryCycle() {
    Fixture f;
    frmReview* w = f.open();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), "Vantrel Chapter Review");
    QVERIFY(frmContents::existing()->isHidden());
    QCOMPARE(listed(w->List1), (QStringList{"", "Airway", "Pat's Notes", "Cardiac"}));
    QCOMPARE(w->List1->listIndex(), -1);
    QCOMPARE(w->txtCount->text(), "4");
    QCOMPARE(w->txtTerm->text(), "");
    QCOMPARE(w->cmdUnlock->text(), "Unlock");
    QCOMPARE(buttons(w), "000");

    // Choosing a title shows its entry; a key in the text enables Update,
    // which changes that row only.
    clickRow(w->List1, 2);
    QCOMPARE(w->txtTerm->text(), "Pat's Notes");
    QCOMPARE(w->txtDef->text(), "Pat's review.");
    QCOMPARE(buttons(w), "001");
    w->txtDef->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtDef, " Twice. ");
    QCOMPARE(w->lblDef->text(), "Pat's review. Twice. ");
    QCOMPARE(buttons(w), "010");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    const QStringList edited{"Normal||", "|Airway|Open it first.", "|Pat's Notes|Pat's review. Twice.",
                             "|Cardiac|Pump."};
    QCOMPARE(f.rows(), edited);

    // Delete asks, deletes that row, counts afresh and clears the areas;
    // Update then has no row to write into, and the empty title names the
    // first row, which Delete keeps.
    f.env.dialogs->expectYesNo(true, entrybook::deleteQuestion("Pat's Notes"));
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    const QStringList deleted{"Normal||", "|Airway|Open it first.", "|Cardiac|Pump."};
    QCOMPARE(f.rows(), deleted);
    QCOMPARE(listed(w->List1), (QStringList{"", "Airway", "Cardiac"}));
    QCOMPARE(w->txtCount->text(), "3");
    QVERIFY(!w->cmdDelete->isEnabled());
    QCOMPARE(w->txtTerm->text(), "");
    QCOMPARE(w->txtDef->text(), "");
    f.env.dialogs->expectMessage(
        "The review was not saved. Choose it in the list, or press New to add it.");
    platform::push(w->cmdSave);
    f.env.dialogs->expectMessage(kKeepsWindowSize);
    platform::push(w->cmdDelete);
    QCOMPARE(f.rows(), deleted);
    QVERIFY(f.env.dialogs->allAnswersUsed());

    // New counts at once; Update inserts the trimmed entry and lists the
    // title as stored; Read speaks the entry after stopping the speech.
    platform::push(w->cmdUnlock);
    QCOMPARE(w->cmdUnlock->text(), "Lock");
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QCOMPARE(w->txtCount->text(), "4");
    QTest::keyClicks(w->txtTerm, " Trauma ");
    QTest::keyClicks(w->txtDef, "Bleeding first. ");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(f.rows(), deleted + QStringList{"|Trauma|Bleeding first."});
    QCOMPARE(listed(w->List1).last(), "Trauma");
    QTest::mouseClick(w->cmdRead, Qt::LeftButton);
    QCOMPARE(f.env.speech->texts(), (QStringList{" ", "Trauma !", "Bleeding first. ."}));
  }

  // After New and Update the new review is on show: Updates change it,
  // Delete removes it.
  void newUpdateUpdateDelete() {
    Fixture f;
    entrybook::newUpdateUpdateDelete(*f.db, f.env, f.open());
  }

  // A title pasted with blanks at its ends is listed as stored, without
  // them, and found again by choosing that row and by Delete.
  void pastedTitleIsReachable() {
    Fixture f;
    entrybook::pastedTitleIsReachable(*f.db, f.env, f.open(), "  Title  ", "Title");
  }

  void spellingIsColouredAndNoEdit() {
    Fixture f;
    f.db->insert("Recall", {{"Chapter", "Spelling"}, {"Time", "the hart of it"}});
    entrybook::spellingIsColouredAndNoEdit(f.env, f.open(), "Spelling");
  }

  // The Paste button too: the text label follows, Update is offered.
  void labelsFollowAChangeWithoutAKey() {
    Fixture f;
    f.db->insert("Recall", {{"Chapter", "Spelling"}, {"Time", "the hart of it"}});
    entrybook::labelsFollowAChangeWithoutAKey(f.env, f.open(), "Spelling");
  }

  void deleteAfterDelete() {
    Fixture f;
    entrybook::deleteAfterDelete(*f.db, f.env, f.open(), "Airway", "Cardiac");
  }

  // A title longer than a line edit keeps is chosen, changed and deleted whole.
  void longTitleRoundTrip() {
    Fixture f;
    f.db->insert("Recall", {{"Chapter", termstest::longTitle()}, {"Time", "Long text."}});
    entrybook::longTitleRoundTrip(*f.db, f.env, f.open());
  }

  // Opened on a locked or damaged Recall the window says so once and claims
  // nothing; without Recall the bank is no question bank and the program ends.
  void opensOnABrokenBank_data() {
    QTest::addColumn<entrybook::Fault>("fault");
    QTest::addColumn<QString>("message");
    const QString unread = "The reviews could not be read from the database.";
    QTest::newRow("locked") << entrybook::Fault::Locked << unread + entrybook::kBusy;
    QTest::newRow("corrupt page") << entrybook::Fault::Corrupt << unread;
    QTest::newRow("missing table") << entrybook::Fault::Missing
                                   << "Cannot open the database.  Aborting.";
  }
  void opensOnABrokenBank() {
    QFETCH(entrybook::Fault, fault);
    QFETCH(QString, message);
    Fixture f;
    entrybook::opensOnABrokenBank<frmReview>(f.env, fault, "Recall", message);
  }

  void commandUnderALock_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"choose", "update", "insert", "delete"})
      QTest::newRow(command) << command;
  }
  void commandUnderALock() {
    QFETCH(QString, command);
    Fixture f;
    entrybook::commandUnderALock(*f.db, f.env, f.open(), command, "Pat's Notes", "Cardiac",
                                /*deleteAsksFirst=*/false);  // the guard of the first row reads first
  }

  // Recall's first row keeps the window size: it can be edited (its Count
  // stays) but Delete refuses it with a message, also when it is found by a
  // title in other letter case.
  void firstRowIsNeverDeleted() {
    Fixture f;
    frmReview* w = f.open();
    platform::push(w->cmdUnlock);
    clickRow(w->List1, 0);
    QTest::keyClicks(w->txtTerm, "Overview");
    QTest::keyClicks(w->txtDef, "All chapters.");
    platform::push(w->cmdSave);
    QCOMPARE(f.rows().first(), "Normal|Overview|All chapters.");

    f.env.dialogs->expectMessage(kKeepsWindowSize);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(f.rows().size(), 4);
    QCOMPARE(f.rows().first(), "Normal|Overview|All chapters.");

    f.db->insert("Recall", {{"Chapter", "OVERVIEW"}, {"Time", "A twin."}});
    clickRow(w->List1, 1);
    w->txtTerm->setText("overview");
    f.env.dialogs->expectMessage(kKeepsWindowSize);
    platform::push(w->cmdDelete);
    QCOMPARE(f.rows().size(), 5);
  }

  // Tab and Shift+Tab leave the title and the text, typing nothing.
  void tabLeavesBothAreas() {
    Fixture f;
    entrybook::tabLeavesBothAreas(f.open());
  }

  // Exit and the close box both stop the speech, close the window and show
  // the table of contents again.
  void exitAndCloseBox_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit") << false;
    QTest::newRow("close box") << true;
  }
  void exitAndCloseBox() {
    QFETCH(bool, closeBox);
    Fixture f;
    frmReview* w = f.open();
    frmContents* toc = frmContents::existing();
    QVERIFY(toc->isHidden());
    if (closeBox)
      QVERIFY(w->close());
    else
      QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QVERIFY(!frmReview::existing());
    QVERIFY(toc->isVisible());
    QCOMPARE(f.env.speech->texts(), QStringList{" "});
  }

  // Renders the window with an entry on show to build/frmReview.png.
  void renderToPicture() {
    Fixture f;
    f.env.useRuntimeFolder();
    app::installPictureLookup();
    frmReview* w = f.open();
    QVERIFY(!w->Canvas1->backdrop().isNull());
    clickRow(w->List1, 1);
    QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmReview.png")));
  }
};

QUORVANE_TEST(ReviewWindowTest)
#include "review_window_tests.moc"
