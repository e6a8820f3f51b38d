/*
 * Collects text areas in a program-wide list, then either colours their misspelled words or walks
 * them one by one in a modal dialog. checkSpelling always takes the list and leaves it empty;
 * hiliteErrors does so only when the spelling service is ready. The dialog owns a SpellWalk, which
 * keeps the current area, the offset where its search resumes and the ignored words in lower case.
 * Each button moves the walk, then showWord refreshes the dialog or accepts it once no word is
 * left. The runner can be replaced, so a caller can drive the dialog instead of running it
 * modally.
 */
#include "quiz/editing/SpellCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/AskedOver.h"
#include "platform/Services.h"
#include "platform/Window.h"
#include "platform/SpellMarker.h"

namespace spellkit {

namespace {
// The dialog runs modally over the window in front (whose areas it checks).
void runModally(SpellCheckDialog& d) {
  platform::runAskedOver(platform::windowInFront(), [&d] { d.reject(); }, platform::TakesKeyboard::yes,
                         [&d] { d.exec(); });
}

DialogRunner& runner() {
  // A function-local static, so the default is in place on first use; setDialogRunner falls back
  // to runModally when given an empty runner.
  static DialogRunner r = runModally;
  return r;
}
}  // namespace

QList<QPointer<platform::SpellTextArea>>& fieldsToCheck() {
  static QList<QPointer<platform::SpellTextArea>> list;
  return list;
}

void setDialogRunner(DialogRunner r) {
  runner() = r ? std::move(r) : runModally;
}

void hiliteErrors() {
  if (!platform::spelling().isReady()) return;
  // The list is emptied before colouring, so areas added meanwhile wait for the next call; areas
  // already deleted leave null pointers, which are passed over.
  const auto areas = std::exchange(fieldsToCheck(), {});
  for (const auto& area : areas) {
    if (!area) continue;
    area->hiliteErrors(Qt::black);
  }
}

void checkSpelling() {
  // Taken before the dictionary check, so even a failed check leaves the list empty.
  const auto areas = std::exchange(fieldsToCheck(), {});
  if (!platform::spelling().isReady()) {
    platform::dialogs().message("The spelling database could not be found.");
    return;
  }
  SpellCheckDialog dialog(areas);
  // No dialog appears when no area holds a misspelled word. After Cancel the walk still stands on
  // a word, so completion is not announced.
  if (dialog.walk().atWord()) runner()(dialog);
  if (!dialog.walk().atWord()) platform::dialogs().message("The spell check is complete.");
}

// ---- the walk over the misspelled words ----

SpellWalk::SpellWalk(QList<QPointer<platform::SpellTextArea>> areas) : areas_(std::move(areas)) {
  advance();
}

void SpellWalk::advance() {
  word_.clear();
  // The spans are found again from the current text on each call, and spans before start_ are
  // passed over. Skipping "teh" at 10 sets start_ to 13, so it is not found again. Each new area
  // starts at 0.
  for (; area_ < areas_.size(); ++area_, start_ = 0) {
    if (!areas_[area_]) continue;
    const QString text = areas_[area_]->toPlainText();
    for (const platform::WordSpan& span : platform::misspelledWords(text)) {
      const QString w = text.sliced(span.start, span.length);
      // Ignored words are compared in lower case, so ignoring "Teh" also passes over "teh".
      if (span.start < start_ || ignored_.contains(w.toLower())) continue;
      start_ = int(span.start);
      word_ = w;
      return;
    }
  }
}

QString SpellWalk::context() const {
  if (!atWord()) return QString();
  return areas_[area_]->document()->findBlock(start_).text();
}

QStringList SpellWalk::suggestions() const {
  return atWord() ? platform::spelling().suggest(word_) : QStringList();
}

void SpellWalk::skip() {
  if (!atWord()) return;
  start_ += int(word_.size());
  advance();
}

void SpellWalk::ignore() {
  ignored_.insert(word_.toLower());
  skip();
}

void SpellWalk::replace(const QString& with) {
  if (!atWord()) return;
  QTextCursor c(areas_[area_]->document());
  c.setPosition(start_);
  c.setPosition(start_ + int(word_.size()), QTextCursor::KeepAnchor);
  // A correction is an edit of the question like typing: the window's guard
  // offers "Update" and holds the question until it is stored.
  areas_[area_]->replaceAsTyped(c, with);
  // The search resumes after the replacement, not the old word, because the text has shifted:
  // "teh" at 10 replaced by "these" resumes at 15.
  start_ += int(with.size());
  advance();
}

void SpellWalk::learn() {
  platform::learnWord(word_);
  skip();
}

// ---- the dialog ----

SpellCheckDialog::SpellCheckDialog(QList<QPointer<platform::SpellTextArea>> areas)
    : walk_(std::move(areas)) {
  setObjectName("SpellCheck");
  setWindowTitle("Spell Check");
  setModal(true);
  auto* grid = new QGridLayout(this);
  wordFound = new QLabel(this);
  wordFound->setStyleSheet("color: red; font-weight: bold;");
  context = new QLabel(this);
  context->setWordWrap(true);
  suggestions = new QListWidget(this);
  // (A word pasted there brings no control character, as into any field.)
  replaceWith = new platform::TextField(this);
  grid->addWidget(new QLabel("Word Found:", this), 0, 0);
  grid->addWidget(wordFound, 0, 1);
  grid->addWidget(context, 1, 0, 1, 2);
  grid->addWidget(new QLabel("Suggestions:", this), 2, 0, Qt::AlignTop);
  grid->addWidget(suggestions, 2, 1);
  grid->addWidget(new QLabel("Replace With:", this), 3, 0);
  grid->addWidget(replaceWith, 3, 1);
  auto* row = new QHBoxLayout;
  // Each pair holds the address of a member pointer, so the loop creates each button and stores it
  // in its member.
  const std::pair<QPushButton**, const char*> buttons[] = {
      {&cmdCancel, "Cancel"}, {&cmdSkip, "Skip"}, {&cmdIgnore, "Ignore"},
      {&cmdReplace, "Replace"}, {&cmdLearn, "+"}};
  for (auto [button, caption] : buttons) {
    *button = new QPushButton(caption, this);
    row->addWidget(*button);
  }
  cmdLearn->setToolTip("Learn the word");
  cmdReplace->setDefault(true);
  grid->addLayout(row, 4, 0, 1, 2);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSkip, &QPushButton::clicked, this, [this] { walk_.skip(); showWord(); });
  connect(cmdIgnore, &QPushButton::clicked, this, [this] { walk_.ignore(); showWord(); });
  connect(cmdReplace, &QPushButton::clicked, this, [this] {
    // With an empty field the text is left alone and the same word stays shown.
    if (!replaceWith->text().isEmpty()) walk_.replace(replaceWith->text());
    showWord();
  });
  connect(cmdLearn, &QPushButton::clicked, this, [this] { walk_.learn(); showWord(); });
  connect(suggestions, &QListWidget::currentTextChanged, replaceWith, &QLineEdit::setText);
  resize(420, 300);
  showWord();
}

void SpellCheckDialog::showWord() {
  if (!walk_.atWord()) {
    // Also reached from the constructor, so checkSpelling runs the dialog only when the walk
    // starts on a word.
    accept();
    return;
  }
  wordFound->setText(walk_.word());
  context->setText(walk_.context());
  suggestions->clear();
  suggestions->addItems(walk_.suggestions());
  // The field starts at the first suggestion, or at the word itself when there is none.
  replaceWith->setText(suggestions->count() ? suggestions->item(0)->text() : walk_.word());
}

}  // namespace spellkit
