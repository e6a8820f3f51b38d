// Opening the printing centre, its backdrop, the print options, "Build Test ",
// "Exit", and the guard that lets one printout run at a time.
#include <QCloseEvent>
#include <QPainter>

#include "contents/frmContents.h"
#include "platform/ControlText.h"
#include "platform/Isolated.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"

frmBuild::frmBuild() = default;
frmBuild::~frmBuild() = default;

// Own connection, default title from the quiz window's chapter key, the stored
// print settings, and the window-size mode.
void frmBuild::Event_Open() {
  ResizeMode = 0;
  OpenQuestionDatabase(QV2D);

  const QString key = frmMain::instance()->txtK->text();
  txtTestTitle->setText(quiz::sameText(key, "All") ? QStringLiteral("All Chapters") : key);

  loadSettings();

  if (quiz::sameText(frmContents::instance()->txtDetect->text(), "Max"))
    showMaximized();
  else
    showNormal();
}

// The backdrop back1, stretched over the whole window.
void frmBuild::Event_Paint(QPainter& g) {
  const QPixmap picture = app::back1();
  if (!picture.isNull()) g.drawPixmap(QRect(QPoint(0, 0), contentSize()), picture, picture.rect());
}

void frmBuild::Event_Resized() { content()->update(); }
void frmBuild::Event_Resizing() { content()->update(); }

// Choosing a print option enables "Build Test "; the option is read when it is pressed.
void frmBuild::optNoAnswers_Action() { cmdBuild->setEnabled(true); }
void frmBuild::optAnswers_Action() { cmdBuild->setEnabled(true); }
void frmBuild::optNotes_Action() { cmdBuild->setEnabled(true); }
void frmBuild::optNotesAnswers_Action() { cmdBuild->setEnabled(true); }

void frmBuild::cmdBuild_Action() {
  if (optNotes->value()) PrintNotesNoAnswers();
  if (optNotesAnswers->value()) PrintAnswersAndNotes();
  if (optAnswers->value()) PrintAnswers();
  if (optNoAnswers->value()) PrintQuestions();
}

// The stored fonts back in the quiz window, which comes to the front; the
// printing centre closes. Ignored while a printout runs.
void frmBuild::cmdExit_Action() {
  if (printing_) return;
  frmMain::instance()->CallFonts();
  platform::bringToFront(platform::windowBefore(this, frmMain::instance()));
  closeWindow();
}

// The close box waits for a running printout as Exit does.
void frmBuild::closeEvent(QCloseEvent* e) {
  if (printing_) {
    e->ignore();
    return;
  }
  ElasticWindow::closeEvent(e);
}

void frmBuild::runPrintout(const std::function<void()>& printout) {
  if (printing_) return;
  printing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{printing_};
  printout();
}

printing::PrintStyle frmBuild::printStyle() const {
  printing::PrintStyle s;
  s.title = platform::isolated(txtTestTitle->text());
  s.typeface = txtFont->text();
  s.bodySize = printing::bodySizeFromText(txtPrintFont->text());
  s.titleColour = recTitleColor->fillColor();
  s.textColour = recTextColor->fillColor();
  return s;
}
