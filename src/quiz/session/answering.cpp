// Picking a choice: the option buttons, the letters beside them and the
// authoring group's Answer button.
#include <QSignalBlocker>
#include <array>
#include <optional>

#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"
#include "quiz/memory/SessionQuestions.h"
#include "quiz/session/AnswerSteps.h"
#include "quiz/session/QuestionSets.h"

using namespace quiz::answers;

namespace {

const QString kUseAnswerButton = QStringLiteral("Use Answer Button");

bool modeIs(const frmMain& w, const char* mode) {
  return w.txtOption->text().compare(QLatin1String(mode), Qt::CaseInsensitive) == 0;
}

void revealInShowingModes(frmMain& w);
void finishAnswer(frmMain& w);

// The answer step's own changes: reveal, count and score an unmarked
// position, and mark it. The caller commits.
bool answerStep(frmMain& w) {
  platform::speech().say(" ", true);
  revealInShowingModes(w);
  if (w.lblX->text().compare("X", Qt::CaseInsensitive) != 0) {
    addOne(w.txtCount1);
    w.txtScore->setText(scoreText(w));
  }
  return quiz::marks::markShown(w);
}

// A choice of the letter: the verdict, the counters while the position has
// no mark, the flags, and the answer step unless the user presses Answer
// himself; the flags and the mark are saved together in one commit.
void judgeChoice(frmMain& w, const QString& letter) {
  if (w.rs.eof()) return;  // no question on screen: nothing to judge
  const bool answerNow = w.txtOption->text().compare(kUseAnswerButton, Qt::CaseInsensitive) != 0;
  const bool saved = saveAnswer(w, [&] {
    ColumnMirrors columns = judge(w, letter, w.lblX->text().isEmpty());
    w.txtSnoop->setText(letter);
    w.txtRemember->setText("X");
    columns << ColumnMirror{"Snoop", w.txtSnoop} << ColumnMirror{"Remember", w.txtRemember};
    return writeMirrors(w.rs, columns) && (!answerNow || answerStep(w));
  });
  if (saved && answerNow) finishAnswer(w);
}

// The spoken verdict after an answer names the question just answered. In
// the modes that move on, the next question is on screen by then, so the
// answered question's letter and choices are put back for CallSpeak.
class AnsweredQuestion {
 public:
  explicit AnsweredQuestion(frmMain& w) : w_(w) { texts_ = read(); }
  void speakVerdict() {
    const std::array<QString, 5> shown = read();
    write(texts_);
    w_.CallSpeak();
    write(shown);
  }

 private:
  std::array<QString, 5> read() const {
    return {w_.txtAnswer->text(), w_.txtA->text(), w_.txtB->text(), w_.txtC->text(),
            w_.txtD->text()};
  }
  void write(const std::array<QString, 5>& t) {
    const QSignalBlocker block(w_.txtAnswer);
    w_.txtAnswer->setText(t[0]);
    platform::TextArea* areas[] = {w_.txtA, w_.txtB, w_.txtC, w_.txtD};
    for (int i = 0; i < 4; ++i)
      if (areas[i]->text() != t[i + 1]) areas[i]->setText(t[i + 1]);
  }
  frmMain& w_;
  std::array<QString, 5> texts_;
};

// Ends an answer as the mode says: shows the verdict in Turbo-Answer, moves
// on in the two fast modes, then speaks the verdict when voice assist is on.
void finishAnswer(frmMain& w) {
  AnsweredQuestion answered(w);
  if (modeIs(w, "Turbo-Answer")) {
    w.txtSA->setVisible(true);
    platform::push(w.cmdNext);
  } else if (modeIs(w, "Don't Tell Me How I'm Doing")) {
    platform::push(w.cmdNext);
  }
  if (w.chkSpeak->value()) answered.speakVerdict();
}

void revealInShowingModes(frmMain& w) {
  if (modeIs(w, "Use Answer Button") || modeIs(w, "Bypass Answer Button")) {
    w.txtAnswer->setVisible(true);
    w.txtSA->setVisible(true);
  }
}

}  // namespace

// The answer step: reveal, count and score an unmarked position, mark it,
// and end as the mode says.
void frmMain::cmdAnswer2_Action() {
  if (saveAnswer(*this, [&] { return answerStep(*this); })) finishAnswer(*this);
}

void frmMain::optA_Action() { judgeChoice(*this, "A"); }
void frmMain::optB_Action() { judgeChoice(*this, "B"); }
void frmMain::optC_Action() { judgeChoice(*this, "C"); }
void frmMain::optD_Action() { judgeChoice(*this, "D"); }

// A click on a letter beside the option buttons chooses its option. (The
// key handlers of "B", "C" and "D" do the same, though a label never holds
// the focus.)
bool frmMain::lblA_MouseDown(int, int) {
  optA->setValue(true);
  return false;
}
bool frmMain::lblB1_MouseDown(int, int) {
  optB->setValue(true);
  return false;
}
bool frmMain::lblC_MouseDown(int, int) {
  optC->setValue(true);
  return false;
}
bool frmMain::lblD_MouseDown(int, int) {
  optD->setValue(true);
  return false;
}
bool frmMain::lblB1_KeyDown(const QString&) { return lblB1_MouseDown(0, 0); }
bool frmMain::lblC_KeyDown(const QString&) { return lblC_MouseDown(0, 0); }
bool frmMain::lblD_KeyDown(const QString&) { return lblD_MouseDown(0, 0); }

// The authoring group's Answer: saves the shown question through Update,
// then judges the chosen option and counts on every press. The flags go to
// the question that was on screen when the button was pressed, even when
// Update's reload lands on another row or on none, and through the loaded
// set wherever it holds that question, so that moving back to it shows them.
// A saved session's copy is answered in the bank: the flags go to the bank's
// question it was copied from (its own chapter and number, and the same
// texts), which Update comes back to. When the bank no longer holds that
// question, or Update stored nothing, that is said once and nothing is
// written or counted.
void frmMain::cmdAnswer_Action() {
  platform::speech().say(" ", true);
  app::RecordSet checked = rs;  // the question being checked, by its row
  if (!rs.eof() && quiz::memory::isSessionRow(rs)) {
    std::optional<app::RecordSet> inBank =
        quiz::memory::bankRowOfSavedQuestion(*this, quiz::memory::savedQuestion(rs),
                                             "The answer was not checked.");
    if (!inBank) return;
    checked = *inBank;
  }
  const QString mark = lblX->text();
  lblX->setText("X");
  cmdSave2->setEnabled(true);
  const bool stored = writeShownQuestion();  // what pressing Update does
  cmdSave->setEnabled(false);
  if (!stored) {
    lblX->setText(mark);
    return;
  }

  // The check's flags are saved in one commit.
  const bool saved = saveAnswer(*this, [&] {
    return quiz::sets::writeToQuestion(*this, checked, [&](app::RecordSet& question) {
      txtRemember->setText("X");
      if (!writeMirrors(question, {{"Remember", txtRemember}})) return false;
      const std::pair<platform::OptionButton*, const char*> options[] = {
          {optA, "A"}, {optB, "B"}, {optC, "C"}, {optD, "D"}};
      for (const auto& [option, letter] : options) {
        if (!option->value()) continue;
        ColumnMirrors columns = judge(*this, letter, true);
        txtSnoop->setText(letter);
        columns << ColumnMirror{"Snoop", txtSnoop};
        if (!writeMirrors(question, columns)) return false;
      }
      return true;
    });
  });
  if (!saved) return;

  revealInShowingModes(*this);
  addOne(txtCount1);
  txtScore->setText(scoreText(*this));
  finishAnswer(*this);
}

// The marker pictures are never shown, so nothing can press them.
bool frmMain::radA_MouseDown(int, int) { return false; }
bool frmMain::radB_MouseDown(int, int) { return false; }
bool frmMain::radC_MouseDown(int, int) { return false; }
bool frmMain::radD_MouseDown(int, int) { return false; }
