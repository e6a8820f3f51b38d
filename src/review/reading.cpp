// The review text and its readings: the opening builds the numbered text
// silently; "Number", "Don't Number" and "Show Me All Answers" rebuild it in
// their form and speak it block by block; Read repeats the current
// numbering; Stop and Exit stop the speech.
#include <QTextCursor>

#include "contents/frmContents.h"
#include "platform/Services.h"
#include "quiz/layout/frmMain.h"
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
  showTitle();
  txtRead->setText("");
  walk(review::BlockKind::Numbered, false);
}

void frmRead::showTitle() {
  const frmContents* toc = frmContents::existing();
  setWindowTitle("Review of Chapter  - " + (toc ? toc->txtK->text() : QString()));
}

QString frmRead::reviewText() const {
  QString text = txtRead->text();
  return text.replace('\n', QChar(13));
}

void frmRead::appendBlock(const QString& block) {
  QString shown = block;
  shown.replace(QChar(13), QChar('\n'));
  QTextCursor end(txtRead->document());
  end.movePosition(QTextCursor::End);
  end.insertText(shown);
}

void frmRead::walk(review::BlockKind kind, bool speak) {
  frmMain* m = frmMain::instance();
  qint32 item = 0;
  while (!m->rs.eof()) {
    ++item;
    m->txtN->setText(QString::number(item));
    const QString block = review::reviewBlock(kind, m->txtN->text(), shownQuestion(*m));
    appendBlock(block);
    if (speak) platform::speech().say(block, false);
    m->rs.moveNext();
    m->UpdateDisplay();
  }
  m->rs.moveFirst();
  m->UpdateDisplay();
  txtRead->moveCursor(QTextCursor::Start);  // the text is read from its top
}

void frmRead::beginReading(const QString& guide, bool numbered) {
  txtGuide->setText(guide);
  stopSpeech();
  txtRead->setText("");
  cmdNo->setVisible(numbered);
  cmdYes->setVisible(!numbered);
}

void frmRead::cmdNo_Action() {
  beginReading("", false);
  walk(review::BlockKind::Unnumbered, true);
}

void frmRead::cmdYes_Action() {
  beginReading("", true);
  txtV->setFocus();
  showTitle();
  txtRead->setText("");
  walk(review::BlockKind::Numbered, true);
}

void frmRead::PushButton1_Action() {
  beginReading("Show All", false);
  walk(review::BlockKind::ShowAll, true);
}

void frmRead::cmdRead_Action() {
  txtGuide->setText("");
  stopSpeech();
  txtRead->setText("");
  if (!cmdYes->isHidden())
    platform::push(cmdNo);
  else if (!cmdNo->isHidden())
    platform::push(cmdYes);
}

void frmRead::cmdStop_Action() { stopSpeech(); }

void frmRead::cmdExit_Action() {
  stopSpeech();
  frmMain* quiz = frmMain::instance();
  platform::bringToFront(quiz);
  closeWindow();
}
