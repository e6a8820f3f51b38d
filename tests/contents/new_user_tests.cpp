// The table of contents as a new user first meets it: its menus show
// separator lines, and "Resume Test" on a bank where no test was taken yet
// says there is nothing to resume.
#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"

using namespace contentstest;

class NewUserTest : public QObject {
  Q_OBJECT
 private slots:
  void menuSeparatorsAreLines() {
    int separators = 0;
    for (const QString& name : MenuBar1::instance()->names()) {
      QAction* a = MenuBar1::instance()->item(name);
      if (!name.startsWith("UntitledSeparator")) continue;
      ++separators;
      QVERIFY2(a->isSeparator(), qPrintable(name));
      QVERIFY2(a->text().isEmpty(), qPrintable(name));
    }
    QCOMPARE(separators, 2);
  }

  void nothingToResumeOnAFreshBank() {
    Fixture f(bank({{"Airway", 2}}));
    f.settings("Chapter", "");
    frmContents* w = f.open();
    f.env.dialogs->expectMessage("There is no previous test to resume.");
    platform::push(w->cmdReLoad);
    QVERIFY(!frmMain::existing());
  }
};

QUORVANE_TEST(NewUserTest)
#include "new_user_tests.moc"
