// Update on a loaded session's question after the bank changed, driven as
// the user does it: save a session, change the bank, load the session, edit
// a choice, Update, then the authoring group's Answer. The question the
// session's row was copied from is found in its own chapter (by the name the
// bank gives it), by its number and its texts; when the bank no longer holds
// it, one box names it and the session's question stays shown.
#include "MemoryFixture.h"
#include "quiz/editing/frmImage.h"
#include "quiz/editing/frmTeach.h"
#include "support/Screen.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace memorytest;

namespace {

const QString kGone = "Question 3 of chapter " + testsupport::quoted("Trauma") + ", as saved in this session, is no longer in the "
                      "question bank. ";

// Every row of a table in table order, as the columns that tell which
// question it is and what Update and Answer write.
QStringList rows(Memory& m, const QString& table) {
  app::RecordSet r = m.db()->select("select * from " + table);
  QStringList out;
  for (r.moveFirst(); !r.eof(); r.moveNext()) {
    QStringList row;
    for (const char* c : {"Chapter", "QNUM", "Question", "D", "Remember", "XX"}) row << r.field(c);
    out << row.join('|');
  }
  return out;
}

// The rows of `after` that differ from `before`.
QStringList changed(const QStringList& before, const QStringList& after) {
  QStringList out;
  for (int i = 0; i < after.size(); ++i)
    if (before.value(i) != after[i]) out << after[i];
  if (before.size() != after.size()) out << "rows: " + QString::number(after.size());
  return out;
}

// What the screen shows of the question, its chapter and its number.
QList<QImage> shownQuestion(frmMain* w) {
  return {testsupport::shownOnScreen(w->txtQuestion), testsupport::shownOnScreen(w->txtChapter),
          testsupport::shownOnScreen(w->txtQNUM)};
}

// Moves through the loaded set by its buttons to the question with the text.
void moveTo(frmMain* w, const QString& question) {
  if (w->txtQuestion->text() == question) return;
  QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
  QVERIFY(testsupport::deferredStepsRun());  // what a move leaves to the event loop is done before the next click
  for (int i = 1; i < w->rs.recordCount() && w->txtQuestion->text() != question; ++i) {
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QVERIFY(testsupport::deferredStepsRun());
  }
  QCOMPARE(w->txtQuestion->text(), question);
}

}  // namespace

class SessionUpdateTests : public QObject {
  Q_OBJECT
 private slots:
  // `before` changes the bank before the session is saved, `after` between
  // the save and the load. `chapter` is where Update finds the question;
  // empty when the bank no longer holds it.
  void updateOnAChangedBank_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("savedAt");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("updated");
    QTest::addColumn<bool>("updateDatabase");
    QTest::addColumn<QString>("chapter");
    const QString shared = "Shared question";
    QTest::newRow("renumbered") << "" << "Trauma" << shared << "renumbered" << shared << false << "";
    QTest::newRow("reworded") << "" << "Trauma" << shared << "reworded" << shared << false << "";
    QTest::newRow("deleted") << "" << "Trauma" << shared << "deleted" << shared << false << "";
    QTest::newRow("deleted, Update Database")
        << "" << "Trauma" << shared << "deleted" << shared << true << "";
    // Trauma renamed to the key before the session is saved.
    QTest::newRow("chapter name ending in a blank")
        << "renamed" << "Trauma " << shared << "" << shared << false << "Trauma ";
    QTest::newRow("chapter name ending in two blanks")
        << "renamed" << "Trauma  " << shared << "" << shared << false << "Trauma  ";
    QTest::newRow("chapter name beginning with a blank")
        << "renamed" << " Trauma" << shared << "" << shared << false << " Trauma";
    QTest::newRow("chapter name of only blanks")
        << "renamed" << "   " << shared << "" << shared << false << "   ";
    // Saved from all of three chapters, the key after loading is the first
    // chapter's, or the third's.
    QTest::newRow("third of three chapters")
        << "three" << "All" << "Signs of shock?" << "" << "Injected?" << false << "x' OR 'a'='a";
    QTest::newRow("middle of three chapters")
        << "three" << "All" << "Injected?" << "" << "Pat two?" << false << "Pat's Notes";
  }
  void updateOnAChangedBank() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, savedAt);
    QFETCH(QString, after);
    QFETCH(QString, updated);
    QFETCH(bool, updateDatabase);
    QFETCH(QString, chapter);
    Memory m;
    if (before == "renamed") m.renameChapter("Trauma", key);
    if (before == "three") m.removeChapter("Airway");
    frmMain* w = m.open(key);
    moveTo(w, savedAt);
    m.env.dialogs->expectMessage("Cloning Operation Completed");
    QTest::mouseClick(w->cmdClone, Qt::LeftButton);
    if (after == "renumbered") {  // another question now carries its number
      m.setInChapter("Trauma", "Shared question", "QNUM", "4");
      m.setInChapter("Trauma", "Bleeding control?", "QNUM", "3");
    } else if (after == "reworded") {
      m.setInChapter("Trauma", "Shared question", "Question", "Shared question, reworded");
    } else if (after == "deleted") {
      m.removeQuestion("Trauma", "Shared question");
    }
    loadSession(m, w, "1");
    QCOMPARE(w->rs.table(), QString("Clone"));
    const QString keyLoaded = w->txtK->text();
    const int sessionRows = w->rs.recordCount();
    moveTo(w, updated);
    const QString number = w->txtQNUM->text();

    QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
    w->_QuestionsUnlockQuestions_Action();
    w->txtD->setFocus();
    QTest::keyClick(w->txtD, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w->txtD, " edited");
    QVERIFY(w->cmdSave2->isVisible() && w->cmdSave2->isEnabled());
    const QString editedD = w->txtD->text();
    QVERIFY(editedD.endsWith(" edited"));
    const QList<QImage> shownBefore = shownQuestion(w);
    const QStringList bankBefore = rows(m, "Questions"), sessionBefore = rows(m, "Clone");

    if (chapter.isEmpty())
      m.env.dialogs->expectMessage(kGone +
                                   "The chapter was not loaded again; the change is stored in this "
                                   "session.");
    const qsizetype boxes = m.env.dialogs->messages().size();
    QTest::mouseClick(updateDatabase ? w->cmdUpdateDatabase : w->cmdSave2, Qt::LeftButton);
    QVERIFY(testsupport::deferredStepsRun());
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(m.env.dialogs->messages().size() - boxes, chapter.isEmpty() ? 1 : 0);

    // The same question is shown: the session's own row when the bank no
    // longer holds it, else the bank's question in its own chapter. (Update
    // leaves the keyboard in the question; it goes back to D, where it was
    // as the picture before was taken, so that the caret is in neither.)
    w->txtD->setFocus();
    QVERIFY(shownQuestion(w) == shownBefore);
    QCOMPARE(w->txtQuestion->text() + " / " + w->txtQNUM->text(), updated + " / " + number);
    if (chapter.isEmpty()) {
      QCOMPARE(w->rs.table(), QString("Clone"));
      QCOMPARE(w->rs.recordCount(), sessionRows);
      QCOMPARE(w->txtK->text(), keyLoaded);
      QCOMPARE(w->txtD->text(), editedD);
    } else {
      QCOMPARE(w->rs.table(), QString("Questions"));
      QCOMPARE(w->txtChapter->text(), chapter);
      QCOMPARE(w->txtK->text(), chapter);
      app::RecordSet bank = m.db()->select("SELECT * FROM Questions WHERE Chapter = ?", {chapter});
      QStringList inChapter;
      for (bank.moveFirst(); !bank.eof(); bank.moveNext()) inChapter << bank.field("Question");
      QCOMPARE(questions(w), inChapter);
    }
    // Update stored the edit in the session's own row and nothing else.
    const QString chapterSaved = chapter.isEmpty() ? QString("Trauma") : chapter;
    const QStringList edited = changed(sessionBefore, rows(m, "Clone"));
    QCOMPARE(edited.size(), 1);
    QVERIFY2(edited.first().startsWith(chapterSaved + '|' + number + '|' + updated + '|' + editedD + '|'),
             qPrintable(edited.first()));
    QCOMPARE(changed(bankBefore, rows(m, "Questions")), QStringList());

    // The check answers the bank's question found, or says once that it is
    // gone and writes and counts nothing.
    const QString counted = w->txtCount1->text();
    const QStringList sessionUpdated = rows(m, "Clone");
    if (chapter.isEmpty()) m.env.dialogs->expectMessage(kGone + "The answer was not checked.");
    QTest::mouseClick(w->cmdAnswer, Qt::LeftButton);
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(changed(sessionUpdated, rows(m, "Clone")), QStringList());
    if (chapter.isEmpty()) {
      QCOMPARE(changed(bankBefore, rows(m, "Questions")), QStringList());
      QCOMPARE(w->txtCount1->text(), counted);
    } else {
      const QStringList answered = changed(bankBefore, rows(m, "Questions"));
      QCOMPARE(answered.size(), 1);
      QVERIFY2(answered.first().startsWith(chapter + '|' + number + '|' + updated + '|'),
               qPrintable(answered.first()));
      QVERIFY2(answered.first().endsWith("|X|X"), qPrintable(answered.first()));
    }
  }

  // A loaded session's question with its picture, or its movie, open (the
  // picture red on screen). Update shows the same question again with it
  // still open: the bank's question where the bank holds it with the same
  // file, else the session's own row, whether or not the session's rows
  // carry an ID. The bank's question naming another file since puts it
  // away. Next to another question puts it away.
  void updateKeepsTheQuestionsOwnPictureOrMovie_data() {
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<bool>("kept");
    for (const char* viewer : {"picture", "movie"}) {
      QTest::addRow("%s, the bank holds the question", viewer) << viewer << "holds" << true;
      QTest::addRow("%s, the bank no longer holds it", viewer) << viewer << "gone" << true;
      QTest::addRow("%s, no longer held, session rows without an ID", viewer)
          << viewer << "gone, no IDs" << true;
      QTest::addRow("%s, the bank's question names another file", viewer)
          << viewer << "another file" << false;
    }
  }
  void updateKeepsTheQuestionsOwnPictureOrMovie() {
    QFETCH(QString, viewer);
    QFETCH(QString, bank);
    QFETCH(bool, kept);
    Memory m;
    QImage red(220, 140, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m.env.writeFile(m.env.appFolder() + "/Pictures/splint.png"), "PNG"));
    m.env.writeFile(m.env.appFolder() + "/Video/splint.mp4", "movie");
    m.env.media->videoSize = QSize(160, 120);
    if (bank.endsWith("no IDs")) {  // a bank whose Clone keeps no integer key
      for (const char* sql : {"CREATE TABLE Unkeyed AS SELECT * FROM Clone", "DROP TABLE Clone",
                              "ALTER TABLE Unkeyed RENAME TO Clone"})
        QVERIFY(m.db()->execute(sql));
    }
    frmMain* w = m.open("Trauma");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    save(m, w);
    if (bank.startsWith("gone")) m.removeQuestion("Trauma", "Splint first?");
    if (bank == "another file")
      m.setInChapter("Trauma", "Splint first?", viewer == "picture" ? "Picture" : "Video", "other");
    loadSession(m, w, "1");
    QCOMPARE(w->rs.table(), QString("Clone"));
    if (bank.endsWith("no IDs")) QCOMPARE(w->rs.field("ID"), QString());
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    const bool picture = viewer == "picture";
    QWidget* shown = picture ? static_cast<QWidget*>(w->Canvas4) : w->mov1;
    QTest::mouseClick(picture ? w->cmdPicture : w->cmdVideo, Qt::LeftButton);
    QVERIFY(shown->isVisible());
    const QImage opened = testsupport::shownOnScreen(shown);
    if (picture) QCOMPARE(opened.pixelColor(30, 30), QColor(Qt::red));

    w->menuBarModel()->item("QuestionsUnlockQuestions")->trigger();
    QTest::mouseClick(w->txtD, Qt::LeftButton);
    QTest::keyClick(w->txtD, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w->txtD, " edited");
    QVERIFY(w->cmdSave2->isVisible() && w->cmdSave2->isEnabled());
    if (bank.startsWith("gone"))
      m.env.dialogs->expectMessage("Question 1 of chapter " + testsupport::quoted("Trauma") + ", as saved in this session, is no longer "
                                   "in the question bank. The chapter was not loaded again; the change is "
                                   "stored in this session.");
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(w->rs.table(), QString(bank.startsWith("gone") ? "Clone" : "Questions"));
    QCOMPARE(w->txtQuestion->text(), QString("Splint first?"));
    QCOMPARE(shown->isVisible(), kept);
    // (Update leaves the keyboard in the question, whose caret stands where
    // the movie is shown; it goes to D, so that no caret stands there, as
    // none did as the movie was opened.)
    w->txtD->setFocus();
    QCOMPARE(testsupport::shownOnScreen(shown) == opened, kept);

    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QVERIFY(testsupport::deferredStepsRun());
    QCOMPARE(w->txtQuestion->text(), QString("Signs of shock?"));
    QVERIFY(!shown->isVisible());
    QVERIFY(testsupport::shownOnScreen(shown) != opened);
  }

  // Each editor stores into a session's question the bank no longer holds
  // as Update does: said once, kept in the session's row (the bank gets no
  // question back), the question still shown; the picture and video editor
  // stays open, the teach editor closes as after any save.
  void editorsStoreIntoACopyTheBankNoLongerHolds_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::newRow("picture editor") << "Picture" << "shared.jpg";
    QTest::newRow("video of the picture editor") << "Video" << "shared.mp4";
    QTest::newRow("teach-text editor") << "Teach" << "Press on the wound.";
  }
  void editorsStoreIntoACopyTheBankNoLongerHolds() {
    QFETCH(QString, column);
    QFETCH(QString, stored);
    Memory m;
    frmMain* w = m.open("Trauma");
    save(m, w);
    m.removeQuestion("Trauma", "Shared question");
    loadSession(m, w, "1");
    moveTo(w, "Shared question");
    QTest::mouseClick(w->cmdTransfer, Qt::LeftButton);
    w->_QuestionsUnlockQuestions_Action();
    const QStringList bankBefore = rows(m, "Questions");
    const qsizetype row = cloneColumn(m, "1", "Question").indexOf("Shared question");
    QVERIFY(row >= 0);
    QCOMPARE(cloneColumn(m, "1", column).value(row), QString());
    const auto expectGone = [&] {
      m.env.dialogs->expectMessage(kGone +
                                   "The chapter was not loaded again; the change is stored in this session.");
    };

    if (column == "Teach") {
      platform::push(w->cmdTeach);
      frmTeach* editor = frmTeach::existing();
      QVERIFY(editor);
      editor->txtTeach->setFocus();
      QTest::keyClicks(editor->txtTeach, stored);
      expectGone();
      QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
      QVERIFY(!frmTeach::existing() || frmTeach::existing()->isClosed());
      QVERIFY(!w->cmdTeach2->isHidden());
    } else {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      const bool picture = column == "Picture";
      const QString file = m.env.writeFile(m.env.appFolder() + (picture ? "/Pictures/" : "/Video/") + stored,
                                           "movie");
      if (picture) QVERIFY(image.save(file, "JPG"));
      platform::push(w->cmdImage);
      frmImage* editor = frmImage::existing();
      QVERIFY(editor);
      m.env.dialogs->expectOpenFile(file);
      expectGone();
      QTest::mouseClick(picture ? editor->cmdLoad : editor->cmdLoadVideo, Qt::LeftButton);
      QVERIFY(frmImage::existing() == editor && !editor->isClosed());
      QVERIFY(!(picture ? w->cmdPicture : w->cmdVideo)->isHidden());
    }
    QVERIFY(m.env.dialogs->allAnswersUsed());
    QCOMPARE(cloneColumn(m, "1", column).value(row), stored);
    QCOMPARE(rows(m, "Questions"), bankBefore);
    QCOMPARE(w->rs.table(), QString("Clone"));
    QCOMPARE(w->txtQuestion->text(), QString("Shared question"));
  }
};

QUORVANE_TEST(SessionUpdateTests)
#include "session_update_tests.moc"
