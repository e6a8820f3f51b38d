// Spoken feedback after an answer.
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
#include "quiz/session/AnswerRules.h"

// The verdict, and after a wrong answer the correct letter and its text,
// queued after whatever is being spoken.
void frmMain::CallSpeak() {
  const QStringList said = quiz::spokenFeedback(
      txtSA->text(), txtAnswer->text(), {txtA->text(), txtB->text(), txtC->text(), txtD->text()});
  for (const QString& text : said) platform::speech().say(text, false);
}
