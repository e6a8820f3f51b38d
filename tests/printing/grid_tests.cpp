// The answer key, the answer sheet and its correction key: four columns of 25
// lines to a page, read from the set's Answer column without showing the rows.
#include <QtTest>

#include "PrintingFixture.h"
#include "platform/Services.h"
#include "support/TestMain.h"

using namespace printtest;

class AnswerGridTests : public QObject {
  Q_OBJECT
 private slots:
  // Exactly 100 rows fill the four columns of page 1; the break that follows
  // the hundredth line begins page 2, which carries only its frame.
  void exactlyAHundredRowsFillOnePage() {
    app::BankContent b = bank();
    addChapter(b, "Hundred", 100);
    b.questions[9 + 1].answer = "b";  // row 2
    b.questions[9 + 2].answer = "E";  // row 3
    Centre c(b);
    frmBuild* w = c.open("Hundred");
    frmMain* quiz = frmMain::existing();
    platform::push(quiz->cmdNext);
    w->txtTestTitle->setText("Key");
    const auto& key = c.print([&] { platform::push(w->cmdAnswers); });
    const QList<Op> t = key.texts();
    QCOMPARE(key.strings(1).mid(0, 3), QStringList({quoted("Key"), "Vantrel Software", "1"}));
    QCOMPARE(at(t[0]), QPoint(40, 20));
    QCOMPARE(at(t[1]), QPoint(40, 730));
    QCOMPARE(t[2].colour, QColor("#000080"));  // the page number in the title colour
    QCOMPARE(textOp(key, "1)  A").y, 50);
    QCOMPARE(textOp(key, "2)  B").wrap, 0);
    QCOMPARE(at(textOp(key, "3)  ")), QPoint(40, 98));  // no letter, the line and number stay
    QCOMPARE(at(textOp(key, "25)  A")), QPoint(40, 50 + 24 * 24));
    QCOMPARE(at(textOp(key, "26)  B")), QPoint(193, 50));
    QCOMPARE(at(textOp(key, "51)  C")), QPoint(346, 50));
    QCOMPARE(at(textOp(key, "76)  D")), QPoint(499, 50));
    QCOMPARE(textOp(key, "100)  D").page, 1);
    QCOMPARE(key.pages, 2);
    QCOMPARE(key.strings(2), QStringList({quoted("Key"), "Vantrel Software", "2"}));
    QCOMPARE(w->txtP->text(), QString("2"));
    // The quiz window still shows the row it showed, and the set stands there.
    QCOMPARE(quiz->rs.position(), 1);
    QCOMPARE(quiz->txtQuestion->text(), QString("Question 2?"));
    QCOMPARE(quiz->wq.position(), 1);

    const auto& sheet = c.print([&] { platform::push(w->cmdAnswerSheet); });
    QCOMPARE(at(textOp(sheet, "26)  A   B   C   D")), QPoint(183, 50));
    QCOMPARE(at(sheet.texts()[0]), QPoint(30, 20));
    QCOMPARE(textOp(sheet, "1)  A   B   C   D").typeface, QString("System"));

    const auto& correction = c.print([&] { platform::push(w->cmdCorrection); });
    QCOMPARE(at(textOp(correction, "1)  X   B   C   D")), QPoint(30, 50));
    QVERIFY(textOp(correction, "2)  A   X   C   D").page == 1);  // "b" marks B
    QCOMPARE(textOp(correction, "3)  A   B   C   D").y, 98);     // "E" marks nothing
    QCOMPARE(textOp(correction, "4)  A   B   C   X").x, 30);
    // The correction key sets no typeface: the surface's own.
    for (const Op& o : correction.texts()) QCOMPARE(o.typeface, QString("Helvetica"));
    QCOMPARE(quiz->rs.position(), 1);
  }

  void rowOneHundredAndOneOpensPageTwo() {
    app::BankContent b = bank();
    addChapter(b, "More", 101);
    Centre c(b);
    frmBuild* w = c.open("More");
    const auto& r = c.print([&] { platform::push(w->cmdAnswerSheet); });
    const Op last = textOp(r, "101)  A   B   C   D");
    QCOMPARE(last.page, 2);
    QCOMPARE(at(last), QPoint(30, 50));
    QCOMPARE(r.strings(2).mid(0, 3), QStringList({quoted("More"), "Vantrel Software", "2"}));
    QCOMPARE(r.pages, 2);
  }

  void anEmptySetGivesOnePageWithItsFrame() {
    Centre c;
    frmBuild* w = c.open();
    frmMain::existing()->rs = app::RecordSet();
    const auto& r = c.print([&] { platform::push(w->cmdAnswers); });
    QCOMPARE(r.strings(), QStringList({quoted("Trauma"), "Vantrel Software", "1"}));
  }

  // The one-column sheet walks the set; later pages carry the chapter shown.
  void theOneColumnSheetWalksTheSet() {
    app::BankContent b = bank();
    addChapter(b, "Sheet", 60);
    Centre c(b);
    frmBuild* w = c.open("Sheet");
    w->txtTestTitle->setText("Answer sheet");
    w->txtPrintFont->setText("18");
    const auto& r = c.print([&] { w->AnswerSheet(); });
    QCOMPARE(at(textOp(r, "1)  A B C D")), QPoint(50, 50));
    QCOMPARE(textOp(r, "1)  A B C D").size, 10);
    QCOMPARE(textOp(r, "2)  A B C D").y, 74);
    QCOMPARE(textOp(r, "25)  A B C D").wrap, 468);
    QCOMPARE(textOp(r, "26)  A B C D").wrap, 1300);
    // A line needs its own height and 8 more: 27 lines fit on page 1.
    QCOMPARE(textOp(r, "27)  A B C D").page, 1);
    QCOMPARE(at(textOp(r, "28)  A B C D")), QPoint(50, 50));
    QCOMPARE(textOp(r, "28)  A B C D").page, 2);
    QCOMPARE(r.strings(1).first(), quoted("Answer sheet"));
    QCOMPARE(r.strings(2).first(), quoted("Sheet"));
  }
};

QUORVANE_TEST(AnswerGridTests)
#include "grid_tests.moc"
