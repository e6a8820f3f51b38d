// The quiz window opened on a chapter without questions asks, a moment
// later, whether to add some; the question comes while another box or
// dialog of the window is still up: the resume question, an empty drill's
// box, the print dialog of a report. No to it ends that box or dialog as its
// Cancel or No would: the table of contents is shown, the quiz window closed
// (and deleted once the box has returned, never under it), nothing printed
// and nothing else changed.
#include <QApplication>
#include <QPointer>

#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"
#include "support/Waits.h"

using namespace contentstest;

namespace {
enum class Road { Resume, Elephant, Incorrect, PrintBank, PrintResults };
}  // namespace

Q_DECLARE_METATYPE(Road)

class EmptyChapterQuestionOverABoxTest : public QObject {
  Q_OBJECT
 private slots:
  void noClosesTheQuizWindowAndChangesNothing_data() {
    QTest::addColumn<Road>("road");
    QTest::newRow("over the resume question") << Road::Resume;
    QTest::newRow("over the empty Elephant drill's box") << Road::Elephant;
    QTest::newRow("over the empty incorrect drill's box") << Road::Incorrect;
    QTest::newRow("over the print dialog of the bank's report") << Road::PrintBank;
    QTest::newRow("over the print dialog of the last test's results") << Road::PrintResults;
  }
  void noClosesTheQuizWindowAndChangesNothing() {
    QFETCH(Road, road);
    Fixture f(bank({{"Airway", 2}, {"Emptied", 0}}));
    // A last test on record; for the results, of the chapter now empty.
    f.settings("Chapter", road == Road::PrintResults ? "Emptied" : "Airway");
    frmContents* toc = f.open();
    platform::bringToFront(toc);
    toc->List1->setListIndex(1);
    const QStringList before = f.wholeBank();
    const QString fill = "There are no questions in Chapter " + quoted("Emptied") + ", would you like to add some?";

    // Under the road's box or dialog the quiz window's question comes, and
    // is answered No; the window is closed, but still there.
    QPointer<frmMain> quiz;
    bool thereAfterTheQuestion = false;
    const auto underTheBox = [&] {
      quiz = frmMain::existing();
      const bool asked =
          QTest::qWaitFor([&] { return f.env.dialogs->messages().contains(fill); }, testsupport::kWaitBound);
      thereAfterTheQuestion = asked && quiz && quiz->isClosed();
    };
    f.env.dialogs->whileShown = [&](const QString& text) {
      if (text != fill) underTheBox();
    };
    f.env.printing->whileShown = underTheBox;
    switch (road) {
      case Road::Resume:
        f.env.dialogs->expectYesNo(true, "Are you sure you would like to resume the last saved test? ");
        break;
      case Road::Elephant:
        f.env.dialogs->expectMessage(
            "You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
        break;
      case Road::Incorrect:
        f.env.dialogs->expectMessage("You have no incorrectly answered questions currently stored.");
        break;
      case Road::PrintBank:
      case Road::PrintResults:
        f.env.printing->expectPrint();
        break;
    }
    f.env.dialogs->expectYesNo(false, fill);
    switch (road) {
      case Road::Resume: platform::push(toc->cmdReLoad); break;
      case Road::Elephant: platform::push(toc->PushButton2); break;
      case Road::Incorrect: platform::push(toc->cmdMistakes); break;
      case Road::PrintBank: platform::push(toc->cmdReport2); break;
      case Road::PrintResults: platform::push(toc->cmdPrint); break;
    }
    QVERIFY(f.env.dialogs->allAnswersUsed());
    QVERIFY(f.env.printing->allAnswersUsed());
    QVERIFY(thereAfterTheQuestion);
    QVERIFY(!frmMain::existing());
    QTRY_VERIFY_WITH_TIMEOUT(quiz.isNull(), testsupport::kWaitBound);
    QVERIFY(toc->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), toc, testsupport::kWaitBound);
    QCOMPARE(toc->txtK->text(), "Emptied");
    QCOMPARE(toc->txtChapter->text(), "Emptied");
    QVERIFY(f.env.printing->surfaces.isEmpty());
    // The road's own box (a print dialog is none of them), then the question.
    QCOMPARE(f.env.dialogs->messages().size(), f.env.printing->dialogsShown ? 1 : 2);
    QCOMPARE(f.wholeBank(), before);
  }
};

QUORVANE_TEST(EmptyChapterQuestionOverABoxTest)
#include "empty_chapter_question_tests.moc"
