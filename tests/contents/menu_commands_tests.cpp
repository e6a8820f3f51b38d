// The application menu bar, its commands in the table of contents, and the
// about box.
#include <QMenu>

#include "ContentsFixture.h"
#include "contents/frmAbout.h"

using namespace contentstest;

namespace {
// Runs a menu command by its object name on the one shared menu bar, triggering the action
// directly so no menu has to be opened first.
void choose(const char* item) { MenuBar1::instance()->item(item)->trigger(); }
}  // namespace

class MenuCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void barHasItsMenusAndItems() {
    MenuBar1* bar = MenuBar1::instance();
    // names() gives the bar in order: each menu's name followed by its items, with separators
    // listed under their own names.
    QCOMPARE(bar->names(),
             (QStringList{"FileMenu", "FileQuit", "FileEnd", "OptionsMenu", "mnuMax", "mnuNormal",
                          "UntitledSeparator1", "Options_Upgrade", "mnuHelp", "AccessC",
                          "Help_User_Guide", "HelpAccessInstructionVideos", "UntitledSeparator",
                          "HelpAboutMorrowline"}));
    // A separator is recorded as "-" so that captions line up position by position with names().
    // Only actions that carry a shortcut are added to shortcuts, each as "name keys".
    QStringList captions, shortcuts;
    for (const QString& name : bar->names()) {
      QAction* a = bar->item(name);
      captions << (a->isSeparator() ? "-" : a->text());
      if (!a->shortcut().isEmpty()) shortcuts << name + " " + a->shortcut().toString();
    }
    QCOMPARE(captions, (QStringList{"&File", "&Quit", "End", "Options", "Maximize Window",
                                    "Normal Window Size", "-", "Replace Datebase With New Copy",
                                    "Help", "Access Vantrel Website", "Download Vantrel User Guide",
                                    "Access Instruction Videos", "-", "About Quorvane 1.0"}));
    // FileQuit is the only item with a shortcut, so a shortcut added to any other item makes this
    // list longer and fails it.
    QCOMPARE(shortcuts, QStringList{"FileQuit Ctrl+Q"});
  }

  // The mode is stored in Recall, shown in the title, applied, and offers the other.
  void windowSizeCommands() {
    Fixture f(bank({{"Airway", 1}}));
    frmContents* w = f.open();
    choose("mnuMax");
    // Recall's Count column holds the mode word, which is "Max" after mnuMax.
    QCOMPARE(f.column("select * from Recall", "Count"), QStringList{"Max"});
    QCOMPARE(w->txtDetect->text(), "Max");
    // The mode follows the last " - ". The two spaces before that dash are part of the expected
    // text.
    QCOMPARE(w->windowTitle(), "Table Of Contents - Quorvane Version 1.0 - Windows Version  - Max");
    QVERIFY(w->isMaximized());
    // The item for the mode already in force is disabled, so exactly one of mnuMax and mnuNormal
    // is enabled.
    QVERIFY(!w->mnuMax()->isEnabled());
    QVERIFY(w->mnuNormal()->isEnabled());
    choose("mnuNormal");
    QCOMPARE(f.column("select * from Recall", "Count"), QStringList{"Normal"});
    QCOMPARE(w->windowTitle(), "Table Of Contents - Quorvane Version 1.0 - Windows Version  - Normal");
    QVERIFY(!w->isMaximized());
    QVERIFY(w->mnuMax()->isEnabled());
    QVERIFY(!w->mnuNormal()->isEnabled());

    // Without a Recall row the mode applies but cannot be kept.
    QVERIFY(f.db->execute("DELETE FROM Recall"));
    // The message is queued before the command because the dialog double has to expect it. The
    // mode is still applied to the window and to txtDetect.
    f.env.dialogs->expectMessage("The window size could not be saved for the next start.");
    choose("mnuMax");
    QCOMPARE(w->txtDetect->text(), "Max");
    QVERIFY(w->isMaximized());
  }

  // Each row runs quitCommands once, so both File > Quit and File > End are checked.
  void quitCommands_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Quit") << "FileQuit";
    QTest::newRow("End") << "FileEnd";
  }
  void quitCommands() {
    QFETCH(QString, item);
    Fixture f(bank({{"Airway", 1}}));
    f.open();
    // toLatin1() yields a temporary byte array that converts to the const char* that choose()
    // takes, and it lives until the call returns.
    choose(item.toLatin1());
    // quits records each exit the application double was asked for: here exactly one, with code 0.
    QCOMPARE(f.env.application->quits, QList<int>{0});
  }

  void helpPagesAndNothingCommand() {
    Fixture f(bank({{"Airway", 1}}));
    f.open();
    choose("AccessC");
    choose("Help_User_Guide");
    choose("HelpAccessInstructionVideos");
    // Options_Upgrade is chosen as well, yet the browser double records only the three help pages,
    // in order.
    choose("Options_Upgrade");
    QCOMPARE(f.env.browser->opened,
             (QStringList{frmContents::kWebSite, frmContents::kUserGuide, frmContents::kInstructionVideos}));
    for (const QString& a : f.env.browser->opened) QVERIFY(a.startsWith("https://quorvane.example.com/"));
  }

  // One about box at a time; Return and Escape leave it open, OK closes it.
  void aboutBox() {
    Fixture f(bank({{"Airway", 1}}));
    f.open();
    // The second choose must show the box that is already open rather than make another. Counting
    // open frmAbout windows proves it.
    choose("HelpAboutMorrowline");
    choose("HelpAboutMorrowline");
    int boxes = 0;
    for (auto* w : platform::Window::openWindows()) boxes += qobject_cast<frmAbout*>(w) != nullptr;
    QCOMPARE(boxes, 1);
    frmAbout* about = frmAbout::existing();
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), "Quorvane Version 1.0");
    // contentSize() is the area inside the frame, 777 by 597.
    QCOMPARE(about->contentSize(), QSize(777, 597));
    QCOMPARE(about->StaticText2->text(), "Apple Mac OS X  Version - Updated For Mountain Lion");
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QTest::keyClick(about->cmdExit, Qt::Key_Return);
    QTest::keyClick(about, Qt::Key_Escape);
    // Deferred deletes are flushed, so a close that had been queued would already have removed the
    // box before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(frmAbout::existing());
    QVERIFY(about->isVisible());
    platform::push(about->cmdExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pushing cmdExit closes the box, and after the flush existing() finds none.
    QVERIFY(!frmAbout::existing());
  }
};

QUORVANE_TEST(MenuCommandsTest)
#include "menu_commands_tests.moc"
