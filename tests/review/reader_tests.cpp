// The reader window: its opening walk, the three readings and their speech,
// Read, Stop and Exit.
#include <QMenu>
#include <QTest>

#include "TestPaths.h"
#include "ReaderFixture.h"
#include "support/BankFaults.h"
#include "support/Mouse.h"
#include "support/RealSpelling.h"
#include "support/TabLeaves.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace reviewtest;
using review::BlockKind;

namespace {
using Said = QList<QPair<QString, bool>>;
Said said(const testsupport::FakeSpeech& s) {
  Said out;
  for (const auto& x : s.said) out.append({x.text, x.interrupt});
  return out;
}
// A stop, then each block of the text queued in order.
Said stopThenBlocks(const Reader& r, BlockKind kind, int from, int to) {
  Said out{{" ", true}};
  const app::BankContent bank = readerBank();
  for (int i = from, n = 1; i <= to; ++i, ++n) out.append({Reader::block(kind, n, bank.questions[i - 1]), false});
  return out;
}
bool numberedShown(frmRead* r) { return !r->cmdNo->isHidden() && r->cmdYes->isHidden(); }
}  // namespace

Q_DECLARE_METATYPE(BlockKind)

class ReaderTest : public QObject {
  Q_OBJECT
 private slots:
  // The opening walks silently from the question shown to the end of the set
  // and leaves the quiz window on its first question.
  void openingWalksFromTheShownQuestion() {
    Reader r;
    r.showQuestion(5);
    frmRead* w = r.open();
    QCOMPARE(w->windowTitle(), "Review of Chapter  - " + quoted("Cardiac"));
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Numbered, 5, 20));
    QVERIFY(w->reviewText().startsWith("1) Question 5? " + QString(CR) + CR));
    QVERIFY(w->reviewText().contains("16) Question 20? "));
    QVERIFY(r.env.speech->said.isEmpty());
    QVERIFY(numberedShown(w));
    QCOMPARE(w->txtGuide->text(), "");
    QCOMPARE(w->focusWidget(), w->txtV);
    QVERIFY(w->txtRead->isReadOnly());
    // The quiz window: first question shown, its counter at the last block,
    // its position number back on the first question with it.
    QCOMPARE(r.quiz->rs.position(), 0);
    QCOMPARE(r.quiz->txtQuestion->text(), "Question 1?");
    QCOMPARE(r.quiz->txtN->text(), "16");
    QCOMPARE(r.quiz->txtSet->text(), "1");

    // Showing it again rebuilds nothing; after closing, the next opening
    // starts on the first row and covers the whole set.
    r.showQuestion(1);
    platform::push(r.quiz->cmdNext);
    QCOMPARE(r.open(), w);
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Numbered, 5, 20));
    w->closeWindow();
    Reader::settleDeletes();
    r.quiz->rs.moveFirst();
    r.quiz->UpdateDisplay();
    QCOMPARE(r.open()->reviewText(), r.blocks(BlockKind::Numbered, 1, 20));
  }

  // A set that already stands past its end gives no block; it is still
  // moved back to its first row.
  void setPastItsEndGivesNoText() {
    Reader r;
    r.quiz->txtN->setText("earlier");
    r.quiz->rs.moveLast();
    r.quiz->rs.moveNext();
    frmRead* w = r.open();
    QCOMPARE(w->reviewText(), "");
    QCOMPARE(r.quiz->txtN->text(), "earlier");
    QCOMPARE(r.quiz->rs.position(), 0);
    QCOMPARE(r.quiz->txtQuestion->text(), "Question 1?");
  }

  void readings_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<BlockKind>("kind");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QString>("guide");
    QTest::newRow("Don't Number") << "cmdNo" << BlockKind::Unnumbered << false << "";
    QTest::newRow("Number") << "cmdYes" << BlockKind::Numbered << true << "";
    QTest::newRow("Show Me All Answers") << "PushButton1" << BlockKind::ShowAll << false << "Show All";
  }
  // Each reading stops the speech, rebuilds the text in its form from where
  // the set stands and queues it block by block.
  void readings() {
    QFETCH(QString, button);
    QFETCH(BlockKind, kind);
    QFETCH(bool, numbered);
    QFETCH(QString, guide);
    Reader r;
    r.showQuestion(4);
    frmRead* w = r.open();
    w->txtGuide->setText("stale");
    platform::push(w->control<platform::PushButton>(button));
    QCOMPARE(w->reviewText(), r.blocks(kind, 1, 20));
    QCOMPARE(said(*r.env.speech), stopThenBlocks(r, kind, 1, 20));
    QCOMPARE(numberedShown(w), numbered);
    QCOMPARE(w->cmdNo->isHidden(), !w->cmdYes->isHidden());
    QCOMPARE(w->txtGuide->text(), guide);
    QCOMPARE(r.quiz->txtN->text(), "20");
    QCOMPARE(r.quiz->txtQuestion->text(), "Question 1?");

    // A reading started from a later question covers the rest of the set.
    r.env.speech->said.clear();
    r.showQuestion(15);
    platform::push(w->control<platform::PushButton>(button));
    QCOMPARE(said(*r.env.speech), stopThenBlocks(r, kind, 15, 20));
    QCOMPARE(r.quiz->txtN->text(), "6");
  }

  // Read repeats the current numbering; after the show-all reading it reads
  // unnumbered and forgets "Show All". Escape presses Read.
  void readRepeatsTheNumbering() {
    Reader r;
    frmRead* w = r.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    QTest::keyClick(w->txtV, Qt::Key_Escape);
    // The shortcut clicks a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(!r.env.speech->said.isEmpty(), testsupport::kWaitBound);
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Numbered, 1, 20));
    QCOMPARE(said(*r.env.speech), (Said{{" ", true}} + stopThenBlocks(r, BlockKind::Numbered, 1, 20)));

    platform::push(w->cmdNo);
    r.env.speech->said.clear();
    platform::push(w->cmdRead);
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Unnumbered, 1, 20));
    QVERIFY(!numberedShown(w));

    platform::push(w->PushButton1);
    QCOMPARE(w->txtGuide->text(), "Show All");
    r.env.speech->said.clear();
    platform::push(w->cmdRead);
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Unnumbered, 1, 20));
    QCOMPARE(w->txtGuide->text(), "");
    QCOMPARE(said(*r.env.speech), (Said{{" ", true}} + stopThenBlocks(r, BlockKind::Unnumbered, 1, 20)));
  }

  // Stop only stops the speech; Exit stops it, brings the quiz window
  // forward and closes the reader.
  void stopAndExit() {
    Reader r;
    frmRead* w = r.open();
    platform::push(w->PushButton1);
    const QString text = w->reviewText();
    r.env.speech->said.clear();
    platform::push(w->cmdStop);
    QCOMPARE(said(*r.env.speech), (Said{{" ", true}}));
    QCOMPARE(w->reviewText(), text);
    QCOMPARE(w->txtGuide->text(), "Show All");
    QVERIFY(!numberedShown(w));

    r.quiz->hide();
    r.env.speech->said.clear();
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QCOMPARE(said(*r.env.speech), (Said{{" ", true}}));
    QVERIFY(!frmRead::existing());
    QVERIFY(r.quiz->isVisible());
  }

  // The review text marks the misspelled words on screen and can be
  // selected and copied like any read-only text, while the keys stay with
  // txtV until the user clicks into the text; no key changes it, and a new
  // reading starts with nothing selected.
  void reviewTextIsMarkedSelectableAndCopied() {
    app::BankContent bank = readerBank();
    bank.questions[0].question = "Which vessle carries blood?";
    Reader r("Cardiac", bank);
    testsupport::installRealSpelling(r.env);
    frmRead* w = r.open();
    platform::LongTextArea* text = w->txtRead;
    QCOMPARE(w->focusWidget(), w->txtV);
    const QString opened = w->reviewText();
    const qsizetype word = opened.indexOf("vessle"), second = opened.indexOf("2) ");
    const QRect line = text->cursorRect(word);
    const QImage shot = text->grab().toImage();
    QVERIFY(testsupport::redPixels(shot, QRect(text->cursorRect(word).x() - 1, line.top(),
                                              text->cursorRect(word + 6).x() - line.x() + 3, line.height() + 2)) > 0);
    QCOMPARE(testsupport::redPixels(shot, QRect(0, line.top(), text->cursorRect(word).x() - 2, line.height() + 2)), 0);
    QCOMPARE(testsupport::redPixels(shot, QRect(0, text->cursorRect(second).top(), text->width(), 200)), 0);

    // The first block dragged over and copied, with the desktop's line breaks.
    testsupport::dragMouse(text, testsupport::pointOf(*text, 0), testsupport::pointOf(*text, second));
    QCOMPARE(w->focusWidget(), text);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(r.env.clipboard->content, opened.left(second).replace(CR, '\n'));
    // The keys stretch it once the text has the keyboard.
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text->selectedText(), opened.left(second + 3) + "Question 2? ");
    QTest::keyClicks(text, "typed");
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(w->reviewText(), opened);
    std::unique_ptr<QMenu> menu = text->contextMenu();
    menu->actions().first()->trigger();
    QCOMPARE(r.env.clipboard->content, text->selectedText().replace(CR, '\n'));

    platform::push(w->cmdYes);
    QCOMPARE(text->selectedText(), "");
  }

  // Tab and Shift+Tab leave the review text once it has the keyboard.
  void tabLeavesTheReviewText() {
    Reader r;
    testsupport::verifyTabLeaves(r.open()->txtRead);
  }

  // A quiz window closed behind the reader is opened anew by its next use.
  void readingReopensAClosedQuizWindow() {
    Reader r("Single");
    frmRead* w = r.open();
    r.quiz->closeWindow();
    Reader::settleDeletes();
    QVERIFY(!frmMain::existing());
    platform::push(w->cmdYes);
    QVERIFY(frmMain::existing());
    QCOMPARE(w->reviewText(), "1) The only question? " + QString(CR) + CR + "The only question? - choice B " + CR + CR);
  }

  // The title names the chapter of the set under review, also after the
  // quiz window chose another chapter itself.
  void titleNamesTheChapterUnderReview() {
    Reader r;
    r.quiz->cmb1->setListIndex(r.quiz->cmb1->findText("Single"));
    QCOMPARE(r.quiz->txtK->text(), "Single");
    frmRead* w = r.open();
    QCOMPARE(w->windowTitle(), "Review of Chapter  - " + quoted("Single"));
    QCOMPARE(w->reviewText(), "1) The only question? " + QString(CR) + CR + "The only question? - choice B " + CR + CR);
    w->setWindowTitle("");
    platform::push(w->cmdYes);
    QCOMPARE(w->windowTitle(), "Review of Chapter  - " + quoted("Single"));
  }

  void unreadableSet_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("locked by another program") << "locked";
    QTest::newRow("damaged table") << "corrupt";
    QTest::newRow("missing table") << "missing";
  }
  // A set that could not be read is said once and is not shown as an empty
  // review: a reading keeps the text it had, and the reader does not open.
  void unreadableSet() {
    QFETCH(QString, fault);
    Reader r;
    frmRead* w = r.open();
    const QString text = w->reviewText();
    std::unique_ptr<testsupport::BankLocker> lock;
    if (fault == "locked") lock = std::make_unique<testsupport::BankLocker>(r.env.bankPath());
    if (fault == "corrupt") QVERIFY(testsupport::corruptTable(r.env.bankPath(), "Questions"));
    if (fault == "missing") QVERIFY(testsupport::dropTable(r.env.bankPath(), "Questions"));
    app::renewBusyWait();
    // The set as a connection that opens now reads it.
    r.quiz->rs = app::Connection::open(r.env.bankPath())
                     ->select("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"Cardiac"});
    QVERIFY(!r.quiz->rs.isValid());
    r.env.dialogs->declineUnscripted = true;

    platform::push(w->cmdYes);
    QCOMPARE(r.env.dialogs->messages().size(), 1);
    QVERIFY(r.env.dialogs->messages().first().contains("could not be read"));
    QCOMPARE(w->reviewText(), text);
    QVERIFY(numberedShown(w));
    QVERIFY(r.env.speech->said.isEmpty());

    w->closeWindow();
    Reader::settleDeletes();
    r.open();
    QCOMPARE(r.env.dialogs->messages().size(), 2);
    QVERIFY(r.env.dialogs->messages().last().contains("could not be read"));
    QVERIFY(!frmRead::existing());
    r.env.dialogs->declineUnscripted = false;
  }

  // An edit or a new question typed in the quiz window and not stored: the
  // opening and a reading review the stored questions from the one the quiz
  // window stands on, which keeps its question, position and typing; Update
  // or Save then stores the typing into its own row, with its own numbers.
  void typingInTheQuizWindowStaysThroughTheReview_data() {
    QTest::addColumn<bool>("newQuestion");
    QTest::newRow("edit") << false;
    QTest::newRow("new question") << true;
  }
  void typingInTheQuizWindowStaysThroughTheReview() {
    QFETCH(bool, newQuestion);
    Reader r;
    frmMain* quiz = r.quiz;
    r.showQuestion(4);
    quiz->_QuestionsUnlockQuestions_Action();
    if (newQuestion) platform::push(quiz->cmdNew);
    QTest::keyClick(quiz->txtQuestion, Qt::Key_End);
    QTest::keyClicks(quiz->txtQuestion, newQuestion ? "Typed new?" : " typed");
    if (newQuestion) QTest::keyClicks(quiz->txtAnswer, "C");
    const auto held = [&] {
      return QStringList{quiz->txtQuestion->text(), quiz->txtQNUM->text(), quiz->txtCall->text(),
                         quiz->txtSet->text(), QString::number(quiz->rs.position()), quiz->lblState->text()};
    };
    const QStringList typed = newQuestion
                                  ? QStringList{"Typed new?", "21", "22", "4", "3", "New"}
                                  : QStringList{"Question 4? typed", "4", "4", "4", "3", "Unlocked"};
    QCOMPARE(held(), typed);

    platform::push(quiz->cmdReview1);
    frmRead* w = frmRead::existing();
    QVERIFY(w);
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Numbered, 4, 20));
    QCOMPARE(held(), typed);
    platform::push(w->cmdRead);
    QCOMPARE(w->reviewText(), r.blocks(BlockKind::Numbered, 4, 20));
    Said spoken = said(*r.env.speech);
    spoken.removeAll({" ", true});
    QCOMPARE(spoken.value(0).first, Reader::block(BlockKind::Numbered, 1, readerBank().questions[3]));
    QCOMPARE(held(), typed);

    platform::push(newQuestion ? quiz->cmdSave : quiz->cmdSave2);
    const auto stored = [&](const QString& column) {
      return r.env.bankColumn("SELECT * FROM Questions WHERE Chapter = 'Cardiac'", column);
    };
    QStringList expected;
    for (int i = 1; i <= 20; ++i) expected << QString("Question %1?").arg(i);
    if (newQuestion)
      expected << "Typed new?";
    else
      expected[3] = "Question 4? typed";
    QCOMPARE(stored("Question"), expected);
    QStringList ordinals;
    for (int i = 1; i <= expected.size(); ++i) ordinals << QString::number(i);
    QCOMPARE(stored("QNUM"), ordinals);
    QCOMPARE(stored("Call").last(), QString(newQuestion ? "22" : "20"));
    QCOMPARE(quiz->txtQuestion->text(), typed.first());
  }

  // Renders the reader with its numbered text to build/frmRead.png, and once
  // resized, so the layout can be looked at.
  void renderToPicture() {
    Reader r;
    frmRead* w = r.open();
    QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmRead.png")));
    w->resize(800, 500);
    QCoreApplication::processEvents();
    QVERIFY(w->cmdExit->geometry().right() < w->content()->width());
    QVERIFY(w->txtV->geometry().left() > w->content()->width());
    QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmRead_small.png")));
  }
};

QUORVANE_TEST(ReaderTest)
#include "reader_tests.moc"
