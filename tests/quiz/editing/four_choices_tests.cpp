// A new question is typed with its four choices in every answer mode, and
// the typing in an empty chapter unlocked again is a new question.
#include <QtTest>

#include "EditFixture.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
const QString kOnlyCorrect = "Show Only Correct Answer";

QList<platform::SpellTextArea*> choices(frmMain* w) { return {w->txtA, w->txtB, w->txtC, w->txtD}; }

// The choices a user sees, by their text.
QStringList visibleChoices(frmMain* w) {
  QStringList out;
  for (platform::SpellTextArea* c : choices(w))
    if (c->isVisible()) out << c->text();
  return out;
}

// All four choice areas shown and open to typing.
void verifyFourOffered(frmMain* w) {
  for (platform::SpellTextArea* c : choices(w)) QVERIFY(c->isVisible() && !c->isReadOnly());
}

void type(QWidget* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClicks(field, text);
}

// The question "Fresh?" typed as a user types it: the question, each choice
// ("fresh a" to "fresh d") and the letter C.
void typeFreshQuestion(frmMain* w) {
  type(w->txtQuestion, "Fresh?");
  const char* letters[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) type(choices(w)[i], QString("fresh ") + letters[i]);
  type(w->txtAnswer, "c");
}

void verifyFreshStored(Edit& e, const QString& chapter, const QString& number) {
  QCOMPARE(e.stored("Fresh?", "Chapter"), chapter);
  QCOMPARE(e.stored("Fresh?", "QNUM"), number);
  QCOMPARE(QStringList({e.stored("Fresh?", "A"), e.stored("Fresh?", "B"), e.stored("Fresh?", "C"),
                        e.stored("Fresh?", "D"), e.stored("Fresh?", "Answer")}),
           QStringList({"fresh a", "fresh b", "fresh c", "fresh d", "c"}));
}
}  // namespace

class FourChoicesTests : public QObject {
  Q_OBJECT
 private slots:
  // In "Show Only Correct Answer" New offers the four choices, also when the
  // mode is chosen again once the letter is typed; once the question is saved, or New is
  // left, the question then shown shows its own correct choice alone.
  void newOffersFourChoices_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("left by Lock") << false;
  }
  void newOffersFourChoices() {
    QFETCH(bool, save);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    pick("OptionShowCorrect");
    QCOMPARE(visibleChoices(w), QStringList{"T1? - choice A"});
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    verifyFourOffered(w);
    if (!save) {
      pick("QuestionsLockQuestions");
      QCOMPARE(w->txtQuestion->text(), QString("T1?"));
      QCOMPARE(visibleChoices(w), QStringList{"T1? - choice A"});
      return;
    }
    typeFreshQuestion(w);
    verifyFourOffered(w);
    pick("OptionShowCorrect");  // with the letter C typed
    verifyFourOffered(w);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    verifyFreshStored(e, "Trauma", "6");
    QCOMPARE(w->txtQuestion->text(), QString("Fresh?"));
    QCOMPARE(visibleChoices(w), QStringList{"fresh c"});
  }

  // An empty chapter shown in an unlocked window takes typing as the new
  // question it takes when it opens: held by Exit, offered to Save, stored
  // by it, with the four choices offered in "Show Only Correct Answer".
  // The window reaches it unlocked by locking and unlocking it again, or
  // from another chapter by the chapter popup or the table of contents'
  // Load Chapter.
  void emptyChapterUnlockedTakesANewQuestion_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"Lock then Unlock", "chapter popup", "Load Chapter"}) QTest::newRow(how) << how;
  }
  void emptyChapterUnlockedTakesANewQuestion() {
    QFETCH(QString, how);
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Settings1 SET state = ?", {kOnlyCorrect}));
    frmMain* w = nullptr;
    if (how == "Lock then Unlock") {
      e.env.dialogs->expectYesNo(true, "There are no questions in Chapter " + quoted("Empty") + ", would you like to add some?");
      w = e.open("Empty");
      QTRY_VERIFY_WITH_TIMEOUT(e.env.dialogs->allAnswersUsed(), testsupport::kWaitBound);
      pick("QuestionsLockQuestions");
      QCOMPARE(w->lblState->text(), QString("Locked"));
      pick("QuestionsUnlockQuestions");
    } else {
      w = e.openUnlocked("Trauma");
      QCOMPARE(w->lblState->text(), QString("Unlocked"));
      if (how == "chapter popup") {
        for (int row = 0; row < w->cmb1->listCount(); ++row)
          if (w->cmb1->list(row) == "Empty") w->cmb1->setListIndex(row);
      } else {
        frmContents* toc = frmContents::instance();
        toc->txtK->setText("Empty");
        toc->txtChapter->setText("Empty");
        QTest::mouseClick(toc->cmdLoadChapter, Qt::LeftButton);
        QCOMPARE(frmMain::existing(), w);
      }
      QCOMPARE(w->txtK->text(), QString("Empty"));
    }
    QCOMPARE(w->lblState->text(), QString("New"));
    QCOMPARE(w->txtChapter->text(), QString("Empty"));
    QVERIFY(w->QuestionsLockQuestions()->isVisible());  // the way out of the new question
    verifyFourOffered(w);
    typeFreshQuestion(w);
    QVERIFY(w->cmdSave->isVisible() && w->cmdSave->isEnabled());
    e.env.dialogs->expectMessage(kSaveFirst);
    pick("FileExit");
    Edit::settle();
    QCOMPARE(frmMain::existing(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtQuestion->text(), QString("Fresh?"));
    QCOMPARE(e.count(), 9);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    verifyFreshStored(e, "Empty", "1");
    QCOMPARE(visibleChoices(w), QStringList{"fresh c"});
  }
};

QUORVANE_TEST(FourChoicesTests)
#include "four_choices_tests.moc"
