// Typing the quiz window holds and has not stored (an edit not updated, a
// new question not saved) through the printouts of its set, the chapter
// review's printout and the score reports: the quiz window stays on its
// question with what was typed, the pages carry the stored questions, and
// Update or Save afterwards stores the typing into its own row, with its own
// numbers.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "PrintingFixture.h"
#include "support/Screen.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace printtest;

namespace {
// Every printout of the quiz window's set.
const QList<PressedPrintout> kPrintouts = kWalkingPrintouts + kGridPrintouts;

// An edit typed into the question, a new question typed after "New", or a
// paste into the question from the Edit menu, an edit made without a key.
enum class Typing { Edit, New, Paste };
const char* named(Typing typing) {
  return typing == Typing::Edit ? "edit" : typing == Typing::New ? "new question" : "paste from the menu";
}

// On Trauma's third question ("Shared question") the user unlocks the
// questions and types.
void typeInto(frmMain* quiz, Typing typing) {
  quiz->_QuestionsUnlockQuestions_Action();
  platform::push(quiz->cmdNext);
  platform::push(quiz->cmdNext);
  QCOMPARE(quiz->txtQuestion->text(), QString("Shared question"));
  if (typing == Typing::Paste) {
    QGuiApplication::clipboard()->setText(" pasted");
    quiz->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(quiz, testsupport::kWaitBound));
    quiz->txtQuestion->setFocus();
    quiz->txtQuestion->moveCursor(QTextCursor::End);
    QCOMPARE(QApplication::focusWidget(), quiz->txtQuestion);
    // The window shows itself active before the user reaches the menu.
    QCoreApplication::processEvents();
    quiz->EditPaste()->trigger();
    QVERIFY(quiz->cmdNext->isHidden() && quiz->cmdSave2->isEnabled());
    return;
  }
  if (typing == Typing::New) platform::push(quiz->cmdNew);
  QTest::keyClick(quiz->txtQuestion, Qt::Key_End);
  QTest::keyClicks(quiz->txtQuestion, typing == Typing::Edit ? " typed" : "Typed new?");
  if (typing == Typing::New) QTest::keyClicks(quiz->txtAnswer, "C");
}

// What the quiz window holds of the typing: the question, its numbers in the
// chapter and the bank, its position in the set and the editing state.
QStringList heldTyping(frmMain* quiz) {
  return {quiz->txtQuestion->text(), quiz->txtAnswer->text(), quiz->txtQNUM->text(), quiz->txtCall->text(),
          quiz->txtSet->text(),      QString::number(quiz->rs.position()), quiz->lblState->text(),
          quiz->txtK->text()};
}

QStringList expectedHeld(Typing typing) {
  // Trauma's five questions come first in a bank of nine.
  if (typing == Typing::New) return {"Typed new?", "C", "6", "10", "3", "2", "New", "Trauma"};
  return {typing == Typing::Edit ? "Shared question typed" : "Shared question pasted",
          "A", "3", "3", "3", "2", "Unlocked", "Trauma"};
}

// Stores the typing as the user does (Update or Save) and checks the
// chapter: every question once, numbered 1 to n in the chapter and on in the
// bank, the typing in its own row.
void storeAndCheck(Centre& c, frmMain* quiz, Typing typing) {
  platform::push(typing == Typing::New ? quiz->cmdSave : quiz->cmdSave2);
  QStringList questions = {"Splint first?", "Signs of shock?", "Shared question", "Bleeding control?", "Odd letter?"};
  QStringList numbers = {"1", "2", "3", "4", "5"};
  QStringList calls = numbers;
  if (typing != Typing::New) {
    questions[2] = expectedHeld(typing)[0];
  } else {
    questions << "Typed new?";
    numbers << "6";
    calls << "10";
  }
  const auto stored = [&](const QString& column) {
    return c.env.bankColumn("SELECT * FROM Questions WHERE Chapter = 'Trauma'", column);
  };
  QCOMPARE(stored("Question"), questions);
  QCOMPARE(stored("QNUM"), numbers);
  QCOMPARE(stored("Call"), calls);
  QCOMPARE(c.db()->count("SELECT COUNT(*) FROM Questions"), qint64(typing == Typing::New ? 10 : 9));
  QCOMPARE(quiz->txtQuestion->text(), typing == Typing::New ? questions.last() : questions[2]);
}
}  // namespace

Q_DECLARE_METATYPE(Typing)

class TypingKeptTests : public QObject {
  Q_OBJECT
 private slots:
  // Each printout with an edit pending, a new question pending or a pasted
  // text not stored: the
  // pages are those of the stored set, as printed before the typing; the
  // quiz window shows the same picture before and after, with the typing;
  // Update or Save then stores it.
  void printoutsLeaveTheTypingAsItIs_data() {
    QTest::addColumn<int>("printout");
    QTest::addColumn<Typing>("typing");
    for (Typing typing : {Typing::Edit, Typing::New, Typing::Paste})
      for (int i = 0; i < kPrintouts.size(); ++i)
        QTest::addRow("%s, %s", qPrintable(kPrintouts[i].first), named(typing)) << i << typing;
  }
  void printoutsLeaveTheTypingAsItIs() {
    QFETCH(int, printout);
    QFETCH(Typing, typing);
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    frmRead::instance()->show();
    // The texts of the pages, once the printout has finished them.
    const auto press = [&] {
      c.env.printing->expectPrint();
      kPrintouts[printout].second(w);
      return c.env.printing->last().finished ? c.env.printing->last().strings() : QStringList{"unfinished"};
    };
    const QStringList storedPages = press();
    QVERIFY(!storedPages.isEmpty());

    typeInto(quiz, typing);
    QCOMPARE(heldTyping(quiz), expectedHeld(typing));
    const QImage before = testsupport::shownOnScreen(quiz);
    QCOMPARE(press(), storedPages);
    QCOMPARE(heldTyping(quiz), expectedHeld(typing));
    QCOMPARE(testsupport::shownOnScreen(quiz), before);

    storeAndCheck(c, quiz, typing);
  }

  // What is typed and updated while a printout draws its pages goes to the
  // question the quiz window shows, not to the row the printout has got to.
  void anUpdateWhilePrintingGoesToTheShownQuestion_data() {
    QTest::addColumn<int>("printout");
    for (int i = 0; i < kPrintouts.size(); ++i) QTest::addRow("%s", qPrintable(kPrintouts[i].first)) << i;
  }
  void anUpdateWhilePrintingGoesToTheShownQuestion() {
    QFETCH(int, printout);
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    frmRead::instance()->show();
    quiz->_QuestionsUnlockQuestions_Action();
    platform::push(quiz->cmdNext);
    QCOMPARE(quiz->txtQuestion->text(), QString("Signs of shock?"));
    // Typed and updated once the printout has gone past the shown question.
    int turns = 0;
    bool updated = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
      if (updated || ++turns < 3) return;
      updated = true;
      QTest::keyClick(quiz->txtQuestion, Qt::Key_End);
      QTest::keyClicks(quiz->txtQuestion, " now");
      platform::push(quiz->cmdSave2);
    });
    during.start(0);
    c.env.printing->expectPrint();
    kPrintouts[printout].second(w);
    during.stop();
    QVERIFY(updated);
    QCOMPARE(c.env.bankColumn("SELECT * FROM Questions WHERE Chapter = 'Trauma'", "Question"),
             QStringList({"Splint first?", "Signs of shock? now", "Shared question", "Bleeding control?", "Odd letter?"}));
  }

  // Nothing typed: the printout ends with the quiz window on the set's first
  // question, as always; also after an edit that Update has stored.
  void withNothingPendingThePrintoutShowsTheFirstQuestion() {
    Centre c;
    frmBuild* w = c.open();
    frmMain* quiz = frmMain::existing();
    typeInto(quiz, Typing::Edit);
    platform::push(quiz->cmdSave2);
    QCOMPARE(quiz->txtSet->text(), QString("3"));
    c.print([&] { platform::push(w->PushButton1); });
    QCOMPARE(quiz->txtQuestion->text(), QString("Splint first?"));
    QCOMPARE(quiz->txtSet->text(), QString("1"));
    QCOMPARE(quiz->rs.position(), 0);
  }

  // The table of contents' two reports while the quiz window holds typing:
  // they print the incorrectly answered questions of their chapter, and the
  // quiz window keeps its set, its chapter and the typing.
  void reportsLeaveTheTypingAsItIs_data() {
    QTest::addColumn<bool>("lastSession");
    QTest::addColumn<Typing>("typing");
    for (Typing typing : {Typing::Edit, Typing::New, Typing::Paste}) {
      QTest::addRow("incorrect questions, %s", named(typing)) << false << typing;
      QTest::addRow("last session, %s", named(typing)) << true << typing;
    }
  }
  void reportsLeaveTheTypingAsItIs() {
    QFETCH(bool, lastSession);
    QFETCH(Typing, typing);
    Centre c;
    QVERIFY(c.db()->execute("UPDATE Questions SET X = 'X' WHERE Question IN ('Splint first?', 'Suction when?')"));
    c.setSetting("Chapter", "Airway");
    frmMain* quiz = c.quiz("Trauma");
    frmContents* toc = frmContents::instance();
    toc->GetScore();
    toc->chkQuestions->setValue(true);
    toc->show();
    typeInto(quiz, typing);
    // The statistics' report is of the chapter chosen there; the last
    // session's of the last test's chapter.
    toc->txtK->setText("Airway");
    toc->txtChapter->setText("Airway");
    c.env.printing->expectPrint();
    platform::push(lastSession ? toc->cmdPrint : toc->cmdReport2);
    const QStringList pages = c.env.printing->last().strings();
    QVERIFY(pages.contains("1) Suction when?"));
    QVERIFY(!pages.join('\n').contains("Splint") && !pages.join('\n').contains(expectedHeld(typing)[0]));
    QCOMPARE(heldTyping(quiz), expectedHeld(typing));
    storeAndCheck(c, quiz, typing);
  }
};

QUORVANE_TEST(TypingKeptTests)
#include "typing_kept_tests.moc"
