// Reading aloud: the "Read" and "Stop" buttons, the "Use Voice Assist"
// label and the "T" button that speaks the teach text.
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"

// In "Show Only Correct Answer" the question and its correct choice are
// read after whatever is being said; in the other modes the reading starts
// afresh with the question and all four choices with their letters.
void frmMain::cmdRead_Action() {
  platform::Speech& voice = platform::speech();
  const QString choices[] = {txtA->text(), txtB->text(), txtC->text(), txtD->text()};
  if (txtOption->text().compare("Show Only Correct Answer", Qt::CaseInsensitive) == 0) {
    voice.say(txtQuestion->text(), false);
    const int correct = QStringLiteral("ABCD").indexOf(txtAnswer->text().toUpper());
    if (txtAnswer->text().size() != 1 || correct < 0) return;
    const bool allOfThem =
        correct == 3 && choices[3].compare("All the above.", Qt::CaseInsensitive) == 0;
    for (int i = allOfThem ? 0 : correct; i <= correct; ++i) voice.say(choices[i] + ".", false);
    return;
  }
  voice.say(" ", true);
  voice.say(txtQuestion->text(), false);
  for (int i = 0; i < 4; ++i) {
    voice.say(QString(QChar('A' + i)) + "!", false);
    voice.say(choices[i] + ".", false);
  }
}

void frmMain::cmdStop_Action() { platform::speech().say(" ", true); }

bool frmMain::lblSpeak_MouseDown(int, int) {
  chkSpeak->setValue(!chkSpeak->value());
  return false;
}

// Stops what is being said and speaks the question's teach text.
void frmMain::cmdTeach2_Action() {
  platform::push(cmdStop);
  platform::speech().say(txtTeach->text(), false);
}
