// Saved sessions: saving the loaded set under a new number, the sessions
// panel, loading (by button and by double-click), deleting one or all, the
// numbering after deletes, and answering on a loaded session.
#include <functional>
#include <optional>

#include "TestPaths.h"
#include "MemoryFixture.h"
#include "support/BankFaults.h"
#include "support/Screen.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace memorytest;

namespace {

// The window on Trauma's third question with 3 right, 1 wrong, score 75.
frmMain* openAtThird(Memory& m, const QString& key = "Trauma") {
  frmMain* w = m.open(key);
  platform::push(w->cmdNext);
  platform::push(w->cmdNext);
  w->txtCorrect->setText(" 3 ");
  w->txtIncorrect->setText("1");
  w->txtScore->setText("75");
  return w;
}

QStringList listed(frmMain* w) {
  QStringList out;
  for (int i = 0; i < w->List2->listCount(); ++i) out << w->List2->list(i);
  return out;
}

// Waits until the saved-session list is laid out, its first row where a
// click finds it.
void listLaidOut(frmMain* w) {
  QTRY_VERIFY_WITH_TIMEOUT(w->List2->topLevelItem(0) && w->List2->isVisible() &&
                               !w->List2->visualItemRect(w->List2->topLevelItem(0)).isEmpty(),
                           testsupport::kWaitBound);
}

// Saves Trauma at its third question ("Shared question", A is right), loads
// the session, picks B (wrong) and presses the authoring group's Answer,
// all by clicks; `afterSave` runs right after the save, `before` just before
// that press.
frmMain* checkOnSavedCopy(Memory& m, const std::function<void()>& before = {},
                          const std::function<void(frmMain*)>& afterSave = {}) {
  frmMain* w = openAtThird(m);
  m.env.dialogs->expectMessage("Cloning Operation Completed");
  QTest::mouseClick(w->cmdClone, Qt::LeftButton);
  if (afterSave) afterSave(w);
  platform::push(w->cmdFirst);
  QTest::mouseClick(w->cmdRecall, Qt::LeftButton);
  listLaidOut(w);
  const QRect item = w->List2->visualItemRect(w->List2->topLevelItem(0));
  QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {}, item.center());
  m.env.dialogs->expectYesNo(true, "Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
  QTest::mouseClick(w->cmdLoad, Qt::LeftButton);
  [&] {
    QCOMPARE(w->rs.table(), QString("Clone"));
    QCOMPARE(w->txtQuestion->text(), QString("Shared question"));
  }();
  QTest::mouseClick(w->optB, Qt::LeftButton);
  QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
  if (before) before();
  QTest::mouseClick(w->cmdAnswer, Qt::LeftButton);
  [&] { QVERIFY(m.env.dialogs->allAnswersUsed()); }();
  return w;
}

const QStringList kFlags = {"X", "Elephant", "E", "Snoop", "Remember"};

// The flags of Trauma's "Shared question" in the bank, joined by blanks.
QString bankFlags(Memory& m) {
  app::RecordSet r = m.db()->select(
      "SELECT * FROM Questions WHERE Chapter = 'Trauma' AND Question = 'Shared question'");
  QStringList out;
  for (const QString& f : kFlags) out << r.field(f);
  return out.join(' ');
}

// The flags and XX of its copy in session 1, joined by blanks.
QString copyFlags(Memory& m) {
  QStringList out;
  for (const QString& f : kFlags + QStringList{"XX"}) out << cloneColumn(m, "1", f).value(2);
  return out.join(' ');
}

}  // namespace

class SessionTests : public QObject {
  Q_OBJECT
 private slots:
  // Every row of the set is stored, without the blanks at the ends of its
  // texts (other white space stays), with the session's counts, the
  // opening date and time, its number and the bank number of the question
  // shown; that question stays shown.
  void saveStoresTheSet() {
    Memory m;
    m.flag("Splint first?", "Memo", "  padded\u00A0notes\r\u00A0  ");
    m.flag("Splint first?", "FF", "2");
    frmMain* w = openAtThird(m);
    save(m, w);
    QCOMPARE(cloneColumn(m, "1", "Question"),
             QStringList({"Splint first?", "Signs of shock?", "Shared question", "Bleeding control?"}));
    QCOMPARE(cloneColumn(m, "1", "Memo").first(), QString("padded\u00A0notes\r\u00A0"));
    QCOMPARE(cloneColumn(m, "1", "Answer").first(), QString("b"));
    QCOMPARE(cloneColumn(m, "1", "Teach").first(), QString("Splint above and below."));
    QCOMPARE(cloneColumn(m, "1", "Picture").first(), QString("splint.png"));
    QCOMPARE(cloneColumn(m, "1", "FF").first(), QString());
    const std::pair<QString, QString> same[] = {
        {"Right", "3"},  {"Wrong", "1"}, {"Score", "75"}, {"MarkLast", "3"}, {"Date", m.env.clock->date},
        {"Time", m.env.clock->time}, {"Chapter", "Trauma"}};
    for (const auto& [column, value] : same)
      QCOMPARE(cloneColumn(m, "1", column), QStringList(4, value));
    QCOMPARE(w->lblB->text(), QString("3"));
    verifyInStep(w, 2);
  }

  void emptySetIsNotSaved() {
    Memory m;
    frmMain* w = m.open("Trauma");
    w->rs = w->QV2D->select("SELECT * FROM Questions WHERE Chapter = 'Empty'");
    m.env.dialogs->expectMessage("There are no questions in this session to save.");
    platform::push(w->cmdClone);
    QCOMPARE(m.db()->select("select * from Clone").recordCount(), 0);
  }

  // A save that fails on one row stores none of them and reports no success.
  void failedSaveStoresNothing() {
    Memory m;
    QVERIFY(m.db()->execute("CREATE TRIGGER refuse BEFORE INSERT ON Clone WHEN NEW.QNUM = '3' "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    frmMain* w = openAtThird(m);
    m.env.dialogs->expectMessage("Session " + quoted("1") + " could not be saved. Nothing was changed.");
    platform::push(w->cmdClone);
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(m.db()->select("select * from Clone").recordCount(), 0);
  }

  // A new number is one more than the largest stored: deleting the last
  // session gives its number again, deleting another does not; after
  // "Delete All" numbering starts at 1.
  void numbering() {
    Memory m;
    frmMain* w = openAtThird(m);
    for (int i = 0; i < 3; ++i) save(m, w);
    QVERIFY(m.db()->execute("UPDATE Clone SET Bookmark = '10' WHERE Bookmark = '2'"));
    save(m, w);
    QCOMPARE(cloneColumn(m, "11", "Right").size(), 4);

    platform::push(w->cmdRecall);
    QCOMPARE(listed(w), QStringList({"1", "10", "3", "11"}));
    for (const QString& id : {QString("11"), QString("1")}) {
      choose(w, id);
      QVERIFY(w->cmdDelete2->isEnabled());
      m.env.dialogs->expectYesNo(true, "Do you really want to delete Session ID " + quoted(id) + "? ");
      platform::push(w->cmdDelete2);
      QVERIFY(!w->cmdLoad->isEnabled());
      QVERIFY(!w->cmdDelete2->isEnabled());
      QCOMPARE(w->txtID->text(), QString());
      QVERIFY(cloneColumn(m, id, "Right").isEmpty());
    }
    QCOMPARE(listed(w), QStringList({"10", "3"}));
    platform::push(w->cmdCancel2);
    save(m, w);
    QCOMPARE(cloneColumn(m, "11", "Right").size(), 4);

    platform::push(w->cmdRecall);
    m.env.dialogs->expectYesNo(false, "Do you really want to delete all save Sessions? ");
    platform::push(w->cmdDeleteAll);
    QCOMPARE(listed(w).size(), 3);
    m.env.dialogs->expectYesNo(true, "Do you really want to delete all save Sessions? ");
    platform::push(w->cmdDeleteAll);
    QCOMPARE(listed(w), QStringList());
    QCOMPARE(m.db()->select("select * from Clone").recordCount(), 0);
    platform::push(w->cmdCancel2);
    save(m, w);
    QCOMPARE(cloneColumn(m, "1", "Right").size(), 4);
  }

  // The panel lists one row per session in the order saved; opening it
  // hides the question area and "R" and "CL"; Cancel and No keep the
  // choice; nothing chosen leaves Load and Delete disabled.
  void panel() {
    Memory m;
    frmMain* w = openAtThird(m);
    save(m, w);
    w->txtScore->setText("80");
    save(m, w);
    platform::push(w->cmdRecall);
    QVERIFY(w->CanRecall->isVisible());
    QVERIFY(w->GroupBox14->isHidden() && w->Canvas1->isHidden());
    QVERIFY(!w->cmdRecall->isEnabled() && !w->cmdClone->isEnabled());
    QCOMPARE(w->List2->headerItem()->text(4), QString("Score"));
    QCOMPARE(w->List2->listCount(), 2);
    QCOMPARE(QStringList({w->List2->cell(1, 0), w->List2->cell(1, 1), w->List2->cell(1, 2),
                          w->List2->cell(1, 3), w->List2->cell(1, 4)}),
             QStringList({"2", m.env.clock->time, m.env.clock->date, "Trauma", "80"}));
    QVERIFY(!w->cmdLoad->isEnabled());
    w->show();
    QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmMain_sessions.png")));
    choose(w, "2");
    QCOMPARE(w->txtID->text(), QString("2"));
    QCOMPARE(w->txtChapter2->text(), QString("Trauma"));
    QVERIFY(w->cmdLoad->isEnabled() && w->cmdDelete2->isEnabled());
    m.env.dialogs->expectYesNo(false, "Do you really want to delete Session ID " + quoted("2") + "? ");
    platform::push(w->cmdDelete2);
    m.env.dialogs->expectYesNo(false, "Are you sure you would like to resume Saved Session " + quoted("2") + "? ");
    platform::push(w->cmdLoad);
    QVERIFY(w->CanRecall->isVisible());
    QCOMPARE(w->rs.table(), QString("Questions"));
    platform::push(w->cmdCancel2);
    QVERIFY(w->CanRecall->isHidden() && w->Canvas1->isVisible() && w->GroupBox14->isVisible());
    QVERIFY(w->cmdRecall->isEnabled() && w->cmdClone->isEnabled());
    QCOMPARE(w->txtID->text(), QString("2"));
    QCOMPARE(m.db()->select("select * from Clone").recordCount(), 8);
    // Opening again starts with nothing chosen.
    platform::push(w->cmdRecall);
    QCOMPARE(w->txtID->text(), QString());
    QVERIFY(!w->cmdLoad->isEnabled() && !w->cmdDelete2->isEnabled());
  }

  // A double-click on a session loads it at the question shown when it was
  // saved, with its counts, in step; the key becomes that question's
  // chapter, also for a session saved from the whole bank.
  void loadByDoubleClick_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::newRow("chapter") << "Trauma" << 2;
    QTest::newRow("whole bank") << "All" << 2;
  }
  void loadByDoubleClick() {
    QFETCH(QString, key);
    QFETCH(int, row);
    Memory m;
    frmMain* w = openAtThird(m, key);
    save(m, w);
    platform::push(w->cmdFirst);
    for (QLineEdit* f : {w->txtCorrect, w->txtIncorrect, w->txtScore}) f->setText("0");
    platform::push(w->cmdRecall);
    w->show();
    listLaidOut(w);
    const QRect item = w->List2->visualItemRect(w->List2->topLevelItem(0));
    QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {}, item.center());
    m.env.dialogs->expectYesNo(true, "Are you sure you would like to resume Saved Session " + quoted("1") + "? ");
    QTest::mouseDClick(w->List2->viewport(), Qt::LeftButton, {}, item.center());
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(w->rs.table(), QString("Clone"));
    verifyInStep(w, row);
    QCOMPARE(w->rs.recordCount(), key == "All" ? 9 : 4);
    QCOMPARE(w->txtQuestion->text(), QString("Shared question"));
    QCOMPARE(QStringList({w->txtCorrect->text(), w->txtIncorrect->text(), w->txtScore->text()}),
             QStringList({"3", "1", "75"}));
    QCOMPARE(w->txtK->text(), QString("Trauma"));
    QVERIFY(w->CanRecall->isHidden() && w->Canvas1->isVisible());
    QVERIFY(w->cmdRecall->isEnabled() && w->cmdClone->isEnabled());
    // Moving on does not take the counts from the rows again.
    w->txtCorrect->setText("5");
    platform::push(w->cmdNext);
    QCOMPARE(w->txtCorrect->text(), QString("5"));
  }

  // Answers on a loaded session write its rows of Clone; the bank's
  // question keeps its flags. A save then adds a new session and leaves the
  // loaded one as it is.
  void answeringOnALoadedSession() {
    Memory m;
    frmMain* w = openAtThird(m);
    save(m, w);
    loadSession(m, w, "1");
    w->optB->setValue(true);  // "Shared question": A is right
    QCOMPARE(cloneColumn(m, "1", "X"), QStringList({"", "", "X", ""}));
    QCOMPARE(cloneColumn(m, "1", "Elephant"), QStringList({"", "", "X", ""}));
    QCOMPARE(cloneColumn(m, "1", "Snoop"), QStringList({"", "", "B", ""}));
    QCOMPARE(cloneColumn(m, "1", "Remember"), QStringList({"", "", "X", ""}));
    QCOMPARE(m.column("X"), QString("||||||||"));
    QCOMPARE(m.column("Snoop"), QString("||||||||"));
    save(m, w);
    QCOMPARE(cloneColumn(m, "2", "Question").size(), 4);
    QCOMPARE(cloneColumn(m, "1", "Snoop"), QStringList({"", "", "B", ""}));
  }

  // The authoring group's Answer on a loaded session: its Update takes the
  // chapter from the bank again, and the check's flags go to the bank's
  // question it comes back to, so that Next and Back show them and the table
  // of contents counts the wrong answer. The session's copy keeps what the
  // option click wrote into it, and the answered mark Update stored.
  void authoringCheckOnALoadedSession() {
    Memory m;
    frmMain* w = checkOnSavedCopy(m);
    QCOMPARE(w->txtSA->text(), QString("Incorrect"));
    QCOMPARE(w->txtIncorrect->text() + ' ' + w->txtCount1->text(), QString("3 2"));
    QCOMPARE(bankFlags(m), QString("X X X B X"));
    QCOMPARE(copyFlags(m), QString("X X X B X X"));

    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QTest::mouseClick(w->cmdPrevious, Qt::LeftButton);
    QCOMPARE(w->rs.table(), QString("Questions"));
    QCOMPARE(w->txtQuestion->text(), QString("Shared question"));
    QCOMPARE(w->txtChapter->text(), QString("Trauma"));
    QCOMPARE(QStringList({w->txtX->text(), w->txtElephant->text(), w->txtE->text(),
                          w->txtSnoop->text(), w->txtRemember->text()})
                 .join(' '),
             QString("X X X B X"));

    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    Memory::settle();
    frmContents* toc = frmContents::instance();
    QVERIFY(toc->isVisible());
    QCOMPARE(toc->txtChapter->text(), QString("Trauma"));
    QVERIFY2(toc->staCount->text().contains("1  Incorrectly Answered Questions."),
             qPrintable(toc->staCount->text()));
    QCOMPARE(toc->List2->listCount(), 2);
    QCOMPARE(toc->List2->list(0), QString("Shared question"));
  }

  // A session saved from all chapters holds questions of several chapters
  // and takes the chapter of the question shown when it was saved (Trauma).
  // The check on Airway's second question flags that question in the bank,
  // not Trauma's second, and the window shows it with its verdict; the table
  // of contents counts its wrong answer in Airway and none in Trauma.
  void authoringCheckOnASessionSavedFromAllChapters() {
    Memory m;
    frmMain* w = m.open("All");
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);  // Trauma 2, "Signs of shock?"
    m.env.dialogs->expectMessage("Cloning Operation Completed");
    QTest::mouseClick(w->cmdClone, Qt::LeftButton);
    loadSession(m, w, "1");
    QCOMPARE(w->txtK->text(), QString("Trauma"));
    QTest::mouseClick(w->cmdLast, Qt::LeftButton);
    QVERIFY(testsupport::deferredStepsRun());  // what the moves leave to the event loop is done before the next click
    QCOMPARE(w->txtQuestion->text() + " / " + w->txtChapter->text() + " " + w->txtQNUM->text(),
             QString("Suction when? / Airway 2"));
    QTest::mouseClick(w->optB, Qt::LeftButton);  // C is right
    const int wrong = w->txtIncorrect->text().toInt();
    QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
    QTest::mouseClick(w->cmdAnswer, Qt::LeftButton);
    QVERIFY(m.env.dialogs->allAnswersUsed());

    const auto flags = [&](const QString& chapter, const QString& question) {
      app::RecordSet r = m.db()->select(
          "SELECT * FROM Questions WHERE Chapter = ? AND Question = ?", {chapter, question});
      QStringList out;
      for (const QString& f : kFlags) out << r.field(f);
      return out.join(' ');
    };
    QCOMPARE(flags("Airway", "Suction when?"), QString("X X X B X"));
    QCOMPARE(flags("Trauma", "Signs of shock?"), QString("    R"));
    QCOMPARE(w->txtIncorrect->text().toInt(), wrong + 1);
    QCOMPARE(w->rs.table(), QString("Questions"));
    QCOMPARE(w->txtQuestion->text() + " / " + w->txtChapter->text() + " " + w->txtQNUM->text(),
             QString("Suction when? / Airway 2"));
    QCOMPARE(w->txtK->text(), QString("Airway"));
    QCOMPARE(w->txtSA->text(), QString("Incorrect"));
    const QImage verdict = testsupport::shownOnScreen(w->txtSA);
    QVERIFY(testsupport::inkIn(verdict, verdict.rect()) > 100);
    QCOMPARE(w->txtX->text() + w->txtSnoop->text(), QString("XB"));

    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    Memory::settle();
    frmContents* toc = frmContents::instance();
    QCOMPARE(toc->txtChapter->text(), QString("Airway"));
    QVERIFY2(toc->staCount->text().contains("1  Incorrectly Answered Questions."),
             qPrintable(toc->staCount->text()));
    QCOMPARE(toc->List2->list(0), QString("Suction when?"));
    m.contents("Trauma");
    QVERIFY2(toc->staCount->text().contains("0  Incorrectly Answered Questions."),
             qPrintable(toc->staCount->text()));
  }

  // When the bank no longer holds the question a session's row was copied
  // from (its chapter renumbered after a delete, so that another question
  // now carries its number, or the question reworded), the check says so
  // once, naming it and its chapter, and writes and counts nothing: no
  // question of the bank is flagged, Update stores nothing, and the window
  // stays on the session's question.
  void authoringCheckOnASavedQuestionNoLongerInTheBank_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("renumbered") << "renumbered";
    QTest::newRow("reworded") << "reworded";
  }
  void authoringCheckOnASavedQuestionNoLongerInTheBank() {
    QFETCH(QString, change);
    Memory m;
    const auto renumber = [&](frmMain* w) {
      if (change != "renumbered") return;
      // The user deletes Trauma's first question: the chapter is numbered
      // again, and "Bleeding control?" becomes question 3.
      w->_QuestionsUnlockQuestions_Action();
      QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
      m.env.dialogs->expectYesNo(true, "Do you really want to delete this question? ");
      QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
      w->_QuestionsLockQuestions_Action();
      QCOMPARE(m.db()->select("SELECT * FROM Questions WHERE Chapter = 'Trauma' AND QNUM = '3'")
                   .field("Question"),
               QString("Bleeding control?"));
    };
    QString counts;
    frmMain* w = checkOnSavedCopy(
        m,
        [&] {
          if (change == "reworded")
            QVERIFY(m.db()->execute("UPDATE Questions SET Question = 'Shared question, reworded' "
                                    "WHERE Chapter = 'Trauma' AND Question = 'Shared question'"));
          frmMain* shown = frmMain::existing();
          counts = shown->txtIncorrect->text() + ' ' + shown->txtCount1->text();
          m.env.dialogs->expectMessage(
              "Question 3 of chapter " + quoted("Trauma") + ", as saved in this session, is no longer in the "
              "question bank. The answer was not checked.");
        },
        renumber);
    QCOMPARE(w->txtIncorrect->text() + ' ' + w->txtCount1->text(), counts);
    for (const QString& f : kFlags.mid(0, 4) + QStringList{"XX"})
      QCOMPARE(m.column(f).remove('|'), QString());
    QCOMPARE(copyFlags(m), QString("X X X B X "));
    QCOMPARE(w->rs.table(), QString("Clone"));
    QCOMPARE(w->txtQuestion->text(), QString("Shared question"));
    QCOMPARE(w->txtK->text(), QString("Trauma"));
  }

  // One click, one box: when the bank cannot be written (another program
  // writing it, or a bank that takes no writes), the check's Update says the
  // question was not saved, and the check stops there: no second box, no
  // count, no flag, on a chapter and on a loaded session alike.
  void authoringCheckOnABankThatTakesNoWritesSaysOnce_data() {
    QTest::addColumn<bool>("session");
    QTest::addColumn<QString>("fault");
    for (const bool session : {false, true})
      for (const QString fault : {"locked", "read-only"})
        QTest::newRow(qPrintable((session ? "session, " : "chapter, ") + fault)) << session << fault;
  }
  void authoringCheckOnABankThatTakesNoWritesSaysOnce() {
    QFETCH(bool, session);
    QFETCH(QString, fault);
    Memory m;
    std::optional<testsupport::BankLocker> other;
    QString counts, mark;
    QStringList flagsBefore;
    const auto breakBank = [&](frmMain* w) {
      counts = w->txtCorrect->text() + ' ' + w->txtIncorrect->text() + ' ' +
               w->txtCount1->text() + ' ' + w->txtScore->text();
      mark = w->lblX->text();
      for (const QString& f : kFlags + QStringList{"XX"}) flagsBefore << m.column(f);
      if (fault == "locked") {
        other.emplace(m.env.bankPath(), testsupport::Held::Writing);
        QVERIFY(other->locked());
      } else {
        for (const char* table : {"Questions", "Clone"})
          QVERIFY(m.db()->execute(QStringLiteral(
              "CREATE TRIGGER no_%1 BEFORE UPDATE ON %1 "
              "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")
                                      .arg(table)));
      }
      m.env.dialogs->declineUnscripted = true;
    };
    frmMain* w = nullptr;
    QString copyBefore;
    if (session) {
      w = checkOnSavedCopy(m, [&] {
        copyBefore = copyFlags(m);
        breakBank(frmMain::existing());
      });
    } else {
      w = openAtThird(m);
      QTest::mouseClick(w->optB, Qt::LeftButton);
      QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
      breakBank(w);
      QTest::mouseClick(w->cmdAnswer, Qt::LeftButton);
    }
    QCOMPARE(m.env.dialogs->unexpected().size(), 1);
    QVERIFY2(m.env.dialogs->unexpected().first().startsWith("The question was not saved."),
             qPrintable(m.env.dialogs->unexpected().first()));
    QCOMPARE(w->txtCorrect->text() + ' ' + w->txtIncorrect->text() + ' ' + w->txtCount1->text() +
                 ' ' + w->txtScore->text(),
             counts);
    QCOMPARE(w->lblX->text(), mark);
    other.reset();
    QStringList flagsAfter;
    for (const QString& f : kFlags + QStringList{"XX"}) flagsAfter << m.column(f);
    QCOMPARE(flagsAfter, flagsBefore);
    if (session) QCOMPARE(copyFlags(m), copyBefore);
  }

  // Deleting the loaded session, alone or with all others, loads the
  // window's chapter again.
  void deletingTheLoadedSession() {
    for (const bool all : {false, true}) {
      Memory m;
      frmMain* w = openAtThird(m);
      save(m, w);
      loadSession(m, w, "1");
      platform::push(w->cmdRecall);
      choose(w, "1");
      m.env.dialogs->expectYesNo(true);
      platform::push(all ? w->cmdDeleteAll : w->cmdDelete2);
      QCOMPARE(w->rs.table(), QString("Questions"));
      QCOMPARE(questions(w).size(), 4);
      verifyInStep(w, 0);
      QVERIFY(!w->cmdLoad->isEnabled());
      Memory::settle();
    }
  }

  // A list of sessions that cannot be read is not shown as an empty one:
  // one message says so and the panel stays closed.
  void unreadableSessionList_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("locked") << "locked";
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("missing") << "missing";
  }
  void unreadableSessionList() {
    QFETCH(QString, fault);
    Memory m;
    // A damaged page is damaged before the window first reads it.
    if (fault == "corrupt") QVERIFY(testsupport::corruptTable(m.env.bankPath(), "Clone"));
    frmMain* w = openAtThird(m);
    std::unique_ptr<testsupport::BankLocker> locker;
    if (fault == "locked") locker = std::make_unique<testsupport::BankLocker>(m.env.bankPath());
    if (fault == "missing") QVERIFY(testsupport::dropTable(m.env.bankPath(), "Clone"));
    QString expected = "The saved sessions could not be read from the database.";
    if (fault == "locked")
      expected += " The question database is in use by another program; try again in a moment.";
    m.env.dialogs->expectMessage(expected);
    platform::push(w->cmdRecall);
    QVERIFY(w->CanRecall->isHidden());
    QVERIFY(w->Canvas1->isVisible());
    QVERIFY(w->cmdRecall->isEnabled());
    QVERIFY(w->cmdClone->isEnabled());
  }

  // Deleting the shown row of a loaded session in the editor numbers the
  // chapter in the bank again, 1 to n in table order.
  void deletingARowOfALoadedSessionRenumbersTheChapter() {
    Memory m;
    QVERIFY(m.db()->execute("UPDATE Questions SET QNUM = '7' WHERE Question = 'Signs of shock?'"));
    frmMain* w = openAtThird(m);
    save(m, w);
    loadSession(m, w, "1");
    w->_QuestionsUnlockQuestions_Action();
    m.env.dialogs->expectYesNo(true);
    platform::push(w->cmdDelete);
    QCOMPARE(cloneColumn(m, "1", "Question"),
             QStringList({"Splint first?", "Signs of shock?", "Bleeding control?"}));
    app::RecordSet trauma =
        m.db()->select("SELECT QNUM FROM Questions WHERE Chapter = 'Trauma'");
    QStringList numbers;
    for (trauma.moveFirst(); !trauma.eof(); trauma.moveNext()) numbers << trauma.field("QNUM");
    QCOMPARE(numbers, QStringList({"1", "2", "3", "4"}));
  }
};

QUORVANE_TEST(SessionTests)
#include "session_tests.moc"
