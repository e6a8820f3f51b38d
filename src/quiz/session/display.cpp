// Showing the current question of the loaded set.
#include <QLineEdit>
#include <QPainter>
#include <QTextDocument>

#include "contents/frmContents.h"
#include "platform/WindowBuilder.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/PositionMarks.h"
#include "quiz/session/AnswerRules.h"
#include "platform/ControlText.h"
#include "quiz/session/QuestionSets.h"
#include "quiz/session/Queries.h"
#include "quiz/session/Skins.h"

namespace {
// Columns of the current row and the controls that show them, in order.
const std::pair<const char*, const char*> kShownColumns[] = {
    {"Question", "txtQuestion"}, {"A", "txtA"},         {"B", "txtB"},
    {"C", "txtC"},               {"D", "txtD"},         {"Answer", "txtAnswer"},
    {"Chapter", "txtChapter"},   {"QNUM", "txtQNUM"},   {"Call", "txtCall"},
    {"FF", "txtLevel"},          {"Memo", "txtNotes"},  {"X", "txtX"},
    {"Elephant", "txtElephant"}, {"E", "txtE"},         {"Snoop", "txtSnoop"},
    {"Remember", "txtRemember"}, {"Teach", "txtTeach"}, {"Picture", "txtImage"},
    {"Video", "txtVideo"},
};
// A loaded saved session's counters, restored by the first display after loading.
const std::pair<const char*, const char*> kSessionColumns[] = {
    {"Right", "txtCorrect"},
    {"Wrong", "txtIncorrect"},
    {"Score", "txtScore"},
    {"MarkLast", "txtLastClone"},
};

// A field that keeps its text as it is keeps no edit from before the row was
// shown either: what was typed there is stored now, or was the stored text
// all along, and undoing it would show what the bank no longer holds. The
// history goes without the text being given again (nothing laid out), and
// so does a composition an input method had under way there.
void forgetEdits(QObject* shown) {
  quiz::endComposition(shown);
  if (auto* area = dynamic_cast<platform::TextArea*>(shown)) {
    QTextDocument* document = area->document();
    if (document->isUndoAvailable() || document->isRedoAvailable()) document->clearUndoRedoStacks();
  } else if (auto* field = qobject_cast<QLineEdit*>(shown)) {
    // A text field has no other way to forget; its text is short.
    if (field->isUndoAvailable() || field->isRedoAvailable()) field->setText(field->text());
  }
}
}  // namespace

// A field that shows its column's text already keeps it as it is: a long
// question shown again is not laid out again. Giving a field its text, or
// keeping it, ends the field's undo history: undo reaches only what is typed
// after the row is shown.
void frmMain::UpdateDisplay() {
  storedQuestionShown();  // the fields show the bank's question again
  for (auto [column, control] : kShownColumns) {
    QObject* shown = controlNamed(control);
    const QString text = rs.field(column);
    if (quiz::controlText(shown) != text)
      quiz::setControlText(shown, text);
    else
      forgetEdits(shown);
  }
  txtCount->setText(QString::number(rs.recordCount()));
  CallFonts();
  lblX->setText(wq.field("XX"));
  txtKey->setText(wq.field("ID"));
  if (quiz::sameText(txtCloneTell->text(), "Clone"))
    for (auto [column, control] : kSessionColumns)
      quiz::setControlText(controlNamed(control), rs.field(column));
  txtCloneTell->setText("");
  fitViewToShownQuestion();
}

namespace {
// A row is known by its table and its rowid, whatever its columns hold (a
// saved session's rows may carry no ID); empty for no row.
QString rowKey(const app::RecordSet& row) {
  const qint64 rowid = row.currentRowid();
  return rowid < 0 ? QString() : row.table().toLower() + QChar('\n') + QString::number(rowid);
}
}  // namespace

// Every question the window shows passes through here, whatever showed it
// (a move, a new set, a search, a resume, a saved session, an edit stored,
// the table of contents, New): its choices are shown as the answer mode shows
// them, and a picture or movie opened for another question is put away. The
// same question shown again (Update, the video put away) keeps its own
// picture and movie open. Cheap enough for a walk that shows every row.
void frmMain::fitViewToShownQuestion() {
  // The new question being entered is never taken for the one shown before.
  const QString shown = AddMode ? QString() : rowKey(rs);
  if (shown.isEmpty() || shown != viewedQuestion_) {
    Canvas4->hide();
    mov1->hide();
  }
  viewedQuestion_ = shown;
  showChoicesByMode();
}

// The row, made the set's current one, is to be shown as the question shown
// now under another row (a saved session's copy stored by Update, and the
// bank's question it was copied from): a picture or movie open stays open
// where the row names the same file, and is put away where it does not.
void frmMain::showsSameQuestionAs(const app::RecordSet& row) {
  if (row.field("Picture") != txtImage->text()) Canvas4->hide();
  if (row.field("Video") != txtVideo->text()) mov1->hide();
  viewedQuestion_ = rowKey(row);
}

// A new question set starts at its first question, with no choice, answer
// letter or verdict left from the question shown before, and with no
// position marked answered by the set before it.
void frmMain::showNewSet() {
  quiz::marks::startAfresh(*this);
  ProgressBar1->setMaximum(rs.recordCount());
  backToFirstQuestion();
}

// The first question is shown as First shows it, so that no picture, movie
// or shown choice of the question before stays on it.
void frmMain::backToFirstQuestion() {
  rs.moveFirst();
  showReachedRow();
}

void frmMain::showReachedRow() {
  quiz::sets::clearChoice(*this, false);
  syncPosition();
  quiz::sets::showReachedQuestion(*this);
}

// Shows the set's current row with the position, the mark cursor and the
// progress bar in step with it.
void frmMain::syncPosition() {
  const int row = std::max(rs.position(), 0);
  wq.moveTo(row);
  txtSet->setText(QString::number(row + 1));
  ProgressBar1->setValue(row + 1);
  UpdateDisplay();
  quiz::sets::showAttachmentButtons(*this);
}

void frmMain::showAllChoices() { showChoices(std::nullopt); }

// In "Show Only Correct Answer" the shown question's own correct choice
// alone (all four for "All the above."); all four in the other modes, for a
// question whose letter names no choice (no other question's letter is left
// standing), and while a new question is entered, whose four choices are
// typed in every mode.
void frmMain::showChoicesByMode() {
  const quiz::AnswerMode* mode = quiz::findAnswerMode(txtOption->text());
  const bool onlyCorrect = !AddMode && mode && mode->onlyCorrectChoice;
  showChoices(onlyCorrect ? quiz::choicesToShow(txtAnswer->text(), txtD->text()) : std::nullopt);
}

// Shows only the correct choice (all four for "All the above."); an answer
// letter other than A to D leaves the choices as they are.
void frmMain::CallAnswerShow() {
  if (const auto shown = quiz::choicesToShow(txtAnswer->text(), txtD->text())) showChoices(shown);
}

// The choices marked shown; all four for none.
void frmMain::showChoices(const std::optional<std::array<bool, 4>>& shown) {
  const std::array choices{txtA, txtB, txtC, txtD};
  for (int i = 0; i < 4; ++i) choices[i]->setVisible(!shown || (*shown)[i]);
}

// The skin that the table of contents shows now, stretched over the whole
// window. A paint never opens the table of contents; a picture that cannot
// be loaded now is asked for again at the next paint.
void frmMain::Event_Paint(QPainter& g) {
  frmContents* toc = frmContents::existing();
  const quiz::Skin* skin = toc ? quiz::findSkin(toc->txtSkin->text()) : nullptr;
  if (!skin) return;
  const QPixmap picture = platform::lookupPicture(skin->paintedPicture);
  if (!picture.isNull()) g.drawPixmap(content()->rect(), picture, picture.rect());
}

// Recounts the whole bank into txtSqlCall and loads the chapter in txtK,
// showing its size in txtCount; no row is shown.
void frmMain::UpDateCall() {
  quiz::sets::showBankCount(*this);
  rs = QV2D->select(quiz::sql::kChapter, {txtK->text()});
  txtCount->setText(QString::number(rs.recordCount()));
}
