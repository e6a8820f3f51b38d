// Opening the quiz window.
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include "contents/frmContents.h"
#include "platform/Services.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"
#include "quiz/session/AnswerRules.h"
#include "platform/ControlText.h"
#include "platform/Numbers.h"
#include "quiz/session/QuestionSets.h"
#include "quiz/session/Queries.h"

// Takes the launch parameters from the table of contents, loads the set of
// the chapter key, starts the stopwatch and applies fonts and answer mode.
void frmMain::Event_Open() {
  ResizeMode = 0;
  frmContents* toc = frmContents::instance();
  if (quiz::sameText(toc->txtDetect->text(), "Max"))
    setWindowState(windowState() | Qt::WindowMaximized);
  else
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  recTextColor->resize(0, 0);
  mov1->resize(0, 0);

  OpenQuestionDatabase(QV2D);
  txtCloneTell->setText("");
  txtSet->setText("1");
  // Marks left by a session that ended without Exit would make this
  // session's answers count as given already. Only marks known to be there
  // are cleared: a bank without any is not written, and one whose marks
  // cannot be read is not written on a guess.
  if (QV2D->count(quiz::sql::kCountMarks) > 0) quiz::marks::emptyAll(*this);
  wq = QV2D->select(quiz::sql::kMarks);
  cmdTransfer->show();

  txtSkin->setText(toc->txtSkin->text());
  GetColors();

  rs = QV2D->select(quiz::sql::kChapters);
  cmb1->quietly([&] {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) cmb1->addRow(rs.field("Chapter"));
  });

  txtK->setText(toc->txtK->text());

  txtTimer2->setText("00:00");
  platform::push(cmdReset);
  elapsedTime = 0;
  StartStopWatch();
  UpdateStopWatch();  // the reset above left the reading of the running watch

  lblDate->setText(platform::clock().longDate());
  lblTime->setText(platform::clock().longTime());

  const bool all = isAllKey();
  RenumberDatabase()->setVisible(all);
  RenumberDatabase()->setEnabled(all);
  RenumberQuestions()->setVisible(!all);
  RenumberQuestions()->setEnabled(!all);

  quiz::sets::showBankCount(*this);

  rs = all ? QV2D->select(quiz::sql::kAllQuestions)
           : QV2D->select(quiz::sql::kChapter, {txtK->text()});
  UpdateDisplay();
  cmdPicture->setVisible(!txtImage->text().isEmpty());
  mov1->hide();
  cmdVideo->setVisible(!txtVideo->text().isEmpty());

  txtCount->setText(QString::number(rs.recordCount()));
  // The menu bar outlives the window: a window that was left while unlocked
  // must not leave the next one offering neither lock command.
  QuestionsLockQuestions()->setVisible(false);
  QuestionsUnlockQuestions()->setVisible(true);
  cmdSave2->hide();
  cmdTeach2->setVisible(!txtTeach->text().isEmpty());

  for (auto* counter : {txtCount1, txtCorrect, txtIncorrect, txtScore}) counter->setText("0");
  ProgressBar1->setMaximum(quiz::int32Value(txtCount->text()));
  ProgressBar1->setValue(1);

  readStoredFonts();
  applyFonts();

  txtOption->setText(rs2.field("state"));
  if (const quiz::AnswerMode* mode = quiz::findAnswerMode(txtOption->text()))
    applyAnswerMode(*mode, /*opening=*/true);

  // The keyboard starts where the student starts: on the first choice, or
  // in the question of an empty chapter. A set that could not be read is no
  // empty chapter. What could not be read is said once.
  if (!rs.isValid()) {
    app::sayNotDone(quiz::sets::kQuestionsUnread, QV2D.get());
  } else {
    if (!rs2.isValid())
      app::sayNotDone("The settings could not be read from the database.", QV2D.get());
    if (txtChapter->text().isEmpty())
      startEmptyChapter();
    else
      optA->setFocus();
  }

  txtLastScore->setText(toc->txtLastScore->text());

  showChoicesByMode();

  const bool review = !app::isWholeBank(toc->txtChapter->text());
  bar3()->setVisible(review);
  OptionsReviewMode()->setVisible(review);

  // The text colour is the stored one; it is not chosen here.
  recTextColor->hide();
  recTextColor->setEnabled(false);

  // The font panel closes on the fonts read above, applied as its "Ok"
  // applies them. Nothing is stored back: the settings row is written only
  // when the user changes a setting.
  canFont->hide();
  applyFonts();
}

// A chapter without questions opens ready for its first question; a moment
// later Timer8 asks whether the user wants to add any.
void frmMain::startEmptyChapter() {
  cmdNew->setEnabled(true);
  txtChapter->setText(txtK->text());
  txtQuestion->setFocus();
  for (auto* area : fontAreas()) area->setReadOnly(false);
  txtAnswer->setReadOnly(false);
  txtLevel->setReadOnly(false);
  QuestionsUnlockQuestions()->setVisible(false);
  QuestionsLockQuestions()->setVisible(true);
  txtAnswer->show();
  lblState->setText("Unlocked");
  platform::push(cmdNew);
  Timer8->setMode(platform::TimerMode::Single);
}
