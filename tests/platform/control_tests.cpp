// The control kinds' own rules: pressing from code, option groups, progress.
#include <QTest>

#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "platform/Controls.h"

using namespace platform;

class ControlTests : public QObject {
  Q_OBJECT
 private slots:
  void pushRunsActionOnHiddenAndDisabledButtons() {
    testsupport::TestEnv env;
    QWidget host;
    auto* b = new PushButton(&host);
    int runs = 0;
    b->hooks.action = [&] { ++runs; };
    host.show();
    b->hide();
    push(b);
    b->show();
    b->setEnabled(false);
    push(b);
    QCOMPARE(runs, 2);
    push(nullptr);  // a missing button is no crash
  }

  // A popup's Change: once for a pick of another row (as a user picks it),
  // once for a pick of the row already chosen, once for a change from code,
  // never for a quiet refill.
  void popupChangeRunsOncePerPick() {
    testsupport::TestEnv env;
    PopupMenu popup;
    popup.addItems({"One", "Two", "Three"});
    int runs = 0;
    popup.hooks.change = [&] { ++runs; };
    popup.setCurrentIndex(1);  // from code
    QCOMPARE(runs, 1);
    QCoreApplication::processEvents();
    popup.setCurrentIndex(2);
    emit popup.activated(2);  // a user's pick of another row
    QCOMPARE(runs, 2);
    QCoreApplication::processEvents();
    emit popup.activated(2);  // the same row again
    QCOMPARE(runs, 3);
    popup.quietly([&] { popup.setCurrentIndex(0); });
    QCOMPARE(runs, 3);
  }

  void optionButtonsInOneContainerAreExclusiveAndMayAllBeOff() {
    testsupport::TestEnv env;
    QWidget host;
    QWidget* groups[2] = {new QWidget(&host), new QWidget(&host)};
    OptionButton* opt[4];
    QList<int> runs(4, 0);
    for (int i = 0; i < 4; ++i) {
      opt[i] = new OptionButton(groups[i < 3 ? 0 : 1]);
      opt[i]->hooks.action = [&runs, i] { ++runs[i]; };
    }
    // opt0, opt1, opt2 share the first container; opt3 is alone in the second.
    host.show();
    opt[3]->setValue(true);
    opt[0]->setValue(true);
    QCOMPARE(runs, QList<int>({1, 0, 0, 1}));
    opt[1]->setValue(true);
    QVERIFY(!opt[0]->value());
    QVERIFY(opt[1]->value());
    QVERIFY(opt[3]->value());  // another container is not touched
    QCOMPARE(runs, QList<int>({1, 1, 0, 1}));
    opt[1]->setValue(false);  // clearing runs nothing
    QCOMPARE(runs, QList<int>({1, 1, 0, 1}));
    for (int i = 0; i < 3; ++i) QVERIFY(!opt[i]->value());
    QTest::mouseClick(opt[2], Qt::LeftButton, {}, QPoint(5, opt[2]->height() / 2));
    QVERIFY(opt[2]->value());
    QCOMPARE(runs, QList<int>({1, 1, 1, 1}));
    QTest::mouseClick(opt[2], Qt::LeftButton, {}, QPoint(5, opt[2]->height() / 2));
    QVERIFY(opt[2]->value());  // a click on the chosen one leaves it on
  }

  void progressBarKeepsItsValueWhenTheMaximumDrops() {
    ProgressBar bar;
    bar.setMaximum(100);
    bar.setValue(80);
    bar.setMaximum(50);
    QCOMPARE(bar.value(), 80);
    QCOMPARE(bar.maximum(), 50);
  }

  void guardReportsEscapingExceptionsAndSwallowsQuit() {
    testsupport::TestEnv env;
    PushButton b;
    bool after = false;
    b.hooks.action = [] { throw std::runtime_error("disk on fire"); };
    env.dialogs->expectMessage("An unexpected error occurred: disk on fire");
    push(&b);
    b.hooks.action = [&] {
      quitProgram(3);
      after = true;
    };
    push(&b);
    QVERIFY(!after);  // the handler stops at the quit
    QCOMPARE(env.application->quits, QList<int>({3}));
    QCOMPARE(env.dialogs->messages().size(), 1);
  }
};

QUORVANE_TEST(ControlTests)
#include "control_tests.moc"
