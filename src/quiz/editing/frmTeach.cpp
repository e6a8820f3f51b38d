/*
 * Holds the teach-text editor and the quiz window's list of open editors. Each editor registers
 * through closeWithQuizWindow in its Event_Open, and frmMain keeps a QPointer to it. The quiz
 * window's Event_Close closes every editor still open. frmTeach copies its text into the quiz
 * window's teach field and has that window write the shown question.
 */
#include "quiz/editing/frmTeach.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

namespace editors {
void closeWithQuizWindow(platform::Window& editor) {
  if (frmMain* quiz = frmMain::existing()) quiz->closeWithIt(editor);
}
}  // namespace editors

void frmMain::closeWithIt(platform::Window& editor) {
  // Pointers to editors already destroyed are dropped before appending, so the list does not grow
  // with closed windows.
  editors_.removeIf([](const QPointer<platform::Window>& gone) { return gone.isNull(); });
  editors_.append(&editor);
}

void frmMain::Event_Close() { closeEditors(); }

void frmMain::closeEditors() {
  // The list is taken and emptied before any close, so a close that registers or touches editors_
  // does not change the list being walked.
  for (const QPointer<platform::Window>& editor : std::exchange(editors_, {}))
    if (editor && !editor->isClosed()) editor->closeWindow();
}

frmTeach::frmTeach() { setObjectName("frmTeach"); }

void frmTeach::Layout() {
  setWindowTitle("Enter Teach Text");
  setContentSize(700, 470);
  setMinimumContentSize(64, 64);
  setFrame(/*closeBox*/ true, /*minimise*/ true, /*maximise*/ false, /*resizable*/ false);
  setBackdrop(platform::lookupPicture("Bluff_med"));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmTeach::CreateControls() {
  using D = platform::Decl<frmTeach>;
  static const D kControls[] = {
      D::of("GroupBox1", &frmTeach::GroupBox1).at(141, 361, 435, 58),
      D::of("cmdRead", &frmTeach::cmdRead).at(161, 380, 76, 20).text("Read").in("GroupBox1")
          .action(&frmTeach::cmdRead_Action),
      D::of("cmdSave", &frmTeach::cmdSave).at(385, 380, 69, 20).text("Save").in("GroupBox1")
          .action(&frmTeach::cmdSave_Action),
      D::of("cmdCancel", &frmTeach::cmdCancel).at(488, 380, 71, 20).text("Cancel").in("GroupBox1")
          .cancelButton().action(&frmTeach::cmdCancel_Action),
      D::of("cmdPaste", &frmTeach::cmdPaste).at(278, 380, 64, 20).text("Paste").in("GroupBox1")
          .defaultButton().action(&frmTeach::cmdPaste_Action),
      D::of("GroupBox2", &frmTeach::GroupBox2).at(141, 41, 418, 264),
      D::of("txtTeach", &frmTeach::txtTeach).at(181, 69, 338, 204).in("GroupBox2").multiline(),
  };
  platform::buildControls(*this, kControls);
  // The program writes its texts' line breaks as carriage returns.
  txtTeach->setLineBreak("\r");
}

void frmTeach::Event_Open() {
  editors::closeWithQuizWindow(*this);
  txtTeach->setFocus();
}

void frmTeach::cmdRead_Action() { platform::speech().say(txtTeach->text(), false); }

void frmTeach::cmdPaste_Action() { txtTeach->pasteText(platform::clipboard().text()); }

// Hands the text to the quiz window, which stores it with the shown question.
void frmTeach::cmdSave_Action() {
  frmMain* quiz = frmMain::existing();
  if (!quiz) {
    closeWindow();
    return;
  }
  // Each step depends on the one before: the text is copied into the quiz window, its Save button
  // is enabled, then the question is written. On a failed write this editor stays open with its
  // text. On success the teach button is shown only for non-empty text.
  if (!quiz->canWriteShownQuestion()) return;
  quiz->txtTeach->setText(txtTeach->text());
  quiz->cmdSave2->show();
  quiz->cmdSave2->setEnabled(true);
  if (!quiz->writeShownQuestion()) return;
  quiz->cmdTeach2->setVisible(!txtTeach->text().isEmpty());
  closeWindow();
}

void frmTeach::cmdCancel_Action() { closeWindow(); }
