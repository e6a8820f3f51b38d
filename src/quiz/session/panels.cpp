// The picture viewer Canvas4 and the movie player mov1, with the "P" and "V"
// buttons that show them. A file name from the database is used only as a
// plain name inside the Pictures or Video folder beside the program.
#include "platform/RegularFiles.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace {
QString attachmentFile(const QString& folder, const QString& name) {
  return platform::fileInFolder(platform::child(platform::files().applicationFolder(), folder),
                                name);
}
}  // namespace

// Shows the picture at its own size in the window's top-left corner, or
// hides it. A picture that cannot be read shows nothing.
void frmMain::cmdPicture_Action() {
  if (!Canvas4->isHidden()) {
    Canvas4->hide();
    return;
  }
  const QString path = attachmentFile("Pictures", txtImage->text());
  const QPixmap picture = QPixmap::fromImage(platform::readPicture(path));
  if (picture.isNull()) return;
  Canvas4->move(Canvas4->parentWidget()->mapFrom(content(), QPoint(0, 0)));
  Canvas4->resize(picture.size());
  Canvas4->setBackdrop(picture);
  Canvas4->show();
  Canvas4->raise();
}

// Shows the player with the question's video, waiting to be started, or
// stops and removes it. A video that cannot be opened leaves the player empty.
void frmMain::cmdVideo_Action() {
  if (!mov1->isHidden()) {
    mov1->stop();
    mov1->resize(1, 1);
    mov1->hide();
    content()->update();
    cmb1->setFocus();
    if (!holdsUnstoredTyping()) UpdateDisplay();
    cmdVideo->setFocus();
    return;
  }
  mov1->show();
  mov1->raise();
  const QString path = attachmentFile("Video", txtVideo->text());
  std::unique_ptr<platform::Movie> movie;
  if (!path.isEmpty()) movie = platform::media().openMovie(path);
  // A file that cannot be opened leaves the player shown with no movie (never
  // the movie of an earlier question).
  mov1->setMovie(std::move(movie));
}

bool frmMain::Canvas4_MouseDown(int, int) {
  Canvas4->hide();
  return false;
}
