// The buttons of the table of contents that open windows other than the quiz
// (the terminology library and the narrative review window have tests of
// their own): each opens its single window (a second press shows the same
// one); and the three hidden find buttons load the tagged questions of the
// whole bank into the quiz window.
#include <QPointer>

#include "ContentsFixture.h"
#include "exam/frmNR.h"
#include "exam/frmSkill.h"
#include "quiz/layout/frmMain.h"

using namespace contentstest;

namespace {
using Handler = void (frmContents::*)();

// The button that closes the window, and its caption.
QPair<QString, QString> closeButton(const QString& window) {
  if (window == "frmSkill") return {"PushButton1", "Exit"};
  if (window == "frmNR") return {"cmdExit", "Exit"};
  return {"cmdClose", "Close"};
}

platform::Window* openWindowNamed(const QString& name) {
  for (platform::Window* w : platform::Window::openWindows())
    if (w->objectName() == name) return w;
  return nullptr;
}

// Questions of three chapters whose notes carry the tags; one untagged
// question in each chapter that a find must not bring.
app::BankContent taggedBank() {
  app::BankContent c = bank({{"Airway", 3}, {"Cardiac", 3}, {"Trauma", 2}});
  const QList<QPair<int, QString>> notes = {
      {0, "Added in this release (NTQ)"}, {1, "CodeRQ: answer reworded"},
      {3, "A scenario SCQ"},              {4, "ntq"},
      {5, "SCQ and CodeRQ"},              {6, "no tag here"}};
  for (const auto& [i, text] : notes) c.questions[i].notes = text;
  return c;
}
}  // namespace

Q_DECLARE_METATYPE(Handler)

class OtherWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void opensItsWindow_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hides");
    QTest::newRow("Skill Sheets") << &frmContents::cmdSkill_Action << "frmSkill"
                                  << "National Registry Skill Sheets" << false;
    QTest::newRow("Simulation Test") << &frmContents::cmdNR_Action << "frmNR"
                                     << "National Registry Simulated Exam" << false;
  }
  void opensItsWindow() {
    QFETCH(Handler, handler);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(bool, hides);
    Fixture f(bank({{"Airway", 2}}));
    frmContents* toc = f.open();
    toc->show();
    (toc->*handler)();
    QPointer<platform::Window> w = openWindowNamed(window);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(toc->isHidden(), hides);
    QVERIFY(!frmMain::existing());

    toc->show();
    (toc->*handler)();
    QCOMPARE(openWindowNamed(window), w.data());
    QCOMPARE(platform::Window::openWindows().size(), 2);

    // Its close button closes it; the table of contents is visible
    // afterwards whether or not the window had hidden it.
    const auto [closeName, closeCaption] = closeButton(window);
    auto* close = w->control<platform::PushButton>(closeName);
    QVERIFY(close);
    QCOMPARE(close->text(), closeCaption);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!openWindowNamed(window));
    QVERIFY(toc->isVisible());
  }

  void findButtonsLoadTheTaggedQuestions_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("New Questions") << &frmContents::cmdFindNew_Action
                                   << QStringList{"Airway q1", "Cardiac q2"};
    QTest::newRow("Updated Questions") << &frmContents::cmdChange_Action
                                       << QStringList{"Airway q2", "Cardiac q3"};
    QTest::newRow("Scenario Questions") << &frmContents::cmdScene_Action
                                        << QStringList{"Cardiac q1", "Cardiac q3"};
  }
  void findButtonsLoadTheTaggedQuestions() {
    QFETCH(Handler, handler);
    QFETCH(QStringList, questions);
    Fixture f(taggedBank());
    frmContents* toc = f.open();
    toc->show();
    toc->List1->setListIndex(2);  // Trauma: the tags lie in other chapters
    QCOMPARE(toc->txtK->text(), "Trauma");
    (toc->*handler)();
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    QVERIFY(quiz->isVisible());
    QVERIFY(toc->isVisible());
    QStringList loaded;
    for (quiz->rs.moveFirst(); !quiz->rs.eof(); quiz->rs.moveNext())
      loaded << quiz->rs.field("Question");
    QCOMPARE(loaded, questions);
    quiz->rs.moveFirst();
    QCOMPARE(quiz->txtQuestion->text(), questions.first());
  }
};

QUORVANE_TEST(OtherWindowsTest)
#include "other_windows_tests.moc"
