// The review text and its readings: the opening builds the numbered text
// silently; "Number", "Don't Number" and "Show Me All Answers" rebuild it in
// their form and speak it block by block; Read repeats the current
// numbering; Stop and Exit stop the speech.
#include <optional>

#include "data/Database.h"
#include "platform/Isolated.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "review/ReviewWalk.h"
#include "review/frmRead.h"

namespace {
// A single blank spoken with interruption stops whatever is being spoken.
void stopSpeech() { platform::speech().say(" ", true); }

review::QuestionFields shownQuestion(const frmMain& m) {
  return {m.txtQuestion->text(), m.txtA->text(), m.txtB->text(), m.txtC->text(),
          m.txtD->text(),        m.txtAnswer->text(), m.txtTeach->text()};
}
}  // namespace

void frmRead::Event_Open() {
  ResizeMode = 0;
  txtV->setFocus();
  frmMain* quiz = readableQuiz();
  if (!quiz) {
    // Nothing to review: the reader does not open on an empty text.
    closeWindow();
    return;
  }
  showTitle(*quiz);
  txtRead->clear();
  walk(*quiz, review::BlockKind::Numbered, false);
}

void frmRead::setVisible(bool visible) {
  if (visible && isClosed()) return;
  ElasticWindow::setVisible(visible);
}

frmMain* frmRead::readableQuiz() {
  frmMain* quiz = frmMain::instance();
  if (quiz->rs.isValid()) return quiz;
  platform::dialogs().message(
      app::failureMessage("The questions to review could not be read from the database.", quiz->QV2D.get()));
  return nullptr;
}

// The chapter of the set under review: the quiz window's own key, which
// follows "Select Another Chapter".
void frmRead::showTitle(const frmMain& quiz) {
  setWindowTitle("Review of Chapter  - " + platform::isolated(quiz.txtK->text()));
}

QString frmRead::reviewText() const { return txtRead->text(); }

bool frmRead::building() const { return walk_ && walk_->building(); }
bool frmRead::speaking() const { return walk_ && walk_->speaking(); }

void frmRead::walk(frmMain& quiz, review::BlockKind kind, bool speak) {
  if (!walk_) walk_ = new review::ReviewWalk(*txtRead, this);
  // The walk reads its own copy of the set, so the quiz window is back on
  // its first question at once and may be used while the text fills; its
  // position, progress bar and mark cursor go back with it, as after a
  // printout, so that Next, the answers and the marks follow the question
  // shown. The first question then shows what First shows on it: no
  // choice, verdict, picture or correct choice of the question shown before
  // stays. A quiz window that holds typing not yet stored stays as it is,
  // on its question with what was typed, and the review is of the stored
  // questions.
  app::RecordSet rows = quiz.rs;
  const bool keepQuiz = quiz.holdsUnstoredTyping();
  std::optional<review::QuestionFields> shown;
  if (!keepQuiz) shown = shownQuestion(quiz);
  if (!rows.eof()) quiz.txtN->setText(QString::number(rows.recordCount() - rows.position()));
  if (!keepQuiz) quiz.backToFirstQuestion();
  txtRead->scrollToTop();
  walk_->start(kind, std::move(rows), shown, speak);
}

void frmRead::endWalk() {
  if (walk_) walk_->cancel();
}

void frmRead::beginReading(const QString& guide, bool numbered) {
  txtGuide->setText(guide);
  endWalk();
  stopSpeech();
  txtRead->clear();
  cmdNo->setVisible(numbered);
  cmdYes->setVisible(!numbered);
}

void frmRead::cmdNo_Action() {
  frmMain* quiz = readableQuiz();
  if (!quiz) return;
  beginReading("", false);
  walk(*quiz, review::BlockKind::Unnumbered, true);
}

void frmRead::cmdYes_Action() {
  frmMain* quiz = readableQuiz();
  if (!quiz) return;
  beginReading("", true);
  txtV->setFocus();
  showTitle(*quiz);
  txtRead->clear();
  walk(*quiz, review::BlockKind::Numbered, true);
}

void frmRead::PushButton1_Action() {
  frmMain* quiz = readableQuiz();
  if (!quiz) return;
  beginReading("Show All", false);
  walk(*quiz, review::BlockKind::ShowAll, true);
}

void frmRead::cmdRead_Action() {
  if (!readableQuiz()) return;
  txtGuide->setText("");
  endWalk();
  stopSpeech();
  txtRead->clear();
  if (!cmdYes->isHidden())
    platform::push(cmdNo);
  else if (!cmdNo->isHidden())
    platform::push(cmdYes);
}

void frmRead::cmdStop_Action() {
  if (walk_) walk_->stopSpeaking();
  stopSpeech();
}

void frmRead::cmdExit_Action() {
  endWalk();
  stopSpeech();
  frmMain* quiz = frmMain::instance();
  platform::bringToFront(quiz);
  closeWindow();
}
