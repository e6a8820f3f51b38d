// Opening the quiz window on a chapter, on "All" and on an empty chapter;
// chapters with quotes in their names; the answer mode applied at opening.
#include <QtTest>

#include "SessionFixture.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace sessiontest;

namespace {
// A point of the window's background that no control covers.
QPoint freeSpot(frmMain* w) {
  const QSize size = w->content()->size();
  for (int y = size.height() - 2; y > 0; y -= 3)
    for (int x = 1; x < size.width(); x += 3)
      if (!w->content()->childAt(x, y)) return {x, y};
  return {-1, -1};
}

// Every column of the settings row in SQLite's quoted form, which keeps the
// exact text and its type.
QString settingsRow(Session& s) {
  auto db = s.db();
  QStringList quoted;
  for (const QString& column : db->select("select * from Settings1").columns())
    quoted << "quote(\"" + column + "\")";
  const app::RecordSet row = db->select("SELECT " + quoted.join(", ") + " FROM Settings1");
  QStringList out;
  for (int i = 0; i < row.columns().size(); ++i) out << row.fieldAt(i);
  return out.join('|');
}
}  // namespace

class QuizOpeningTests : public QObject {
  Q_OBJECT
 private slots:
  void opensOnAChapterIgnoringCase() {
    Session s;
    QVERIFY(s.db()->execute("UPDATE Mark SET XX = 'X' WHERE ID = '1'"));  // left by a lost session
    s.env.clock->date = "Friday, May 3, 2024";
    frmMain* w = s.open("trauma");
    QCOMPARE(w->txtCount->text(), QString("4"));
    QCOMPARE(w->txtSqlCall->text(), QString("9"));
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    QCOMPARE(w->txtChapter->text(), QString("Trauma"));
    QCOMPARE(w->txtSet->text(), QString("1"));
    QCOMPARE(w->lblX->text(), QString());
    QCOMPARE(s.db()->select("select * from Mark WHERE ID = '1'").field("XX"), QString());
    for (auto* counter : {w->txtCount1, w->txtCorrect, w->txtIncorrect, w->txtScore})
      QCOMPARE(counter->text(), QString("0"));
    QCOMPARE(w->txtTimer2->text(), QString("00:00"));
    QCOMPARE(w->lblDate->text(), QString("Friday, May 3, 2024"));
    QCOMPARE(w->ProgressBar1->maximum(), 4);
    QStringList rows;
    for (int i = 0; i < w->cmb1->listCount(); ++i) rows << w->cmb1->list(i);
    QCOMPARE(rows, (QStringList{"List Of Chapters", "Trauma", "Pat's Notes", "x' OR 'a'='a",
                                "Empty", "Airway"}));
    QCOMPARE(w->cmb1->listIndex(), 0);
    QVERIFY(w->RenumberQuestions()->isVisible() && !w->RenumberDatabase()->isVisible());
    QVERIFY(w->OptionsReviewMode()->isVisible());
    // The first question has a picture, a video and a teach text.
    QVERIFY(!w->cmdPicture->isHidden() && !w->cmdVideo->isHidden() && !w->cmdTeach2->isHidden());
    QCOMPARE(w->lblState->text(), QString("Locked"));
    QVERIFY(w->canFont->isHidden());
    // The keyboard starts on the first choice, not in a read-only counter.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->optA));
  }

  void opensOnTheWholeBank() {
    Session s;
    frmMain* w = s.open("ALL");
    QCOMPARE(w->txtCount->text(), QString("9"));
    QCOMPARE(questions(w).last(), QString("Suction when?"));
    QVERIFY(w->RenumberDatabase()->isVisible() && !w->RenumberQuestions()->isVisible());
    QVERIFY(!w->OptionsReviewMode()->isVisible() && !w->bar3()->isVisible());
    // A later question without attachments hides "P", "V" and "T".
    w->rs.moveTo(1);
    w->wq.moveTo(1);
    w->UpdateDisplay();
    QCOMPARE(w->txtQuestion->text(), QString("Signs of shock?"));
    QCOMPARE(w->txtImage->text(), QString());
  }

  void chapterNamesAreValuesNotStatements_data() {
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("apostrophe") << "Pat's Notes" << QStringList{"Pat one?", "Pat two?"};
    QTest::newRow("injection") << "x' OR 'a'='a" << QStringList{"Injected?"};
  }
  void chapterNamesAreValuesNotStatements() {
    QFETCH(QString, chapter);
    QFETCH(QStringList, expected);
    Session s;
    frmMain* w = s.open(chapter);
    QCOMPARE(questions(w), expected);
    w->txtInput->setText("10");
    w->CallRandomChapter();
    QCOMPARE(w->txtCount->text(), QString::number(expected.size()));
    w->_QuestionsRamdomizeQuestions_Action();
    QCOMPARE(w->rs.recordCount(), expected.size());
    w->_QuestionsOrderQuestions_Action();
    QCOMPARE(questions(w), expected);
  }

  void anEmptyChapterOffersToAddQuestions_data() {
    QTest::addColumn<bool>("add");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }
  void anEmptyChapterOffersToAddQuestions() {
    QFETCH(bool, add);
    Session s;
    frmMain* w = s.open("Empty");
    QCOMPARE(w->txtChapter->text(), QString("Empty"));
    QCOMPARE(w->txtCount->text(), QString("0"));
    QCOMPARE(w->txtQuestion->text(), QString());
    QVERIFY(w->lblState->text() != "Locked");
    QVERIFY(!w->txtQuestion->isReadOnly() && !w->txtAnswer->isHidden());
    QVERIFY(w->QuestionsLockQuestions()->isVisible() && !w->QuestionsUnlockQuestions()->isVisible());
    QCOMPARE(w->Timer8->mode(), platform::TimerMode::Single);
    s.env.dialogs->expectYesNo(add,
                               "There are no questions in Chapter " + quoted("Empty") + ", would you like to add some?");
    QTRY_VERIFY_WITH_TIMEOUT(s.env.dialogs->allAnswersUsed(), testsupport::kWaitBound);
    Session::settle();
    QCOMPARE(frmMain::existing() != nullptr, add);
    if (!add) QVERIFY(frmContents::existing()->isVisible());
  }

  void theStoredAnswerModeIsApplied_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("answerButton");
    QTest::addColumn<bool>("scoreGroup");
    QTest::addColumn<bool>("cheat");
    QTest::addColumn<QString>("hiddenItem");
    QTest::newRow("answer button") << "Use Answer Button" << true << true << false << "mnuUserAnswerButton";
    QTest::newRow("bypass") << "Bypass Answer Button" << false << true << false << "mnuBipassAnswerButton";
    QTest::newRow("turbo") << "turbo-answer" << false << true << false << "OptionsTurboAnswer";
    QTest::newRow("don't tell") << "Don't Tell Me How I'm Doing" << false << false << true << "OptionsDontTell";
    QTest::newRow("unknown") << "Whatever" << false << true << true << "";
  }
  void theStoredAnswerModeIsApplied() {
    QFETCH(QString, mode);
    QFETCH(bool, answerButton);
    QFETCH(bool, scoreGroup);
    QFETCH(bool, cheat);
    QFETCH(QString, hiddenItem);
    Session s;
    s.setSetting("state", mode);
    frmMain* w = s.open("Trauma");
    QCOMPARE(w->txtOption->text(), mode);
    QCOMPARE(!w->cmdAnswer2->isHidden(), answerButton);
    QCOMPARE(!w->grp1->isHidden(), scoreGroup);
    QCOMPARE(!w->cmdCheat->isHidden(), cheat);
    if (!hiddenItem.isEmpty())
      for (const char* item : {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer",
                               "OptionsDontTell"})
        QCOMPARE(w->menuBarModel()->item(item)->isVisible(), hiddenItem != item);
    for (auto* choice : {w->txtA, w->txtB, w->txtC, w->txtD}) QVERIFY(!choice->isHidden());
  }

  // Settings that cannot be read are said once; the fonts the opening
  // applies are then not stored back over the stored ones.
  void unreadableSettingsAreSaidOnceAndNotStored() {
    Session s;
    frmContents::instance();
    QVERIFY(testsupport::corruptTable(s.env.bankPath(), "Settings1"));
    s.env.dialogs->declineUnscripted = true;
    frmMain* w = s.open("Trauma");
    QCOMPARE(s.env.dialogs->unexpected(),
             QStringList{"The settings could not be read from the database."});
    QCOMPARE(w->txtQuestion->text().isEmpty(), false);  // the questions still show
  }

  // Opening a chapter leaves the settings row byte for byte as it was,
  // whatever size is stored; the Size field shows the size as stored.
  // The text colour is the stored one, applied, and its swatch is hidden and
  // disabled. Ok, pressed without a change, then stores the three values the
  // panel shows: the size as stored, the colour in the program's own form.
  void openingLeavesTheSettingsRowAsItWas_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("default size \"0\"") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("no number") << "abc";
    QTest::newRow("a size") << "14";
  }
  void openingLeavesTheSettingsRowAsItWas() {
    QFETCH(QString, stored);
    Session s;
    s.setSetting("fontbold", stored);
    s.setSetting("backcolor", "&h0000FF");  // an older stored form of a colour
    const QString before = settingsRow(s);
    frmMain* w = s.open("Trauma");
    QCOMPARE(settingsRow(s), before);
    QCOMPARE(w->txtFontSize->text(), stored);
    QVERIFY(w->recTextColor->isHidden());
    QVERIFY(!w->recTextColor->isEnabled());
    QCOMPARE(w->recTextColor->fillColor(), QColor(0, 0, 255));
    QVERIFY(w->canFont->isHidden());
    w->_ChangeType_Action();
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    QVERIFY(w->canFont->isHidden());
    QStringList after = before.split('|');  // ID, fontmain, fontbold, fontItal, fontColor, backcolor, ...
    after[5] = "'#0000FF'";
    QCOMPARE(settingsRow(s), after.join('|'));
  }

  // Marks left by a lost session are cleared as the window opens; on a bank
  // another program is writing, that is said once, and a bank without marks
  // is not written at all, so nothing is said.
  void marksLeftOverOnABankBeingWritten_data() {
    QTest::addColumn<bool>("leftOver");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("marks left over")
        << true
        << QStringList{"The answered-question marks could not be cleared." + testsupport::kBusySentence};
    QTest::newRow("no marks") << false << QStringList();
  }
  void marksLeftOverOnABankBeingWritten() {
    QFETCH(bool, leftOver);
    QFETCH(QStringList, said);
    Session s;
    if (leftOver) QVERIFY(s.db()->execute("UPDATE Mark SET XX = 'X' WHERE ID = '1'"));
    frmContents::instance();
    testsupport::BankLocker other(s.env.bankPath(), testsupport::Held::Writing);
    QVERIFY(other.locked());
    s.env.dialogs->declineUnscripted = true;
    frmMain* w = s.open("Trauma");
    QCOMPARE(s.env.dialogs->unexpected(), said);
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
  }

  void maximizedWhenTheContentsSaySo_data() {
    QTest::addColumn<QString>("detect");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("Max") << "Max" << true;
    QTest::newRow("small letters") << "max" << true;
    QTest::newRow("Normal") << "Normal" << false;
    QTest::newRow("empty") << "" << false;
  }
  void maximizedWhenTheContentsSaySo() {
    QFETCH(QString, detect);
    QFETCH(bool, maximized);
    Session s;
    frmMain* w = s.open("Trauma", QString(), QString(), detect);
    QCOMPARE(w->isMaximized(), maximized);
  }

  // A right click (or Ctrl with the left button) on the background moves on
  // while the questions are locked; any other click does nothing.
  void contextualClickMovesOn_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("position");
    QTest::newRow("right, locked") << "Locked" << int(Qt::RightButton) << 0 << "2";
    QTest::newRow("ctrl+left, locked") << "Locked" << int(Qt::LeftButton) << int(Qt::ControlModifier) << "2";
    QTest::newRow("plain, locked") << "Locked" << int(Qt::LeftButton) << 0 << "1";
    QTest::newRow("right, unlocked") << "Unlocked" << int(Qt::RightButton) << 0 << "1";
    QTest::newRow("right, new") << "New" << int(Qt::RightButton) << 0 << "1";
  }
  void contextualClickMovesOn() {
    QFETCH(QString, state);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, position);
    Session s;
    frmMain* w = s.open("Trauma");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    w->lblState->setText(state);
    const QPoint spot = freeSpot(w);
    QVERIFY(spot.x() >= 0);
    QTest::mouseClick(w->content(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), spot);
    QCOMPARE(w->txtSet->text(), position);
    QCOMPARE(w->txtQuestion->text(), QString(position == "2" ? "Signs of shock?" : "Splint first?"));
  }

  void showOnlyCorrectAnswerAtOpening() {
    Session s;
    s.setSetting("state", "Show Only Correct Answer");
    frmMain* w = s.open("Trauma");  // first answer "b"
    QVERIFY(w->txtA->isHidden() && !w->txtB->isHidden() && w->txtC->isHidden() && w->txtD->isHidden());
  }
};

QUORVANE_TEST(QuizOpeningTests)
#include "opening_tests.moc"
