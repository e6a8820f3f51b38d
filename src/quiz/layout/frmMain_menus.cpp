// The quiz window's side of its menu bar: the item getters, the binding of
// its menu commands, and the standard editing commands on the focused field.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <functional>

#include "data/NotDone.h"
#include "platform/Pasting.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/MenuBar2Items.h"
#include "quiz/layout/frmMain.h"

#define QUIZ_MENU_GETTER(kind, name, text, shortcut) \
  QAction* frmMain::name() { return MenuBar2()->item(QStringLiteral(#name)); }
QUIZ_MENUBAR2(QUIZ_MENU_GETTER)
#undef QUIZ_MENU_GETTER

namespace {

struct MenuCommand {
  const char* item;
  bool (frmMain::*handler)();
};

// The items this window handles, by item name. The menus, the separators and
// the five editing commands Undo, Cut, Copy, Paste and Delete are not bound.
const MenuCommand kMenuCommands[] = {
    {"mnuBipassAnswerButton", &frmMain::_mnuBipassAnswerButton_Action},
    {"OptionsStartStopwatch", &frmMain::_OptionsStartStopwatch_Action},
    {"mnuUserAnswerButton", &frmMain::_mnuUserAnswerButton_Action},
    {"OptionsStopStopwatch", &frmMain::_OptionsStopStopwatch_Action},
    {"OptionsResetStopwatch", &frmMain::_OptionsResetStopwatch_Action},
    {"OptionsTurboAnswer", &frmMain::_OptionsTurboAnswer_Action},
    {"OptionsDontTell", &frmMain::_OptionsDontTell_Action},
    {"QuestionsUnlockQuestions", &frmMain::_QuestionsUnlockQuestions_Action},
    {"QuestionsLockQuestions", &frmMain::_QuestionsLockQuestions_Action},
    {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
     &frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action},
    {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
     &frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action},
    {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
     &frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action},
    {"QuestionsAllElephant", &frmMain::_QuestionsAllElephant_Action},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
     &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action},
    {"QuestionsDisplayLevel1QuestionsOnly", &frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
     &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action},
    {"ClearElephantChapter", &frmMain::_ClearElephantChapter_Action},
    {"ClearAllElephantMemory", &frmMain::_ClearAllElephantMemory_Action},
    {"RandomMultiple", &frmMain::_RandomMultiple_Action},
    {"RandomFromCurrent", &frmMain::_RandomFromCurrent_Action},
    {"RandomAll", &frmMain::_RandomAll_Action},
    {"QuestionsRamdomizeQuestions", &frmMain::_QuestionsRamdomizeQuestions_Action},
    {"QuestionsOrderQuestions", &frmMain::_QuestionsOrderQuestions_Action},
    {"QuestionsDisplayLevel2QuestionsOnly", &frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action},
    {"QuestionsResetToDisplayBothLevels", &frmMain::_QuestionsResetToDisplayBothLevels_Action},
    {"ClearMarkers", &frmMain::_ClearMarkers_Action},
    {"RenumberQuestions", &frmMain::_RenumberQuestions_Action},
    {"RenumberDatabase", &frmMain::_RenumberDatabase_Action},
    {"SpellCheck", &frmMain::_SpellCheck_Action},
    {"ChangeType", &frmMain::_ChangeType_Action},
    {"HelpAboutTollan102", &frmMain::_HelpAboutTollan102_Action},
    {"HelpVantrelWebsite", &frmMain::_HelpVantrelWebsite_Action},
    {"FileExit", &frmMain::_FileExit_Action},
    {"OptionShowCorrect", &frmMain::_OptionShowCorrect_Action},
    {"OptionsReviewMode", &frmMain::_OptionsReviewMode_Action},
    {"Help_Videos", &frmMain::_Help_Videos_Action},
    {"HelpDownloadVantrelUserGuide", &frmMain::_HelpDownloadVantrelUserGuide_Action},
    {"EditSelectAll", &frmMain::_EditSelectAll_Action},
};

// A standard editing command on a one-line field and on a text area; those
// that change the text leave read-only fields alone. (Paste brings the text
// less its control characters: the area's own paste does that, a one-line
// field's is the platform's.)
struct FieldEdit {
  const char* item;
  bool changesText;
  std::function<void(QLineEdit&)> onLine;
  std::function<void(QTextEdit&)> onArea;
};

const FieldEdit kFieldEdits[] = {
    {"EditUndo", true, &QLineEdit::undo, &QTextEdit::undo},
    {"EditCut", true, &QLineEdit::cut, &QTextEdit::cut},
    {"EditCopy", false, &QLineEdit::copy, &QTextEdit::copy},
    {"EditPaste", true, [](QLineEdit& f) { platform::paste(f); }, &QTextEdit::paste},
    {"EditClear", true,
     [](QLineEdit& f) {
       if (f.hasSelectedText()) f.del();
     },
     [](QTextEdit& a) { a.textCursor().removeSelectedText(); }},
    {"EditSelectAll", false, &QLineEdit::selectAll, &QTextEdit::selectAll},
};

}  // namespace

bool editFocusedField(const QString& itemName) {
  const FieldEdit* edit = nullptr;
  for (const FieldEdit& e : kFieldEdits)
    if (itemName == QLatin1String(e.item)) edit = &e;
  if (!edit) return false;
  QWidget* focused = QApplication::focusWidget();
  if (auto* combo = qobject_cast<QComboBox*>(focused); combo && combo->lineEdit())
    focused = combo->lineEdit();
  if (auto* line = qobject_cast<QLineEdit*>(focused)) {
    if (edit->changesText && line->isReadOnly()) return false;
    edit->onLine(*line);
    return true;
  }
  if (auto* area = qobject_cast<QTextEdit*>(focused)) {
    if (edit->changesText && area->isReadOnly()) return false;
    edit->onArea(*area);
    return true;
  }
  return false;
}

// A menu command says what it could not do in one box at its end, with a
// change it left unstored because the bank refused to store it.
void frmMain::AddMenuHandlers() {
  for (const MenuCommand& c : kMenuCommands)
    addMenuHandler(QString::fromLatin1(c.item), [this, h = c.handler] {
      app::NotDoneBox notDone;
      return (this->*h)();
    });
}

// Select All claims its command; the focused field, if any, gets all its
// text selected.
bool frmMain::_EditSelectAll_Action() {
  editFocusedField(QStringLiteral("EditSelectAll"));
  return true;
}
