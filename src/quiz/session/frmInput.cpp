/*
 * Asks how many questions a random test should hold, in an application-modal box centred on the
 * primary screen. The quiz window fills in the title and the hidden mode field. Ok checks the
 * count, copies it into the quiz window's own input field, calls that window's chapter or
 * whole-bank test according to the mode, and closes. Cancel only closes.
 */
#include "quiz/session/frmInput.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

frmInput::frmInput() { setObjectName("frmInput"); }

void frmInput::Layout() {
  setWindowTitle("Vantrel Software");
  setContentSize(421, 190);
  setFrame(/*closeBox*/ true, /*minimise*/ true, /*maximise*/ false, /*resizable*/ false);
  setWindowModality(Qt::ApplicationModal);
  // Centring uses the window's own rect, so it must follow the size set above; with no primary
  // screen the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmInput::CreateControls() {
  using D = platform::Decl<frmInput>;
  static const D kControls[] = {
      D::of("txtTrace", &frmInput::txtTrace).at(391, 115, 30, 26).hidden().readOnly(),
      D::of("cmdOK", &frmInput::cmdOK).at(123, 141, 73, 20).text("Ok").defaultButton()
          .action(&frmInput::cmdOK_Action),
      D::of("cmdCancel", &frmInput::cmdCancel).at(225, 141, 73, 20).text("Cancel").cancelButton()
          .action(&frmInput::cmdCancel_Action),
      D::of("txtInput", &frmInput::txtInput).at(179, 84, 62, 20).centred().takesTab(),
      D::of("lblTitle", &frmInput::lblTitle).at(20, 22, 381, 25).text("lblTitle").centred(),
  };
  platform::buildControls(*this, kControls);
  // The keyboard's order: the prompt's field, the buttons, the hidden mode
  // last (Tab types a tab in the field; Shift+Tab leaves it).
  setTabOrder(txtInput, cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  setTabOrder(cmdCancel, txtTrace);
}

void frmInput::Event_Open() { txtInput->setFocus(); }

void frmInput::cmdOK_Action() {
  OpenQuestionDatabase(QV2D);
  txtInput->setFocus();
  const QString count = txtInput->text();
  // An empty count does nothing: no message is shown and the dialog stays open.
  if (count.isEmpty()) return;
  if (!quiz::typedCount(count)) {
    platform::dialogs().message("You must enter a numeric value.");
    return;
  }
  const QString mode = txtTrace->text();
  // A mode other than "1" or "2" closes the dialog without building a test.
  if (mode == "1" || mode == "2") {
    frmMain* quiz = frmMain::instance();
    // The random tests read their count from the quiz window's field, not from this dialog.
    quiz->txtInput->setText(count);
    if (mode == "1")
      quiz->CallRandomChapter();
    else
      quiz->CallRandomAll();
  }
  closeWindow();
}

void frmInput::cmdCancel_Action() { closeWindow(); }
