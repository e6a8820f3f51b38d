// The teach-text editor, the picture and video editor, the notes' Copy and
// the spell checking of the question's texts; and pictures of the windows.
#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QTextBlock>
#include <QtTest>
#include <optional>

#include "TestPaths.h"
#include "EditFixture.h"
#include "platform/Pictures.h"
#include "quiz/editing/SpellCheck.h"
#include "quiz/editing/frmImage.h"
#include "quiz/editing/frmTeach.h"
#include "support/Legibility.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"
#include "support/Waits.h"
#include "support/WatchedFifo.h"

using namespace edittest;

namespace {
QString writePicture(Edit& e, const QString& path) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  const QString file = e.env.writeFile(path);
  picture.save(file, "JPG");
  return file;
}
void focusIn(QWidget* area) {
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(area, &in);
}
void savePicture(QWidget* w, const QString& name) {
  w->show();
  QCoreApplication::processEvents();
  QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/") + name));
}
}  // namespace

class EditEditorTests : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { spellkit::setDialogRunner({}); }

  // Save stores the trimmed text and shows "T" only for a text; Cancel and
  // the close of the quiz window store nothing; Paste pastes as a paste
  // into any field does.
  void teachEditor() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    platform::push(w->cmdTeach);
    frmTeach* editor = frmTeach::existing();
    QVERIFY(editor);
    QCOMPARE(editor->txtTeach->text(), QString("Teach two."));
    editor->txtTeach->setPlainText("  Splint it.  ");
    platform::push(editor->cmdRead);
    QCOMPARE(e.env.speech->texts(), QStringList{"  Splint it.  "});
    platform::push(editor->cmdSave);
    QCOMPARE(e.stored("T2?", "Teach"), QString("Splint it."));
    QVERIFY(editor->isClosed());
    QVERIFY(!w->cmdTeach2->isHidden());

    platform::push(w->cmdTeach);
    frmTeach::existing()->txtTeach->setPlainText("");
    platform::push(frmTeach::existing()->cmdSave);
    QCOMPARE(e.stored("T2?", "Teach"), QString());
    QVERIFY(w->cmdTeach2->isHidden());

    platform::push(w->cmdTeach);
    frmTeach::existing()->txtTeach->setPlainText("Not kept");
    platform::push(frmTeach::existing()->cmdCancel);
    QCOMPARE(e.stored("T2?", "Teach"), QString());

    // Paste brings the clipboard's text less its control characters.
    platform::push(w->cmdTeach);
    e.env.clipboard->setText(QString::fromUtf16(u"\u0001Splint\u009B it.\u007F"));
    QTest::mouseClick(frmTeach::existing()->cmdPaste, Qt::LeftButton);
    QCOMPARE(frmTeach::existing()->txtTeach->text(), QString("Splint it."));
    platform::push(frmTeach::existing()->cmdCancel);

    // A new question being entered is not overwritten; the editor stays.
    platform::push(w->cmdTeach);
    platform::push(w->cmdNew);
    e.env.dialogs->expectMessage("A new question is being entered.  Save it first, then change it.");
    platform::push(frmTeach::existing()->cmdSave);
    QVERIFY(frmTeach::existing());
    QCOMPARE(e.column("Teach", "Trauma"), QStringList(5, ""));

    // The editor closes with the quiz window.
    w->closeWindow();
    Edit::settle();
    QVERIFY(!frmTeach::existing());
  }

  // Copy makes the selected notes the teach text and stores it; the notes'
  // contextual menu ends with Copy, Paste and Cut.
  void copyNotesIntoTeachText() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    platform::push(w->cmdNotes);
    QTextCursor c(w->txtNotes->document());
    c.setPosition(6);
    c.setPosition(12, QTextCursor::KeepAnchor);
    w->txtNotes->setTextCursor(c);
    platform::push(w->cmdCopy);
    QCOMPARE(e.stored("T2?", "Teach"), QString("of two"));
    QCOMPARE(e.env.clipboard->content, QString("of two"));
    QVERIFY(!w->cmdTeach2->isHidden());
    QMenu menu;
    w->txtNotes_MagicSpeller_ConstructContextualMenu(menu);
    QCOMPARE(menu.actions(), (QList<QAction*>{w->EditCopy(), w->EditPaste(), w->EditCut()}));
    // The menu as shown lists Copy, Paste and Cut once, the window's last.
    const std::unique_ptr<QMenu> shown = w->txtNotes->contextMenu(QPoint(2, 2));
    QStringList names;
    for (QAction* a : shown->actions())
      if (!a->isSeparator()) names << a->text().section('\t', 0, 0).remove('&').toLower();
    QCOMPARE(names.count("copy") + names.count("paste") + names.count("cut"), 3);
    QCOMPARE(shown->actions().mid(shown->actions().size() - 3),
             (QList<QAction*>{w->EditCopy(), w->EditPaste(), w->EditCut()}));
  }

  // The open dialogs start in the program's Pictures and Video folders and
  // list every picture format shown (a PNG can be picked); the video
  // preview plays, pauses, steps and sets the volume from its bar.
  void attachmentDialogsAndVideoBar() {
    Edit e;
    QImage png(20, 10, QImage::Format_RGB32);
    png.fill(Qt::darkRed);
    const QString picture = e.env.writeFile(e.env.appFolder() + "/Pictures/chart.png");
    QVERIFY(png.save(picture, "PNG"));
    const QString video = e.env.writeFile(e.env.appFolder() + "/Video/clip.mp4", "movie");
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdImage);
    frmImage* editor = frmImage::existing();
    e.env.dialogs->expectOpenFile(picture);
    platform::push(editor->cmdLoad);
    e.env.dialogs->expectOpenFile(video);
    platform::push(editor->cmdLoadVideo);
    QCOMPARE(e.env.dialogs->lastFolders,
             QStringList({e.env.appFolder() + "/Pictures", e.env.appFolder() + "/Video"}));
    QVERIFY2(e.env.dialogs->lastFilters.first().contains("*.png"),
             qPrintable(e.env.dialogs->lastFilters.first()));
    QVERIFY(e.env.dialogs->lastFilters.first().contains("*.jpg"));
    QCOMPARE(e.stored("T1?", "Picture"), QString("chart.png"));
    QCOMPARE(e.stored("T1?", "Video"), QString("clip.mp4"));
    QVERIFY(!editor->Canvas1->backdrop().isNull());

    QWidget* bar = editor->mov1->controller();
    QVERIFY(bar && !bar->isHidden());
    auto* play = bar->findChild<QToolButton*>("playPause");
    e.env.media->log->events.clear();
    play->click();
    play->click();
    bar->findChild<QToolButton*>("stepForward")->click();
    bar->findChild<QToolButton*>("stepBack")->click();
    bar->findChild<QSlider*>("volume")->setValue(40);
    QCOMPARE(e.env.media->log->events,
             QStringList({"play " + video, "pause " + video, "step 1 " + video,
                          "step -1 " + video}));
    QCOMPARE(editor->mov1->movie()->volume(), 40);
  }

  // Loading stores the chosen file's plain name; delete asks first; a
  // stored name that is not a plain name is never opened.
  void attachmentEditor() {
    Edit e;
    const QString picture = writePicture(e, e.env.appFolder() + "/Pictures/new pic.jpg");
    const QString video = e.env.writeFile(e.env.appFolder() + "/Video/clip.mp4", "movie");
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdImage);
    frmImage* editor = frmImage::existing();
    QVERIFY(editor);
    QCOMPARE(editor->txtImage->text(), QString());
    QVERIFY(!editor->cmdDelete->isEnabled() && !editor->cmdDeleteVideo->isEnabled());

    e.env.dialogs->expectOpenFile("");
    platform::push(editor->cmdLoad);
    QCOMPARE(e.stored("T1?", "Picture"), QString());
    e.env.dialogs->expectOpenFile(picture);
    platform::push(editor->cmdLoad);
    QCOMPARE(e.stored("T1?", "Picture"), QString("new pic.jpg"));
    QCOMPARE(w->txtImage->text(), QString("new pic.jpg"));
    QCOMPARE(editor->txtImage->text(), QString("new pic.jpg"));
    QVERIFY(!editor->Canvas1->backdrop().isNull());
    QVERIFY(!w->cmdPicture->isHidden());
    QVERIFY(!editor->cmdDelete->isEnabled());
    e.env.dialogs->expectOpenFile(e.env.home() + "/elsewhere/../" + "clip.mp4");
    e.env.writeFile(e.env.home() + "/clip.mp4", "movie");
    platform::push(editor->cmdLoadVideo);
    QCOMPARE(e.stored("T1?", "Video"), QString("clip.mp4"));
    QCOMPARE(e.count(), 9);

    // Delete: No keeps the name, Yes empties it; the button stays disabled.
    platform::push(editor->cmdExit);
    platform::push(w->cmdImage);
    editor = frmImage::existing();
    QVERIFY(editor->cmdDelete->isEnabled());
    e.env.dialogs->expectYesNo(false, "Do you really want to delete this picture? ");
    platform::push(editor->cmdDelete);
    QCOMPARE(e.stored("T1?", "Picture"), QString("new pic.jpg"));
    QVERIFY(!editor->cmdDelete->isEnabled());
    e.env.dialogs->expectYesNo(true, "Do you really want to delete this picture? ");
    platform::push(editor->cmdDelete);
    QCOMPARE(e.stored("T1?", "Picture"), QString());
    QVERIFY(editor->Canvas1->isHidden() && w->cmdPicture->isHidden());
    e.env.dialogs->expectYesNo(true, "Do you really want to delete this video? ");
    platform::push(editor->cmdDeleteVideo);
    QCOMPARE(e.stored("T1?", "Video"), QString());
    QVERIFY(editor->mov1->isHidden());
    Q_UNUSED(video);

    // A name that leads out of the folders opens nothing.
    platform::push(editor->cmdExit);
    writePicture(e, e.env.appFolder() + "/secret.jpg");
    QVERIFY(e.db()->execute("UPDATE Questions SET Picture = '../secret.jpg', "
                            "Video = '../clip.mp4' WHERE Question = 'T1?'"));
    w->ReloadChapter();
    e.env.media->opened.clear();
    platform::push(w->cmdImage);
    editor = frmImage::existing();
    QCOMPARE(editor->txtImage->text(), QString("../secret.jpg"));
    QVERIFY(editor->Canvas1->backdrop().isNull());
    for (const QString& opened : e.env.media->opened) QVERIFY(!opened.contains(".."));
  }

  // A name typed into Load Image's or Load Video's dialog that stands for
  // a FIFO, a device or a folder: one box says it cannot be used, and
  // nothing changes, neither the bank nor the editor nor the quiz window; a
  // FIFO is not even opened (the program would wait on it until another
  // program wrote to it). A symbolic link to a file is taken as the file.
  void loadRefusesWhatIsNoFile_data() {
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("standing");
    for (const bool video : {false, true})
      for (const char* standing : {"a FIFO", "a link to a FIFO", "a folder", "a device", "a link to a file"})
        QTest::newRow(qPrintable(QString(video ? "video: " : "picture: ") + standing)) << video << standing;
  }
  void loadRefusesWhatIsNoFile() {
    QFETCH(bool, video);
    QFETCH(QString, standing);
    Edit e;
    const QString folder = e.env.appFolder() + (video ? "/Video" : "/Pictures");
    writePicture(e, e.env.appFolder() + "/Pictures/two.jpg");
    e.env.writeFile(e.env.appFolder() + "/Video/two.mp4", "movie");
    const QString chosen = standing == "a device" ? QString("/dev/null") : folder + "/chosen.jpg";
    std::optional<testsupport::WatchedFifo> fifo;
    if (standing == "a FIFO") fifo.emplace(chosen);
    if (standing == "a link to a FIFO") {
      fifo.emplace(folder + "/pipe");
      QVERIFY(QFile::link(fifo->path(), chosen));
    }
    if (standing == "a folder") QVERIFY(QDir().mkpath(chosen));
    if (standing == "a link to a file") QVERIFY(QFile::link(folder + (video ? "/two.mp4" : "/two.jpg"), chosen));
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);  // T2?, with its picture and video
    platform::push(w->cmdImage);
    frmImage* editor = frmImage::existing();
    const qint64 preview = editor->Canvas1->backdrop().cacheKey();
    QVERIFY(editor->mov1->movie());
    const QString column = video ? "Video" : "Picture";
    const QString before = video ? "two.mp4" : "two.jpg";
    platform::TextField* field = video ? editor->txtVideo : editor->txtImage;
    platform::TextField* quizField = video ? w->txtVideo : w->txtImage;
    QCOMPARE(field->text(), before);

    const bool taken = standing == "a link to a file";
    e.env.dialogs->expectOpenFile(chosen);
    if (!taken)
      e.env.dialogs->expectMessage("The " + column.toLower() + " " + quoted(chosen) +
                                   " cannot be used: it is a folder, a device or a pipe, not a file.");
    platform::push(video ? editor->cmdLoadVideo : editor->cmdLoad);
    QVERIFY(e.env.dialogs->allAnswersUsed());
    const QString now = taken ? "chosen.jpg" : before;
    QCOMPARE(e.stored("T2?", column), now);
    QCOMPARE(field->text(), now);
    QCOMPARE(quizField->text(), now);
    if (taken) return;
    QCOMPARE(editor->Canvas1->backdrop().cacheKey(), preview);
    QCOMPARE(editor->mov1->movie()->path(), e.env.appFolder() + "/Video/two.mp4");
    QVERIFY(w->Canvas4->isHidden() && w->mov1->isHidden());  // "P" and "V" were not pressed
    if (fifo) {
      QVERIFY2(!fifo->opened(), "the FIFO was opened");
      QVERIFY(fifo->stillAFifo());
    }
  }

  // A FIFO or a folder standing in the Pictures and Video folders under the
  // names the bank gives a question: as for missing files, "P" shows no
  // picture, "V" a player without a movie, and the editor empty previews,
  // with no box; a FIFO is never opened.
  void bankNamesThatAreNoFilesShowNothing_data() {
    QTest::addColumn<bool>("folders");
    QTest::newRow("FIFOs") << false;
    QTest::newRow("folders") << true;
  }
  void bankNamesThatAreNoFilesShowNothing() {
    QFETCH(bool, folders);
    Edit e;
    const QString picture = e.env.appFolder() + "/Pictures/two.jpg";
    const QString video = e.env.appFolder() + "/Video/two.mp4";
    std::optional<testsupport::WatchedFifo> pictureFifo, videoFifo;
    if (folders) {
      QVERIFY(QDir().mkpath(picture) && QDir().mkpath(video));
    } else {
      QVERIFY(QDir().mkpath(e.env.appFolder() + "/Pictures") && QDir().mkpath(e.env.appFolder() + "/Video"));
      pictureFifo.emplace(picture);
      videoFifo.emplace(video);
    }
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    QCOMPARE(w->txtImage->text(), QString("two.jpg"));
    QVERIFY(!w->cmdPicture->isHidden());
    platform::push(w->cmdPicture);
    QVERIFY(w->Canvas4->isHidden());
    platform::push(w->cmdVideo);
    QVERIFY(!w->mov1->isHidden());
    QVERIFY(!w->mov1->movie());
    platform::push(w->cmdImage);
    frmImage* editor = frmImage::existing();
    QCOMPARE(editor->txtImage->text(), QString("two.jpg"));
    QVERIFY(editor->Canvas1->backdrop().isNull());
    QVERIFY(!editor->mov1->movie());
    QVERIFY(e.env.dialogs->messages().isEmpty());
    for (auto* fifo : {&pictureFifo, &videoFifo})
      if (*fifo) QVERIFY2(!(*fifo)->opened(), qPrintable((*fifo)->path() + " was opened"));
  }

  // The editor refuses while a new question is entered, speaks its help,
  // and closes with the quiz window.
  void attachmentEditorRefusesAndHelps() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdImage);
    frmImage* editor = frmImage::existing();
    platform::push(w->cmdNew);
    e.env.dialogs->expectMessage("A new question is being entered.  Save it first, then change it.");
    platform::push(editor->cmdLoad);
    QCOMPARE(e.env.dialogs->messages().size(), 1);  // no file dialog came

    platform::push(editor->cmdRead);
    QCOMPARE(editor->cmdRead->text(), QString("Stop"));
    QCOMPARE(e.env.speech->said.size(), 3);
    QVERIFY(e.env.speech->texts().first().startsWith("Pictures and videos must be stored"));
    platform::push(editor->cmdRead);
    QCOMPARE(e.env.speech->said.last().text, QString(" "));
    QVERIFY(e.env.speech->said.last().interrupt);
    QCOMPARE(editor->cmdRead->text(), QString("Help"));

    w->closeWindow();
    Edit::settle();
    QVERIFY(!frmImage::existing());
  }

  // Focus colours the misspelled words of four of the areas red and the
  // rest black, whatever text colour the settings gave them, as the screen
  // shows, and puts no step into the undo history; focusing txtC colours
  // nothing, and the next question is shown in the settings' colour again.
  // Without the dictionary nothing changes and the full check says so.
  void focusHighlighting() {
    Edit e;
    e.env.spelling->ready = true;
    QVERIFY(e.db()->execute("UPDATE Settings1 SET backcolor = '#0000FF'"));
    QVERIFY(e.db()->execute("UPDATE Questions SET A = 'the hart', C = 'the hart' WHERE Chapter = 'Trauma'"));
    frmMain* w = e.open("Trauma");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    const auto letters = [](platform::SpellTextArea* area, int from, int to, Qt::GlobalColor colour) {
      return testsupport::columnsIn(testsupport::shownOnScreen(area->viewport()),
                                    testsupport::letterBox(area, from, to), colour);
    };
    QVERIFY(letters(w->txtA, 0, 8, Qt::blue) > 0);
    testsupport::clickAfterText(w->txtA);
    QVERIFY(w->txtA->hasFocus());
    QCOMPARE(letters(w->txtA, 0, 8, Qt::blue), 0);
    QVERIFY(letters(w->txtA, 0, 3, Qt::black) > 0);
    QCOMPARE(letters(w->txtA, 0, 3, Qt::red), 0);
    QVERIFY(letters(w->txtA, 4, 8, Qt::red) > testsupport::letterBox(w->txtA, 4, 8).width() / 2);
    QCOMPARE(w->txtA->document()->availableUndoSteps(), 0);
    testsupport::clickAfterText(w->txtC);
    QVERIFY(w->txtC->hasFocus());
    QCOMPARE(letters(w->txtC, 0, 8, Qt::red), 0);
    QVERIFY(letters(w->txtC, 0, 8, Qt::blue) > 0);
    QVERIFY(spellkit::fieldsToCheck().isEmpty());
    platform::push(w->cmdNext);
    QCOMPARE(letters(w->txtA, 0, 8, Qt::red), 0);
    QVERIFY(letters(w->txtA, 0, 8, Qt::blue) > 0);

    e.env.spelling->ready = false;
    focusIn(w->txtB);
    QCOMPARE(spellkit::fieldsToCheck().size(), 1);
    w->_QuestionsUnlockQuestions_Action();  // a locked question is not checked
    e.env.dialogs->expectMessage("The spelling database could not be found.");
    w->_SpellCheck_Action();
    QVERIFY(spellkit::fieldsToCheck().isEmpty());
  }

  // "Spell" walks question, A to D and notes in order; a correction is an
  // edit like typing: "Update" is offered, moving waits, and Update stores it.
  // While locked nothing is corrected.
  void spellCheckAllSixAreas() {
    Edit e;
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    const std::pair<platform::SpellTextArea*, const char*> texts[] = {
        {w->txtQuestion, "qq the"}, {w->txtA, "aa"}, {w->txtB, "the bb"},
        {w->txtC, "cc cc"},         {w->txtD, "dd"}, {w->txtNotes, "hart"}};
    for (auto [area, text] : texts) area->setPlainText(text);
    QStringList found;
    spellkit::setDialogRunner([&](spellkit::SpellCheckDialog& d) {
      while (d.walk().atWord()) {
        const QString word = d.walk().word();
        found << word;
        if (word == "aa") {
          d.cmdLearn->click();
        } else if (word == "cc") {
          d.cmdIgnore->click();
        } else if (word == "hart") {
          // The replacement pasted, less its control characters.
          QGuiApplication::clipboard()->setText(QString::fromUtf16(u"he\u0001art\u009B"));
          d.replaceWith->selectAll();
          QTest::keyClick(d.replaceWith, Qt::Key_V, Qt::ControlModifier);
          d.cmdReplace->click();
        } else {
          d.cmdSkip->click();
        }
      }
    });
    e.env.dialogs->expectMessage("The spell check is complete.");
    platform::push(w->cmdSpell);
    QCOMPARE(found, QStringList({"qq", "aa", "bb", "cc", "dd", "hart"}));
    QCOMPARE(w->txtNotes->text(), QString("heart"));
    QCOMPARE(e.env.spelling->learned, QStringList{"aa"});
    // The word learnt is no longer marked; the words skipped still are.
    QCOMPARE(testsupport::markedWords(w->txtA), QStringList());
    QCOMPARE(testsupport::markedWords(w->txtB), QStringList{"bb"});
    QVERIFY(spellkit::fieldsToCheck().isEmpty());
    QCOMPARE(buttons(w), QString("First- Back- Nexth Last- New- Saveh Update+ Delete- Exit- "
                                 "Images+ Spell+ Teach+"));
    platform::push(w->cmdSave2);
    QCOMPARE(e.stored("qq the", "Memo"), QString("heart"));

    w->_QuestionsLockQuestions_Action();
    w->txtNotes->setPlainText("hart");
    e.env.dialogs->expectMessage("Please unlock the questions to check their spelling.");
    w->_SpellCheck_Action();
    QCOMPARE(w->txtNotes->text(), QString("hart"));
    QVERIFY(w->cmdSave2->isHidden());
    QVERIFY(w->cmdNext->isEnabled() && !w->cmdNext->isHidden());
  }

  // Pictures of the editing windows, to be looked at, whose captions all fit.
  void picturesOfTheWindows() {
    Edit e;
    e.env.useRuntimeFolder();
    app::installPictureLookup();
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNext);
    platform::push(w->cmdNotes);
    platform::push(w->cmdTransfer);
    savePicture(w, "frmMain_unlocked.png");
    platform::push(w->cmdNew);
    savePicture(w, "frmMain_new.png");
    platform::push(w->cmdTeach);
    frmTeach::existing()->txtTeach->setPlainText("Splint above and below the injury.");
    savePicture(frmTeach::existing(), "frmTeach.png");
    platform::push(w->cmdImage);
    savePicture(frmImage::existing(), "frmImage.png");
    // Every caption of the quiz window and the two editors fits its box.
    const QList<platform::Window*> shown = {w, frmTeach::existing(), frmImage::existing()};
    for (platform::Window* window : shown) QCOMPARE(testsupport::unfitLabels(window), QStringList());
    w->txtQuestion->setPlainText("Wich splint?");
    spellkit::SpellCheckDialog dialog({w->txtQuestion});
    savePicture(&dialog, "SpellCheck.png");
    platform::setPictureLookup({});
    app::forgetPictures();
  }
};

QUORVANE_TEST(EditEditorTests)
#include "editors_tests.moc"
