#pragma once
// The chapter review reader: the quiz window's current question set as a
// review text (each question with its correct answer and teach text), shown,
// read aloud numbered, unnumbered or with all the choices, and printed with
// the printing centre's settings.
//
// The reader keeps no state beyond its controls: txtRead holds the text,
// which of "Don't Number" (cmdNo) and "Number" (cmdYes) is visible tells
// whether it is numbered, and txtGuide reads "Show All" in the show-all form.
// It keeps no reference to the quiz window: every use reaches its single
// instance afresh. Its controls are declared in frmRead_controls.cpp, the
// text and readings in reading.cpp, the printout in printout.cpp.
//
// The text is built in slices (review/ReviewWalk.h): the window shows its
// first screen at once and stays responsive while a set of any size fills.
// It takes no typing, but can be selected and copied, and its misspelled
// words are marked where it is on screen (platform/LongTextArea.h).
#include "platform/LongTextArea.h"
#include "platform/WindowBuilder.h"
#include "review/ReviewBlocks.h"

class frmMain;
namespace review {
class ReviewWalk;
}

class frmRead : public platform::ElasticWindow, public platform::SingleInstance<frmRead> {
  Q_OBJECT
 public:
  frmRead();

  // ===== controls, in creation order ====================================
  platform::PushButton* cmdRead = nullptr;
  platform::PushButton* cmdPrint = nullptr;
  platform::PushButton* cmdStop = nullptr;
  platform::PushButton* cmdExit = nullptr;
  platform::PushButton* cmdNo = nullptr;
  platform::GroupBox* frm1 = nullptr;
  platform::LongTextArea* txtRead = nullptr;
  platform::TextField* txtV = nullptr;
  platform::PushButton* cmdYes = nullptr;
  platform::PushButton* PushButton1 = nullptr;
  platform::TextField* txtGuide = nullptr;

  // ===== handlers =======================================================
  void cmdRead_Action();
  void cmdPrint_Action();
  void cmdStop_Action();
  void cmdExit_Action();
  void cmdNo_Action();
  void cmdYes_Action();
  void PushButton1_Action();

  void Event_Open() override;

  // The review text as built, line breaks as carriage returns.
  QString reviewText() const;
  // True while the text is still being built.
  bool building() const;
  // True while the reading still hands blocks to speech.
  bool speaking() const;
  // A closed reader is not shown again by an opener that still holds it.
  void setVisible(bool visible) override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // "Review of Chapter  - " and the chapter key of the quiz window's set.
  void showTitle(const frmMain& quiz);
  // The quiz window, or nothing when its set could not be read (said once).
  frmMain* readableQuiz();
  // Walks the quiz window's set from the row it stands on to its end,
  // appending one block per row to txtRead (and handing it to speech when
  // speak is set); the set is left on its first row, shown, at once, with
  // the quiz window's position, progress bar and mark cursor in step (unless
  // the quiz window holds typing not yet stored, which stays as it is), and
  // the quiz window's txtN holds the number of blocks.
  void walk(frmMain& quiz, review::BlockKind kind, bool speak);
  // The start of the three readings: the marker, speech stopped, the text
  // emptied, the buttons telling whether the text will be numbered.
  void beginReading(const QString& guide, bool numbered);
  void endWalk();
  review::ReviewWalk* walk_ = nullptr;
  bool printing_ = false;  // a printout is under way
};
