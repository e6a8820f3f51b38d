/*
 * Edits the picture and video names attached to the quiz window's shown question. Two constant
 * Kind descriptors hold, for each media type, the editor field, delete button, database column,
 * quiz window field, folder, dialog title, filter and confirmation question. This lets load,
 * remove, preview and store serve both columns of buttons. Event_Open copies the quiz window's
 * names in and previews them. Load and remove then check that the quiz window can write, and store
 * puts the name into the quiz set's current row and has the quiz window write and show the
 * question inside one transaction.
 */
#include "quiz/editing/frmImage.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/RegularFiles.h"
#include "platform/Services.h"
#include "quiz/editing/frmTeach.h"
#include "quiz/layout/frmMain.h"

// Member pointers let one descriptor reach the same role on this editor and on the quiz window,
// selected with ->* at the call site.
struct frmImage::Kind {
  platform::TextField* frmImage::*field;        // the editor's name field
  platform::PushButton* frmImage::*deleteButton;
  QString column;                               // of the question's row
  platform::TextField* frmMain::*quizField;     // the quiz window's name field
  QString folder;                               // beside the application
  QString dialogTitle;
  // A function rather than a string, so the picture pattern list is built each time a dialog
  // opens.
  QString (*filter)();                          // of the open dialog
  QString question;                             // before deleting
};

namespace {
// Every picture format the program can show.
QString pictureFilter() {
  // Lower-casing can turn two reported format names into the same pattern, so duplicates are
  // removed before joining.
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << "*." + QString::fromLatin1(format).toLower();
  patterns.removeDuplicates();
  return "Pictures (" + patterns.join(' ') + ")";
}
// The usual movie files first; the player tries any file.
QString videoFilter() {
  return "Videos (*.mp4 *.m4v *.mov *.avi *.mkv *.webm *.mpg *.mpeg *.wmv *.ogv);;All files (*)";
}

// Preview, load and remove tell the kinds apart by address, so every Kind passed in must be one of
// these two objects, never a copy.
const frmImage::Kind kPicture{&frmImage::txtImage, &frmImage::cmdDelete, "Picture",
                              &frmMain::txtImage, "Pictures", "Choose Picture", pictureFilter,
                              "Do you really want to delete this picture? "};
const frmImage::Kind kVideo{&frmImage::txtVideo, &frmImage::cmdDeleteVideo, "Video",
                            &frmMain::txtVideo, "Video", "", videoFilter,
                            "Do you really want to delete this video? "};

// Read aloud paragraph by paragraph by the Help button, each queued after the one before.
const QStringList kHelp{
    "Pictures and videos must be stored in specific folders in order for this feature to work "
    "correctly.  Images should be stored in the pictures folder in the main application "
    "directory.  Likewise videos are stored in the video directory of the application folder.  "
    "If you would like to add images or videos to your questions, you must first copy your "
    "source files to their prospective directories.",
    "To add a picture, click on the load image button, and select your image from the Pictures "
    "folder.  Likewise to add a video to a question, click on the Load Video button and select "
    "the desired file from the Videos folder",
    "The image or video file name will be stored in the database and attached to the question.  "
    "To play, click on the P button to display a picture, and the V button to display a video on "
    "the main test page."};

// The kind's folder beside the application.
QString folderOf(const frmImage::Kind& kind) {
  return platform::child(platform::files().applicationFolder(), kind.folder);
}
// The file a stored name stands for: only a plain name, only in its folder.
QString storedFile(const frmImage::Kind& kind, const QString& name) {
  return platform::fileInFolder(folderOf(kind), name);
}
}  // namespace

frmImage::frmImage() { setObjectName("frmImage"); }

void frmImage::Layout() {
  setWindowTitle("Add Images And Videos To Questions");
  setContentSize(1084, 694);
  setMinimumContentSize(64, 64);
  setFrame(/*closeBox*/ true, /*minimise*/ true, /*maximise*/ false, /*resizable*/ false);
  // Centres the window on the primary screen's free area; with no screen it stays where it was
  // placed.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmImage::CreateControls() {
  using D = platform::Decl<frmImage>;
  static const D kControls[] = {
      D::of("Canvas3", &frmImage::Canvas3).at(2, 0, 1082, 698).backdrop("White"),
      D::of("txtImage", &frmImage::txtImage).at(25, 46, 226, 20).in("Canvas3"),
      D::of("cmdLoad", &frmImage::cmdLoad).at(25, 640, 103, 20).text("Load Image").in("Canvas3")
          .action(&frmImage::cmdLoad_Action),
      D::of("Canvas1", &frmImage::Canvas1).at(25, 78, 409, 317).in("Canvas3"),
      D::of("cmdDelete", &frmImage::cmdDelete).at(140, 640, 103, 20).text("Delete Image")
          .in("Canvas3").action(&frmImage::cmdDelete_Action),
      D::of("StaticText1", &frmImage::StaticText1).at(27, 24, 224, 17).text("Image File Name")
          .in("Canvas3"),
      D::of("cmdLoadVideo", &frmImage::cmdLoadVideo).at(509, 640, 103, 20).text("Load Video")
          .in("Canvas3").action(&frmImage::cmdLoadVideo_Action),
      D::of("txtVideo", &frmImage::txtVideo).at(509, 46, 226, 21).in("Canvas3"),
      D::of("StaticText2", &frmImage::StaticText2).at(509, 23, 244, 18).text("Video File Name")
          .in("Canvas3"),
      D::of("mov1", &frmImage::mov1).at(509, 78, 402, 317).in("Canvas3"),
      D::of("cmdDeleteVideo", &frmImage::cmdDeleteVideo).at(624, 640, 103, 20)
          .text("Delete Video").in("Canvas3").action(&frmImage::cmdDeleteVideo_Action),
      D::of("cmdRead", &frmImage::cmdRead).at(810, 640, 69, 20).text("Help").in("Canvas3")
          .action(&frmImage::cmdRead_Action),
      D::of("cmdExit", &frmImage::cmdExit).at(905, 640, 58, 20).text("OK").in("Canvas3")
          .action(&frmImage::cmdExit_Action),
  };
  platform::buildControls(*this, kControls);
  // The movie is shown with its controller but waits for the user to play it, and the player takes
  // the movie's size.
  mov1->autoPlay = false;
  mov1->resizesToMovie = true;
  mov1->setController(true);
}

void frmImage::Event_Open() {
  // Registers first, so the editor closes with the quiz window even when that window is not found
  // below.
  editors::closeWithQuizWindow(*this);
  frmMain* quiz = frmMain::existing();
  if (!quiz) return;
  for (const Kind* kind : {&kPicture, &kVideo}) {
    const QString name = (quiz->*kind->quizField)->text();
    (this->*kind->field)->setText(name);
    // An empty name disables its delete button. A stored name is previewed from the kind's folder,
    // and preview skips the empty path storedFile gives for a name it does not accept.
    if (name.isEmpty())
      (this->*kind->deleteButton)->setEnabled(false);
    else
      preview(*kind, storedFile(*kind, name));
  }
}

void frmImage::preview(const Kind& kind, const QString& path) {
  // The picture becomes Canvas1's backdrop; a movie replaces the player's only when openMovie
  // yields one, so a failed open leaves the previous movie in place.
  if (&kind == &kPicture) {
    if (!path.isEmpty()) Canvas1->setBackdrop(QPixmap::fromImage(platform::readPicture(path)));
  } else if (!path.isEmpty()) {
    if (auto movie = platform::media().openMovie(path)) mov1->setMovie(std::move(movie));
  }
}

// Stores the name in the quiz window's current row and has the quiz window
// store and show the question, in one transaction.
bool frmImage::store(const Kind& kind, const QString& name) {
  // Load and remove have already found the quiz window and checked that it can write the shown
  // question before calling this.
  frmMain* quiz = frmMain::existing();
  // Tells whether the transaction ran the body at all. If it did not, the message inside was never
  // shown, so it is shown after.
  bool ran = false;
  const bool stored = quiz->QV2D->transaction([&] {
    ran = true;
    quiz->rs.edit();
    quiz->rs.setField(kind.column, name);
    if (!quiz->rs.update()) {
      platform::dialogs().message("The " + kind.column.toLower() + " was not stored.\r\r" +
                                  quiz->QV2D->lastError());
      return false;
    }
    (quiz->*kind.quizField)->setText(name);
    quiz->cmdSave2->setEnabled(true);
    // The transaction's result is the quiz window's own write, so a failed write counts as a
    // failed store, just as a refused update does.
    return quiz->writeShownQuestion();
  });
  // The database could not even be written to (another program holds it).
  if (!ran) platform::dialogs().message("The " + kind.column.toLower() + " was not stored.\r\r" +
                                        quiz->QV2D->lastError());
  return stored;
}

void frmImage::load(const Kind& kind) {
  // Shown first, since removing a picture hides the canvas.
  if (&kind == &kPicture) Canvas1->show();
  frmMain* quiz = frmMain::existing();
  if (!quiz) {
    closeWindow();
    return;
  }
  if (!quiz->canWriteShownQuestion()) return;
  mFile = platform::dialogs().openFile(kind.dialogTitle, kind.filter(), folderOf(kind));
  if (mFile.isEmpty()) return;
  // A name typed into the dialog may name a FIFO, a device or a folder:
  // none is opened (a FIFO would hold the program until another program
  // wrote to it) nor stored. A missing file's name is stored as any other.
  if (platform::pathKind(mFile) == platform::PathKind::other) {
    platform::dialogs().message("The " + kind.column.toLower() + " " + platform::isolated(mFile) +
                                " cannot be used: it is a folder, a device or a pipe, not a file.");
    return;
  }
  // Only the file name is kept. A file chosen outside the kind's folder is stored by name but
  // looked for in that folder the next time the editor opens.
  const QString name = QFileInfo(mFile).fileName();
  (this->*kind.field)->setText(name);
  // The preview uses the full chosen path, while the stored name is trimmed of blanks.
  preview(kind, mFile);
  if (!store(kind, quiz::trimBlanks(name))) return;
  // Pushing the quiz window's P or V button shows the new attachment there at once.
  platform::PushButton* shows = &kind == &kPicture ? quiz->cmdPicture : quiz->cmdVideo;
  shows->show();
  platform::push(shows);
}

void frmImage::remove(const Kind& kind) {
  platform::TextField* field = this->*kind.field;
  if (!field->text().isEmpty()) (this->*kind.deleteButton)->setEnabled(false);
  frmMain* quiz = frmMain::existing();
  if (!quiz) {
    closeWindow();
    return;
  }
  if (!quiz->canWriteShownQuestion()) return;
  if (!platform::dialogs().askYesNo(kind.question)) return;
  // The field is emptied before storing, so the column is written with the empty name.
  field->setText("");
  if (!store(kind, quiz::trimBlanks(field->text()))) return;
  // A picture hides both the canvas and the quiz window's P button; a video hides only the player.
  if (&kind == &kPicture) {
    Canvas1->hide();
    quiz->cmdPicture->hide();
  } else {
    mov1->hide();
  }
}

void frmImage::cmdLoad_Action() { load(kPicture); }
void frmImage::cmdDelete_Action() { remove(kPicture); }
void frmImage::cmdLoadVideo_Action() { load(kVideo); }
void frmImage::cmdDeleteVideo_Action() { remove(kVideo); }

void frmImage::cmdRead_Action() {
  // Toggles on the caption. Help queues every paragraph and becomes Stop. Stop speaks a single
  // blank with the flag true and puts Help back.
  if (quiz::sameText(cmdRead->text(), "Help")) {
    for (const QString& text : kHelp) platform::speech().say(text, false);
    cmdRead->setText("Stop");
  } else if (quiz::sameText(cmdRead->text(), "Stop")) {
    platform::speech().say(" ", true);
    cmdRead->setText("Help");
  }
}

void frmImage::cmdExit_Action() { closeWindow(); }
