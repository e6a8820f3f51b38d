// Save of a new question and the copy of a question into a chapter store a
// question only into a chapter the bank lists (the name matched without
// regard to case), and look the chapter up and store the question in one
// write transaction: another program deleting the chapter while the command
// waits for the bank leaves no question stored in no chapter. A copy stored
// whose shown question the bank then refuses to update says both in one box.
#include <sqlite3.h>

#include <QtTest>
#include <optional>
#include <utility>

#include "EditFixture.h"
#include "support/BankFaults.h"
#include "support/TestMain.h"

using namespace edittest;

namespace {

// Another program that has taken the bank's write lock and deleted a chapter
// and its questions, not yet committed. It commits the first time the quiz
// window's connection waits for the lock (from that connection's busy
// handler, so that the commit falls into the wait at one fixed point,
// whatever the machine's speed), or keeps its lock to the end.
class ChapterDeleter {
 public:
  ChapterDeleter(const QString& bankPath, const QString& chapter) {
    committed() = false;
    sqlite3_open_v2(bankPath.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray name = chapter.toUtf8();
    holding_ = exec("BEGIN IMMEDIATE");
    for (const char* table : {"Questions", "Chapters"}) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db_, QByteArray("DELETE FROM ") + table + " WHERE Chapter = ?", -1, &st, nullptr);
      sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
      holding_ = holding_ && sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db_) > 0;
      sqlite3_finalize(st);
    }
  }
  ~ChapterDeleter() {
    toCommit() = nullptr;
    exec("ROLLBACK");
    sqlite3_close(db_);
  }
  // Holds the lock with the chapter and its questions deleted.
  bool holding() const { return holding_; }
  // The next wait of the connection for the lock commits the deletion, and
  // the connection then tries again at once; any later wait gives up at once.
  void commitWhenWaitedFor(app::Connection& waiting) {
    toCommit() = db_;
    sqlite3_busy_handler(waiting.handle(), commitWhileWaited, nullptr);
  }
  // Whether the deletion was committed while the connection waited.
  static bool& committed() {
    static bool done = false;
    return done;
  }

 private:
  bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // The connection to commit, kept outside any object: the handler stays on
  // the window's connection after this deleter is gone.
  static sqlite3*& toCommit() {
    static sqlite3* db = nullptr;
    return db;
  }
  static int commitWhileWaited(void*, int) {
    sqlite3* other = std::exchange(toCommit(), nullptr);
    if (!other) return 0;
    committed() = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    return 1;
  }
  sqlite3* db_ = nullptr;
  bool holding_ = false;
};

// Questions whose chapter names none of the bank's chapters: listed nowhere.
qint64 questionsOfNoChapter(Edit& e) {
  return e.db()->count(
      "SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) NOT IN (SELECT UPPER(Chapter) FROM Chapters)");
}

// From the quiz window on chapter Trauma: a new question typed ("save") and
// the shown question T1? about to be copied into a chapter ("copy").
void prepare(frmMain* w, const QString& command, const QString& target = QString()) {
  if (command == "save") {
    platform::push(w->cmdNew);
    QTest::keyClicks(w->txtQuestion, "Orphan?");
    QTest::keyClicks(w->txtAnswer, "A");
  } else {
    platform::push(w->cmdTransfer);
    w->List1->setListIndex(0);  // a chapter picked lets Add be pressed; then the target typed
    w->txtSelectChapter->setText(target);
  }
}

// Another program that takes the bank's write lock just as the quiz
// window's connection begins its next update, and keeps it until it goes:
// the statements before it (the copy's insert) are stored, the update waits
// for the bank once and is refused.
class LockBeforeTheNextUpdate {
 public:
  LockBeforeTheNextUpdate(app::Connection& waiting, const QString& bankPath)
      : waiting_(waiting.handle()), bankPath_(bankPath) {
    sqlite3_trace_v2(waiting_, SQLITE_TRACE_STMT, &LockBeforeTheNextUpdate::seen, this);
  }
  ~LockBeforeTheNextUpdate() { sqlite3_trace_v2(waiting_, 0, nullptr, nullptr); }
  bool locked() const { return locker_ && locker_->locked(); }
  void release() { locker_.reset(); }

 private:
  static int seen(unsigned, void* self, void* statement, void*) {
    auto* lock = static_cast<LockBeforeTheNextUpdate*>(self);
    if (!lock->locker_ && QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).startsWith("UPDATE"))
      lock->locker_.emplace(lock->bankPath_, testsupport::Held::Writing);
    return 0;
  }
  sqlite3* waiting_;
  QString bankPath_;
  std::optional<testsupport::BankLocker> locker_;
};

void press(frmMain* w, const QString& command) {
  QTest::mouseClick(command == "save" ? w->cmdSave : w->cmdAdd, Qt::LeftButton);
}

}  // namespace

class EditChapterStoreTests : public QObject {
  Q_OBJECT
 private slots:
  // Another program deletes the chapter (and its questions) and holds the
  // bank while Save or the copy is pressed: the command waits for it, once.
  // When it commits during that wait, the chapter is gone by the time the
  // command looks, and nothing is stored; when it keeps the bank, nothing is
  // stored either and the box says that the bank is in use. Either way one
  // box, shown with nothing of the bank held by the window, and no question
  // of no chapter in the bank.
  void chapterDeletedWhileTheCommandWaits_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<bool>("commits");
    QTest::addColumn<QString>("said");
    const QString busy = testsupport::kBusySentence;
    QTest::newRow("Save, the other commits while it waits")
        << "save" << "Trauma" << true
        << "The new question was not saved because there is no chapter " + quoted("Trauma") + " in the question bank.";
    QTest::newRow("Save, the other keeps the bank") << "save" << "Trauma" << false
                                                     << "The new question was not saved." + busy;
    QTest::newRow("copy, the other commits while it waits")
        << "copy" << "Airway" << true
        << "The question was not copied because there is no chapter " + quoted("Airway") + " in the question bank.";
    QTest::newRow("copy, the other keeps the bank")
        << "copy" << "Airway" << false << "The question was not copied into " + quoted("Airway") + "." + busy;
  }
  void chapterDeletedWhileTheCommandWaits() {
    QFETCH(QString, command);
    QFETCH(QString, chapter);
    QFETCH(bool, commits);
    QFETCH(QString, said);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    prepare(w, command, chapter);
    const QStringList before = e.column("Question");
    std::optional<ChapterDeleter> other;
    other.emplace(e.env.bankPath(), chapter);
    QVERIFY(other->holding());
    if (commits) other->commitWhenWaitedFor(*w->QV2D);
    bool windowHeldTheBank = false;
    e.env.dialogs->whileShown = [&](const QString&) {
      windowHeldTheBank = !sqlite3_get_autocommit(w->QV2D->handle());
    };
    const qsizetype seen = e.env.dialogs->messages().size();
    e.env.dialogs->expectMessage(said);
    press(w, command);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.env.dialogs->messages().size(), seen + 1);
    QVERIFY(!windowHeldTheBank);
    QCOMPARE(ChapterDeleter::committed(), commits);
    other.reset();  // the deletion rolled back where it was not committed
    // What the bank holds: the questions there were, less the deleted
    // chapter's where the other program committed; nothing stored.
    QStringList expected = before;
    if (commits)
      for (const QString& q : chapter == "Trauma" ? QStringList{"T1?", "T2?", "T3?", "T4?", "T5?"}
                                                 : QStringList{"A1?", "A2?"})
        expected.removeAll(q);
    QCOMPARE(e.column("Question"), expected);
    QCOMPARE(questionsOfNoChapter(e), 0);
    if (command == "save") {
      QCOMPARE(w->lblState->text(), QString("New"));
      QCOMPARE(w->txtQuestion->text(), QString("Orphan?"));
    }
  }

  // The shown question changed on screen, then copied into Airway: the copy
  // (carrying the change) is stored, and the bank refuses the change of the
  // shown question itself, by a rule of its own or while another program
  // writes. One box says where the copy is and that the change was not
  // saved; the change stays on screen, Update still offered, and stores it
  // once the bank takes it.
  void theCopyIsStoredAndTheShownQuestionRefused_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("why");
    QTest::newRow("refused by the bank") << "rule" << "\r\rThe statement failed: refused";
    QTest::newRow("another program writes") << "lock" << testsupport::kBusySentence;
  }
  void theCopyIsStoredAndTheShownQuestionRefused() {
    QFETCH(QString, refusal);
    QFETCH(QString, why);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    QTest::keyClicks(w->txtQuestion, "Changed ");
    QVERIFY(w->cmdSave2->isEnabled());
    platform::push(w->cmdTransfer);
    w->List1->setListIndex(1);
    QCOMPARE(w->txtSelectChapter->text(), QString("Airway"));
    std::optional<LockBeforeTheNextUpdate> other;
    if (refusal == "rule")
      QVERIFY(e.db()->execute(
          "CREATE TRIGGER refused BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    else
      other.emplace(*w->QV2D, e.env.bankPath());
    const QString said =
        "The copy is stored in chapter " + quoted("Airway") + "; the change to the question shown was not saved." + why;
    const qsizetype seen = e.env.dialogs->messages().size();
    e.env.dialogs->expectMessage(said);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.env.dialogs->messages().size(), seen + 1);
    if (other) {
      QVERIFY(other->locked());
      other.reset();
    } else {
      QVERIFY(e.db()->execute("DROP TRIGGER refused"));
    }
    QCOMPARE(e.column("Question", "Airway"), QStringList({"A1?", "A2?", "Changed T1?"}));
    QCOMPARE(e.column("Question", "Trauma"), QStringList({"T1?", "T2?", "T3?", "T4?", "T5?"}));
    QCOMPARE(w->txtQuestion->text(), QString("Changed T1?"));
    QVERIFY(w->cmdSave2->isVisible() && w->cmdSave2->isEnabled());
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(e.env.dialogs->messages().size(), seen + 1);
    QCOMPARE(e.column("Question", "Trauma"), QStringList({"Changed T1?", "T2?", "T3?", "T4?", "T5?"}));
  }

  // The chapter is matched without regard to case, letters beyond ASCII
  // included: a question saved or copied into "trauma" when the bank lists
  // "TRAUMA" is stored (under the name it was asked for), and one into a
  // name that differs otherwise is refused with one box. For Save the
  // question's chapter is the shown one, Trauma, and the bank lists it under
  // the name given; the copy of T1? goes into the chapter typed while the
  // bank lists Airway under the name given.
  void theChapterIsMatchedWithoutRegardToCase_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Save, listed in capitals") << "save" << "TRAUMA" << "Trauma" << true;
    QTest::newRow("Save, listed in small letters") << "save" << "trauma" << "Trauma" << true;
    QTest::newRow("Save, listed with a letter more") << "save" << "Traumas" << "Trauma" << false;
    QTest::newRow("copy, typed in small letters") << "copy" << "Airway" << "airway" << true;
    QTest::newRow("copy, listed in capitals, typed mixed") << "copy" << "AIRWAY" << "aIrWaY" << true;
    QTest::newRow("copy, letters beyond ASCII") << "copy" << "Ärzte" << "äRZTE" << true;
    QTest::newRow("copy, typed with a letter less") << "copy" << "Airway" << "Airwa" << false;
    QTest::newRow("copy, typed with an accent") << "copy" << "Airway" << "Áirway" << false;
  }
  void theChapterIsMatchedWithoutRegardToCase() {
    QFETCH(QString, command);
    QFETCH(QString, listed);
    QFETCH(QString, asked);
    QFETCH(bool, stored);
    Edit e;
    const QString chapter = command == "save" ? "Trauma" : "Airway";
    frmMain* w = e.openUnlocked("Trauma");
    prepare(w, command, asked);
    QVERIFY(e.db()->execute("UPDATE Chapters SET Chapter = ? WHERE Chapter = ?", {listed, chapter}));
    const QString question = command == "save" ? "Orphan?" : "T1?";
    const qsizetype seen = e.env.dialogs->messages().size();
    if (!stored)
      e.env.dialogs->expectMessage(command == "save"
                                       ? "The new question was not saved because there is no chapter " +
                                             quoted(asked) + " in the question bank."
                                       : "The question was not copied because there is no chapter " +
                                             quoted(asked) + " in the question bank.");
    press(w, command);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    QCOMPARE(e.env.dialogs->messages().size(), seen + (stored ? 0 : 1));
    QCOMPARE(e.count(), stored ? 10 : 9);
    QCOMPARE(e.db()->count("SELECT COUNT(*) FROM Questions WHERE Question = ? AND Chapter = ?", {question, asked}),
             stored ? 1 : 0);
  }
};

QUORVANE_TEST(EditChapterStoreTests)
#include "chapter_store_tests.moc"
