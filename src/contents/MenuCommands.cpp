// The application menu bar's commands, handled by the table of contents.
#include <QAction>

#include "contents/frmAbout.h"
#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

const QString frmContents::kWebSite = "https://quorvane.example.com/";
const QString frmContents::kUserGuide = "https://quorvane.example.com/help/user-guide.pdf";
const QString frmContents::kInstructionVideos = "https://quorvane.example.com/help/videos";

// The program ends at once, asking nothing, unless the quiz window holds an
// edit not yet stored: that window then comes to the front with it.
void frmContents::endProgram() {
  if (frmMain::heldByPendingEdit()) return;
  platform::quitProgram(0);
}

bool frmContents::_FileQuit_Action() {
  endProgram();
  return false;
}
bool frmContents::_FileEnd_Action() { return _FileQuit_Action(); }
bool frmContents::_Quit_Action() { return _FileQuit_Action(); }
bool frmContents::_AboutC_Action() { return _HelpAboutMorrowline_Action(); }
bool frmContents::_ClearClearChpterScoreMemory_Action() { return false; }

void frmContents::CallMessage() { platform::dialogs().message("Cannot Delete Or Rename A Core Chapter"); }

// Stores the mode in the first Recall row, shows it in the title, applies it
// and offers the other mode.
void frmContents::setWindowMode(const QString& mode) {
  rs = QV2D->select("select * from Recall");
  rs.moveFirst();
  rs.edit();
  rs.setField("Count", mode);
  if (rs.eof() || !rs.update())
    platform::dialogs().message("The window size could not be saved for the next start.");
  txtDetect->setText(mode);
  setWindowTitle("Table Of Contents - Quorvane Version 1.0 - Windows Version  - " + txtDetect->text());
  if (mode == "Max")
    showMaximized();
  else
    showNormal();
  update();
  mnuMax()->setEnabled(mode != "Max");
  mnuNormal()->setEnabled(mode == "Max");
}

bool frmContents::_mnuMax_Action() {
  setWindowMode("Max");
  return false;
}

bool frmContents::_mnuNormal_Action() {
  setWindowMode("Normal");
  return false;
}

bool frmContents::_AccessC_Action() {
  platform::browser().open(kWebSite);
  return false;
}

bool frmContents::_Help_User_Guide_Action() {
  platform::browser().open(kUserGuide);
  return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action() {
  platform::browser().open(kInstructionVideos);
  return false;
}

bool frmContents::_HelpAboutMorrowline_Action() {
  frmAbout* about = frmAbout::instance();
  about->show();
  about->raise();
  return false;
}

bool frmContents::_Options_Upgrade_Action() { return false; }
