// A printout that stops before its end sends nothing. The walks let events
// run between their items; a window closed meanwhile stops the walk (the
// quiz window whose set they walk, or for the term printouts, whose own
// window holds off its closing while they run, the window in front while a
// long item goes on over the pages). Printed to a PDF file, such a walk
// leaves no file, where the whole walk leaves the job it always did. A walk
// whose job cannot be written says so in one box, and leaves nothing.
#include <QtTest>

#include "PrintingFixture.h"
#include "platform/Isolated.h"
#include "platform/Window.h"
#include "support/PdfOutput.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace printtest;

namespace {
constexpr int kQuestions = 300;

// One walk as the user presses it: what it prints whole (its last item and
// its page count, 0 where the layout alone decides it).
struct Walk {
  QString name;
  std::function<void(frmBuild*)> press;
  QString lastItem;
  int pages = 0;
};

const QList<Walk> kWalks = {
    {"answer key", [](frmBuild* w) { platform::push(w->cmdAnswers); }, "300)", 4},
    {"question and correct answer", [](frmBuild* w) { platform::push(w->PushButton1); },
     "300) Question 300?"},
    {"chapter review", [](frmBuild*) { platform::push(frmRead::existing()->cmdPrint); }, "300) Question 300?"},
    {"glossary", [](frmBuild* w) { platform::push(w->cmdGlossary); }, "Cyanosis"},
};

// A chapter of 300 questions; the glossary's first term (the terms print
// in their order) is longer than a page.
app::BankContent longBank() {
  app::BankContent b = bank();
  addChapter(b, "Long", kQuestions);
  b.terms.prepend({"Aardvark", QString("A burrowing animal that eats ants. ").repeated(300)});
  return b;
}
}  // namespace

class CutShortPrintoutTests : public QObject {
  Q_OBJECT
 private slots:
  void aWalkStoppedBeforeItsEndLeavesNoFile_data() {
    QTest::addColumn<int>("walk");
    QTest::addColumn<bool>("closed");
    for (int i = 0; i < kWalks.size(); ++i) {
      QTest::newRow(qPrintable(kWalks[i].name + ", whole")) << i << false;
      QTest::newRow(qPrintable(kWalks[i].name + ", the quiz window closed under it")) << i << true;
    }
  }
  void aWalkStoppedBeforeItsEndLeavesNoFile() {
    QFETCH(int, walk);
    QFETCH(bool, closed);
    const Walk& printout = kWalks[walk];
    Centre c(longBank());
    frmBuild* w = c.open("Long");
    QPointer<frmMain> quiz = frmMain::existing();
    if (printout.name == "chapter review") frmRead::instance()->show();
    // The window in front is the one a long item lets events run over.
    platform::bringToFront(quiz);
    const QString path = c.env.home() + "/walk.pdf";
    testsupport::printToPdf(path);

    bool walking = false;
    bool closedWhileWalking = false;
    if (closed)
      QTimer::singleShot(0, quiz, [&] {
        closedWhileWalking = walking;
        quiz->closeWindow();
      });
    walking = true;
    printout.press(w);
    walking = false;

    if (closed) {
      QVERIFY(closedWhileWalking);
      QVERIFY2(!QFile::exists(path), qPrintable(testsupport::pdfText(path)));
      // The window goes once control is back in the main event loop.
      QTRY_VERIFY_WITH_TIMEOUT(!quiz, testsupport::kWaitBound);
      return;
    }
    const QString text = testsupport::pdfText(path);
    QVERIFY2(text.contains(printout.lastItem), qPrintable(text.right(300)));
    if (printout.pages > 0) QCOMPARE(testsupport::pdfPageCount(path), printout.pages);
    QVERIFY(quiz);
  }

  // Printed through a link to a device whose writes fail, each walk runs to
  // its end and one box says that the printout could not be written: the
  // printout adds nothing to it, and the link stays as it was.
  void aWalkWhoseJobCannotBeWrittenSaysSoOnce_data() {
    QTest::addColumn<int>("walk");
    for (int i = 0; i < kWalks.size(); ++i) QTest::newRow(qPrintable(kWalks[i].name)) << i;
  }
  void aWalkWhoseJobCannotBeWrittenSaysSoOnce() {
    QFETCH(int, walk);
    const Walk& printout = kWalks[walk];
    Centre c(longBank());
    frmBuild* w = c.open("Long");
    QPointer<frmMain> quiz = frmMain::existing();
    if (printout.name == "chapter review") frmRead::instance()->show();
    const QString path = c.env.home() + "/walk.pdf";
    QVERIFY(QFile::link("/dev/full", path));
    testsupport::printToPdf(path);
    const QString box = "The printout could not be written to " + platform::isolated(path) + '.';
    c.env.dialogs->expectMessage(box);
    printout.press(w);
    QCOMPARE(c.env.dialogs->messages(), QStringList{box});
    QCOMPARE(QFileInfo(path).symLinkTarget(), QString("/dev/full"));
    QVERIFY(quiz);
  }
};

QUORVANE_TEST(CutShortPrintoutTests)
#include "cut_short_tests.moc"
