// The printouts that walk the quiz window's question set: the page frame and
// the walk, the four tests, question and correct answer, the questions with
// their pictures, and the flash cards with their spoken help.
#include <QtTest>
#include <optional>

#include "PrintingFixture.h"
#include "platform/Services.h"
#include "platform/Numbers.h"
#include "printing/PageFrame.h"
#include "support/TestMain.h"
#include "support/WatchedFifo.h"

using namespace printtest;

namespace {
// Counts what lays the quiz window's six text areas' texts out again: a
// change of a text (each setting of a text is one or more) or of a font.
class TextChanges : public QObject {
 public:
  explicit TextChanges(frmMain* quiz) {
    for (platform::TextArea* area : {quiz->txtQuestion, quiz->txtA, quiz->txtB, quiz->txtC, quiz->txtD, quiz->txtNotes}) {
      connect(area->document(), &QTextDocument::contentsChange, this, [this] { ++count; });
      area->installEventFilter(this);
    }
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FontChange) ++count;
    return false;
  }
  int count = 0;
};

// The chapter "Pics" of two questions, the one at index pictured naming the
// picture.
app::BankContent twoQuestions(const QString& first, const QString& second, int pictured, const QString& picture) {
  app::BankContent b;
  b.chapters = {"Pics"};
  b.questions << testsupport::question("Pics", first, "A") << testsupport::question("Pics", second, "A");
  b.questions[pictured].picture = picture;
  return b;
}
}  // namespace

class QuestionWalkTests : public QObject {
  Q_OBJECT
 private slots:
  // Title, footer and page number with their sizes and colours, the item
  // positions of the four tests, and the quiz window left on its first row
  // with its mark cursor in step.
  void testWithNotesAndAnswersFollowsTheFrameAndTheWalk() {
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    platform::push(quiz->cmdNext);
    platform::push(quiz->cmdNext);
    QCOMPARE(quiz->rs.position(), 2);
    w->txtTestTitle->setText("Unit test");
    const auto& r = c.print([&] { w->PrintAnswersAndNotes(); });
    const QList<Op> t = r.texts();
    QCOMPARE(t[0].text, quoted("Unit test"));
    QCOMPARE(at(t[0]), QPoint(50, 20));
    QCOMPARE(t[0].size, 15);
    QCOMPARE(t[0].colour, QColor("#000080"));
    QCOMPARE(t[1].text, QString("Vantrel Software"));
    QCOMPARE(at(t[1]), QPoint(50, 730));
    QCOMPARE(t[1].size, 10);
    QCOMPARE(t[1].colour, QColor("#000080"));
    QCOMPARE(t[2].text, QString("1"));
    QCOMPARE(at(t[2]), QPoint(300, 730));
    QCOMPARE(t[2].colour, QColor("#000000"));
    for (const Op& o : t) QCOMPARE(o.typeface, QString("System"));
    // The first item is the set's first row, whichever row was shown.
    const QStringList item = {"1) Splint first?", "A) Splint first? - choice A", "B) Splint first? - choice B",
                              "C) Splint first? - choice C", "D) Splint first? - choice D",
                              "Answer -->  b", "Notes) scq: a scenario"};
    const int ys[] = {50, 74, 86, 98, 110, 134, 158};
    for (int i = 0; i < item.size(); ++i) {
      QCOMPARE(t[3 + i].text, item[i]);
      QCOMPARE(at(t[3 + i]), QPoint(50, ys[i]));
      QCOMPARE(t[3 + i].wrap, 468);
      QCOMPARE(t[3 + i].size, 10);
    }
    QCOMPARE(at(textOp(r, "2) Signs of shock?")), QPoint(50, 182));
    QCOMPARE(textsStarting(r, "Notes) ")[1].text, QString("Notes) "));  // empty notes still print their prefix
    QCOMPARE(textsStarting(r, "Notes) ")[1].y, 182 + 108);
    QCOMPARE(textsStarting(r, "5) ").size(), 1);
    QCOMPARE(r.pages, 1);
    QVERIFY(r.finished);
    // Back on the first row, shown, with the mark cursor and position in step.
    QCOMPARE(quiz->rs.position(), 0);
    QCOMPARE(quiz->wq.position(), 0);
    QCOMPARE(quiz->txtQuestion->text(), QString("Splint first?"));
    QCOMPARE(quiz->txtSet->text(), QString("1"));
    QCOMPARE(quiz->txtN->text(), QString("5"));
  }

  // A printer font size is printed within the readable range, and stays
  // stored as it was typed.
  void printerSizeWithinTheReadableRange_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("size");
    QTest::newRow("as stored") << "14" << 14;
    QTest::newRow("huge") << "1e9" << quiz::kLargestTextSize;
    QTest::newRow("tiny") << "1" << quiz::kSmallestTextSize;
    QTest::newRow("zero") << "0" << printing::kDefaultBodySize;
    QTest::newRow("negative") << "-5" << printing::kDefaultBodySize;
    QTest::newRow("word") << "abc" << printing::kDefaultBodySize;
  }
  void printerSizeWithinTheReadableRange() {
    QFETCH(QString, stored);
    QFETCH(int, size);
    Centre c;
    c.setSetting("fontItal", stored);
    frmBuild* w = c.open();
    const auto& r = c.print([&] { w->PrintAnswersAndNotes(); });
    QCOMPARE(textOp(r, "1) Splint first?").size, size);
    QCOMPARE(c.setting("fontItal"), stored);
  }

  void theOtherTestsLeaveOutAnswersOrNotes() {
    Centre c;
    frmBuild* w = c.open();
    const auto& answers = c.print([&] { w->PrintAnswers(); });
    QCOMPARE(textOp(answers, "Answer -->  b").y, 134);
    QCOMPARE(textOp(answers, "2) Signs of shock?").y, 158);
    const auto& notes = c.print([&] { w->PrintNotesNoAnswers(); });
    QCOMPARE(textOp(notes, "Notes) scq: a scenario").y, 134);
    QCOMPARE(textsStarting(notes, "Answer").size(), 0);
    const auto& plain = c.print([&] { w->PrintQuestions(); });
    QCOMPARE(at(plain.texts()[0]), QPoint(50, 40));
    QCOMPARE(textOp(plain, "2) Signs of shock?").y, 134);
  }

  // Five items of 132 points fit below the frame; the sixth, which needs its
  // line and 13 more, starts page 2 under a frame of its own, numbered on.
  void aSetCrossingAPageBoundaryStartsANewFramedPage() {
    app::BankContent b = bank();
    addChapter(b, "Long", 7);
    Centre c(b);
    frmBuild* w = c.open("Long");
    const auto& r = c.print([&] { w->PrintAnswersAndNotes(); });
    QCOMPARE(r.pages, 2);
    QCOMPARE(textOp(r, "5) Question 5?").page, 1);
    QCOMPARE(textOp(r, "5) Question 5?").y, 578);
    const Op sixth = textOp(r, "6) Question 6?");
    QCOMPARE(sixth.page, 2);
    QCOMPARE(sixth.y, 50);
    const QStringList page2 = r.strings(2);
    QCOMPARE(page2.mid(0, 4), QStringList({quoted("Long"), "Vantrel Software", "2", "6) Question 6?"}));
    QCOMPARE(r.texts(2)[0].y, 20);
  }

  void theBreakTestIsStrict() {
    testsupport::RecordingSurface s;
    printing::PageFrame page(s, {});
    page.firstPage();
    page.y = 792 - 168;
    QVERIFY(!page.fitOrBreak(168));
    QCOMPARE(s.record().pages, 1);
    page.y += 1;
    QVERIFY(page.fitOrBreak(168));
    QCOMPARE(s.record().pages, 2);
    QCOMPARE(page.y, 50);
    QCOMPARE(s.record().strings(2).last(), QString("2"));
  }

  void aCancelledDialogDrawsNothingAndMovesNothing() {
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    platform::push(quiz->cmdNext);
    for (auto* button : {w->PushButton1, w->cmdPrintPictures, w->cmdFlash1, w->cmdAnswers}) {
      c.env.printing->expectCancel();
      platform::push(button);
    }
    c.env.printing->expectCancel();
    w->PrintQuestions();
    QVERIFY(c.env.printing->surfaces.isEmpty());
    QCOMPARE(quiz->rs.position(), 1);
    QCOMPARE(quiz->txtQuestion->text(), QString("Signs of shock?"));
  }

  // The quiz window's texts are laid out as seldom as showing the set's
  // first row at the end needs: never when it shows that row already, once
  // when it showed another; in a quiz window of its first size or enlarged
  // (its text sizes scaled). A printout does not show the rows it prints,
  // each of which would lay out every long text of it on screen (and the
  // first row's again at the end) while the event loop waits.
  void printoutsLayOutTheQuizWindowsTextsOnlyToShowTheFirstRow_data() {
    QTest::addColumn<int>("printout");
    QTest::addColumn<bool>("enlarged");
    for (bool enlarged : {false, true})
      for (int i = 0; i < kWalkingPrintouts.size(); ++i)
        QTest::addRow("%s%s", qPrintable(kWalkingPrintouts[i].first), enlarged ? ", enlarged" : "") << i << enlarged;
  }
  void printoutsLayOutTheQuizWindowsTextsOnlyToShowTheFirstRow() {
    QFETCH(int, printout);
    QFETCH(bool, enlarged);
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    if (enlarged) {
      const int before = quiz->txtQuestion->font().pixelSize();
      quiz->resize(quiz->size() * 3 / 2);
      QVERIFY(quiz->txtQuestion->font().pixelSize() > before);
    }
    frmRead::instance()->show();
    const auto press = [&] {
      c.env.printing->expectPrint();
      kWalkingPrintouts[printout].second(w);
      QVERIFY(c.env.printing->last().finished);
    };
    TextChanges changes(quiz);
    press();
    QCOMPARE(changes.count, 0);
    QCOMPARE(quiz->txtQuestion->text(), QString("Splint first?"));

    // Showing the first row from the second takes as many changes as Next
    // from the first to the second took (all six texts differ).
    platform::push(quiz->cmdNext);
    const int oneRowShown = changes.count;
    QVERIFY(oneRowShown >= 6);
    changes.count = 0;
    press();
    QCOMPARE(changes.count, oneRowShown);
    QCOMPARE(quiz->txtQuestion->text(), QString("Splint first?"));
    QCOMPARE(quiz->txtNotes->text(), QString("scq: a scenario"));
    QCOMPARE(quiz->rs.position(), 0);
  }

  void anEmptySetDrawsNothing() {
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    quiz->rs = app::RecordSet();
    const auto& r = c.print([&] { w->PrintAnswersAndNotes(); });
    QVERIFY(r.texts().isEmpty());
    QVERIFY(r.finished);
  }
};

class CorrectAnswerTests : public QObject {
  Q_OBJECT
 private slots:
  // Each case: the answer letter, choice D, and the lines that follow the
  // item line with their distance below it.
  void printsOnlyTheCorrectChoice() {
    struct Case {
      QString answer, d;
      QList<QPair<QString, int>> lines;
    };
    const QList<Case> cases = {
        {"B", "", {{"B) ", 24}, {"Notes) ", 60}}},
        {"c", "", {{"C) ", 24}, {"Notes) ", 60}}},
        {"D", "Other.", {{"D) Other.", 24}, {"Notes) ", 48}}},
        {"D", "All the above.", {{"A) ", 24}, {"B) ", 36}, {"C) ", 48}, {"D) All the above.", 60}, {"Notes) ", 96}}},
        {"d", "all the above.", {{"A) ", 24}, {"B) ", 36}, {"C) ", 48}, {"D) all the above.", 60}, {"Notes) ", 96}}},
        {"D", "All of the above.", {{"D) All of the above.", 24}, {"Notes) ", 48}}},
        {"D", "All the above. ", {{"D) All the above. ", 24}, {"Notes) ", 48}}},
        {"A", "All the above.", {{"A) ", 24}, {"Notes) ", 60}}},
        {"", "", {{"Notes) ", 24}}},
        {"E", "", {{"Notes) ", 24}}},
        // As the quiz window's one-letter answer field holds it.
        {"bc", "", {{"B) ", 24}, {"Notes) ", 60}}},
    };
    app::BankContent b;
    b.chapters = {"QA"};
    for (int i = 0; i < cases.size(); ++i) {
      app::BankQuestion q = testsupport::question("QA", QString("Case %1").arg(i + 1), cases[i].answer);
      if (!cases[i].d.isEmpty()) q.d = cases[i].d;
      b.questions << q;
    }
    Centre c(b);
    frmBuild* w = c.open("QA");
    const auto& r = c.print([&] { platform::push(w->PushButton1); });
    const QList<Op> t = r.texts();
    for (int i = 0; i < cases.size(); ++i) {
      int k = 0;
      while (k < t.size() && t[k].text != QString("%1) Case %1").arg(i + 1)) ++k;
      QVERIFY2(k < t.size(), qPrintable(QString("case %1 not printed").arg(i + 1)));
      const Op item = t[k];
      for (int j = 0; j < cases[i].lines.size(); ++j) {
        const Op& o = t[k + 1 + j];
        const auto& [prefix, dy] = cases[i].lines[j];
        QVERIFY2(o.text.startsWith(prefix), qPrintable(QString("case %1: %2").arg(i + 1).arg(o.text)));
        QCOMPARE(o.page, item.page);
        QCOMPARE(o.y - item.y, dy);
      }
      // Nothing else belongs to the item.
      if (k + 1 + cases[i].lines.size() < t.size())
        QVERIFY(QRegularExpression("^\\d+\\) Case|^\u2068QA\u2069$|^Vantrel").match(t[k + 1 + cases[i].lines.size()].text).hasMatch());
    }
  }
};

class PicturePrintoutTests : public QObject {
  Q_OBJECT
 private slots:
  // A picture is drawn at its own size below the choices; a missing picture,
  // or a name that is not a plain name, prints the question without one; a
  // question whose picture does not fit moves whole to a page headed by its
  // chapter, the picture shrunk to what a fresh page leaves.
  void printsThePicturesFromThePicturesFolder() {
    app::BankContent b;
    b.chapters = {"Pics"};
    for (const QString& text : {"With picture", "No picture", "Missing picture", "Outside picture", "Tall picture"})
      b.questions << testsupport::question("Pics", text, "A");
    b.questions[0].picture = "pic.png";
    b.questions[2].picture = "missing.png";
    b.questions[3].picture = "../outside.png";
    b.questions[4].picture = "tall.png";
    Centre c(b);
    const auto picture = [&](const QString& path, int w, int h) {
      QImage image(w, h, QImage::Format_RGB32);
      image.fill(Qt::blue);
      QVERIFY(image.save(c.env.appFolder() + "/" + path));
    };
    QDir().mkpath(c.env.appFolder() + "/Pictures");
    picture("Pictures/pic.png", 100, 200);
    picture("Pictures/tall.png", 80, 600);
    picture("outside.png", 50, 50);
    frmBuild* w = c.open("Pics");
    w->txtTestTitle->setText("Picture test");
    const auto& r = c.print([&] { platform::push(w->cmdPrintPictures); });
    QList<Op> pictures;
    for (const Op& o : r.ops)
      if (o.kind == testsupport::PrintRecord::Kind::Picture) pictures << o;
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0].bounds, QRect(50, 134, 100, 200));
    QCOMPARE(pictures[0].page, 1);
    QCOMPARE(textOp(r, "2) No picture").y, 134 + 200 + 36);
    QCOMPARE(textOp(r, "3) Missing picture").y, 370 + 84);
    QCOMPARE(textOp(r, "4) Outside picture").y, 454 + 84);
    // 600 is taller than the 730 - 50 - 84 - 36 a fresh page leaves: 560
    // high, aspect kept; 622 + 84 + 560 + 36 is beyond the footer: the whole
    // item moves.
    const Op tall = textOp(r, "5) Tall picture");
    QCOMPARE(tall.page, 2);
    QCOMPARE(tall.y, 50);
    QCOMPARE(pictures[1].bounds, QRect(50, 134, 74, 560));
    QCOMPARE(pictures[1].page, 2);
    QCOMPARE(r.strings(1).first(), quoted("Picture test"));
    QCOMPARE(r.strings(2).first(), quoted("Pics"));
    QCOMPARE(r.strings(2)[2], QString("2"));
    QCOMPARE(textsStarting(r, "Notes").size(), 0);
  }

  // A FIFO or a folder in the Pictures folder under a question's picture
  // name prints the question as a missing picture does: without one, the
  // next item where it follows a question without a picture; a FIFO is
  // never opened (the printout would wait on it).
  void pictureThatIsNoFilePrintsAsAMissingOne_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("a FIFO") << false;
    QTest::newRow("a folder") << true;
  }
  void pictureThatIsNoFilePrintsAsAMissingOne() {
    QFETCH(bool, folder);
    Centre c(twoQuestions("Piped", "After", 0, "pipe.png"));
    const QString path = c.env.appFolder() + "/Pictures/pipe.png";
    QVERIFY(QDir().mkpath(folder ? path : c.env.appFolder() + "/Pictures"));
    std::optional<testsupport::WatchedFifo> fifo;
    if (!folder) fifo.emplace(path);
    frmBuild* w = c.open("Pics");
    const auto& r = c.print([&] { platform::push(w->cmdPrintPictures); });
    for (const Op& o : r.ops) QVERIFY(o.kind != testsupport::PrintRecord::Kind::Picture);
    QCOMPARE(textOp(r, "2) After").y, textOp(r, "1) Piped").y + 84);
    if (fifo) QVERIFY2(!fifo->opened(), "the FIFO was opened");
  }

  // After a question without a picture (its item ends at y 134) comes one
  // with a picture of the given size. A picture wider than the text (468)
  // or taller than a fresh page leaves below its question and above the
  // footer (560) is scaled down, aspect kept; the item stays on the page
  // when it ends at the footer's line (730) or above it, and otherwise moves
  // whole to the next page, where its picture follows the choices at 134.
  void picturesFitTheTextAndEndAboveTheFooter_data() {
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QRect>("printed");
    QTest::addColumn<int>("page");
    QTest::newRow("fits") << QSize(100, 200) << QRect(50, 218, 100, 200) << 1;
    QTest::newRow("wider than the text") << QSize(936, 100) << QRect(50, 218, 468, 50) << 1;
    QTest::newRow("wide and tall") << QSize(2000, 2000) << QRect(50, 218, 468, 468) << 1;
    QTest::newRow("taller than a page") << QSize(80, 1120) << QRect(50, 134, 40, 560) << 2;
    QTest::newRow("ends at the footer's line") << QSize(100, 476) << QRect(50, 218, 100, 476) << 1;
    QTest::newRow("would end over the footer") << QSize(100, 480) << QRect(50, 134, 100, 480) << 2;
  }
  void picturesFitTheTextAndEndAboveTheFooter() {
    QFETCH(QSize, own);
    QFETCH(QRect, printed);
    QFETCH(int, page);
    Centre c(twoQuestions("Before", "Pictured", 1, "big.png"));
    QDir().mkpath(c.env.appFolder() + "/Pictures");
    QImage image(own, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(c.env.appFolder() + "/Pictures/big.png"));
    frmBuild* w = c.open("Pics");
    const auto& r = c.print([&] { platform::push(w->cmdPrintPictures); });
    QList<Op> pictures;
    for (const Op& o : r.ops)
      if (o.kind == testsupport::PrintRecord::Kind::Picture) pictures << o;
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].bounds, printed);
    QCOMPARE(pictures[0].pictureSize, own);
    QCOMPARE(pictures[0].page, page);
    QCOMPARE(textOp(r, "2) Pictured").page, page);
    QCOMPARE(r.pages, page);
  }
};

class FlashCardTests : public QObject {
  Q_OBJECT
 private slots:
  // Five cards: four on page 1 at y 75, 250, 425 and 600, the fifth on page 2
  // at y 75; the backs at the same places; no frame on either side.
  void bothSidesPutTheirCardsAtTheSamePlaces() {
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    platform::push(quiz->cmdNext);
    const auto& front = c.print([&] { platform::push(w->cmdFlash1); });
    const QStringList questions = {"Splint first?", "Signs of shock?", "Shared question", "Bleeding control?", "Odd letter?"};
    const int ys[] = {75, 250, 425, 600, 75};
    QCOMPARE(front.strings(), questions);
    for (int i = 0; i < 5; ++i) {
      const Op o = front.texts()[i];
      QCOMPARE(QPoint(o.x, o.y), QPoint(150, ys[i]));
      QCOMPARE(o.wrap, 288);
      QCOMPARE(o.page, i < 4 ? 1 : 2);
      QCOMPARE(o.size, 10);
      QCOMPARE(o.colour, QColor("#000000"));
    }
    QCOMPARE(quiz->rs.position(), 0);
    const auto& back = c.print([&] { platform::push(w->cmdFlash2); });
    // "b" names choice B; "All the above." is printed alone; the fifth card's
    // letter names no choice, so its back stays blank in its place.
    QCOMPARE(back.strings(), QStringList({"Splint first? - choice B", "All the above.",
                                          "Shared question - choice A", "Bleeding control? - choice C"}));
    for (int i = 0; i < 4; ++i) QCOMPARE(back.texts()[i].y, ys[i]);
    QCOMPARE(back.pages, 2);
  }

  void aNewPageFollowsEveryFourthCard() {
    Centre c;
    frmBuild* w = c.open("Airway");
    const auto& r = c.print([&] { platform::push(w->cmdFlash1); });
    QCOMPARE(r.texts().size(), 4);
    QCOMPARE(r.ops[r.ops.size() - 2].kind, testsupport::PrintRecord::Kind::NewPage);
  }

  void helpSpeaksTheInstructionsAndStopStopsThem() {
    Centre c;
    frmBuild* w = c.open();
    platform::push(w->cmdRead);
    QCOMPARE(c.env.speech->said.size(), 5);
    for (const auto& said : c.env.speech->said) QVERIFY(!said.interrupt);
    QVERIFY(c.env.speech->said[0].text.startsWith("When making flashcards it is important"));
    QVERIFY(c.env.speech->said[0].text.contains("for you.  Its simply reads"));
    QCOMPARE(c.env.speech->said[2].text.left(7), QString(" Place "));
    QCOMPARE(c.env.speech->said[4].text, QString("Print side two.  You paper should be in the correct order."));
    QCOMPARE(w->cmdRead->text(), QString("Stop"));
    platform::push(w->cmdRead);
    QCOMPARE(c.env.speech->said.size(), 6);
    QCOMPARE(c.env.speech->said.last().text, QString(" "));
    QVERIFY(c.env.speech->said.last().interrupt);
    QCOMPARE(w->cmdRead->text(), QString("Help"));
    platform::push(w->cmdRead);
    QCOMPARE(c.env.speech->said.size(), 11);
  }
};

QUORVANE_TEST(QuestionWalkTests)
QUORVANE_TEST(CorrectAnswerTests)
QUORVANE_TEST(PicturePrintoutTests)
QUORVANE_TEST(FlashCardTests)
#include "question_printout_tests.moc"
