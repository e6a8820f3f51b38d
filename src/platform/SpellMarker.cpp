#include "platform/SpellMarker.h"

#include <QEvent>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "platform/Services.h"

namespace platform {

namespace {

QList<SpellMarker*>& markers() {
  static QList<SpellMarker*> all;
  return all;
}

bool holdsLetter(QStringView word) {
  return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

const QTextCharFormat& misspelledFormat() {
  static const QTextCharFormat format = [] {
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(Qt::red);
    return f;
  }();
  return format;
}

// A block's misspelled words as last found, with the text they were found
// in: a block highlighted again (a key typed, a colour or font applied) has
// only the words around its change checked.
struct BlockWords : QTextBlockUserData {
  QString text;
  QList<WordSpan> misspelled;
  bool ready = false;
  int learnt = 0;  // the learnt words' count when they were found
};

int& learntWords() {
  static int count = 0;
  return count;
}

bool isBlank(QChar c) { return c.isSpace(); }

// The misspelled words of `now`, knowing those of the text it was.
QList<WordSpan> misspelledSince(const BlockWords& was, const QString& now) {
  const qsizetype shorter = std::min(was.text.size(), now.size());
  qsizetype prefix = std::mismatch(now.begin(), now.begin() + shorter, was.text.begin()).first - now.begin();
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && now.at(now.size() - 1 - suffix) == was.text.at(was.text.size() - 1 - suffix))
    ++suffix;
  // The changed stretch widened to the blanks around it, which no word crosses.
  qsizetype from = prefix;
  while (from > 0 && !isBlank(now.at(from - 1))) --from;
  qsizetype to = now.size() - suffix;
  while (to < now.size() && !isBlank(now.at(to))) ++to;
  const qsizetype shift = now.size() - was.text.size();
  QList<WordSpan> out;
  for (const WordSpan& w : was.misspelled)
    if (w.start + w.length <= from) out.append(w);
  for (WordSpan w : misspelledWords(QStringView(now).sliced(from, to - from))) {
    w.start += from;
    out.append(w);
  }
  for (const WordSpan& w : was.misspelled)
    if (w.start >= to - shift) out.append({w.start + shift, w.length});
  return out;
}

}  // namespace

QList<WordSpan> misspelledWords(QStringView text) {
  QList<WordSpan> out;
  if (text.isEmpty() || !spelling().isReady()) return out;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  for (qsizetype start = 0; start >= 0 && start < text.size();) {
    const bool begins = words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
    const qsizetype end = words.toNextBoundary();
    if (end < 0) break;
    const QStringView word = text.sliced(start, end - start);
    if (begins && holdsLetter(word) && !spelling().check(word.toString()))
      out.append({start, end - start});
    start = end;
  }
  return out;
}

std::optional<WordSpan> misspelledWordAt(QStringView text, qsizetype position) {
  for (const WordSpan& w : misspelledWords(text))
    if (position >= w.start && position <= w.start + w.length) return w;
  return std::nullopt;
}

void learnWord(const QString& word) {
  spelling().learn(word);
  ++learntWords();
  for (SpellMarker* m : std::as_const(markers())) m->recheck();
}

// ---- the marker ----

SpellMarker::SpellMarker(QTextEdit* edit)
    : QSyntaxHighlighter(static_cast<QObject*>(nullptr)), edit_(edit) {
  // Our own view of a change comes first, so that the highlighting of the
  // changed block that follows knows which word is being typed.
  connect(edit->document(), &QTextDocument::contentsChange, this, &SpellMarker::changed);
  connect(edit->document(), &QTextDocument::contentsChanged, this, [this] {
    if (stale_.isValid()) rehighlightQuietly(std::exchange(stale_, QTextBlock()));
  });
  connect(edit, &QTextEdit::cursorPositionChanged, this, &SpellMarker::caretMoved);
  edit->installEventFilter(this);
  setParent(edit);
  markers().append(this);
}

SpellMarker::~SpellMarker() { markers().removeOne(this); }

void SpellMarker::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  quiet_ = true;
  setDocument(on ? edit_->document() : nullptr);
  if (on) rehighlight();
  quiet_ = false;
}

void SpellMarker::recheck() {
  if (!on_) return;
  quiet_ = true;
  rehighlight();
  quiet_ = false;
}

void SpellMarker::rehighlightQuietly(const QTextBlock& block) {
  if (!on_) return;
  quiet_ = true;
  rehighlightBlock(block);
  quiet_ = false;
}

void SpellMarker::typing(const std::function<void()>& edit) {
  typing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{typing_};
  edit();
}

void SpellMarker::changed(int from, int, int added) {
  if (quiet_) return;
  // A change made by the program, not typed: every word is finished.
  const QTextBlock was = open_.isNull() ? QTextBlock() : open_.block();
  const bool wasLeftUnmarked = openFrom_ >= 0;
  open_ = QTextCursor();
  openFrom_ = openTo_ = -1;
  if (typing_) {
    open_ = QTextCursor(edit_->document());
    open_.setPosition(from + added);
  }
  if (wasLeftUnmarked && was.isValid() && (open_.isNull() || was != open_.block())) stale_ = was;
}

void SpellMarker::highlightBlock(const QString& text) {
  const int base = currentBlock().position();
  const bool typingHere = !open_.isNull() && open_.block() == currentBlock();
  const qsizetype caret = typingHere ? open_.position() - base : -1;
  if (typingHere) openFrom_ = openTo_ = -1;
  auto* words = static_cast<BlockWords*>(currentBlockUserData());
  const bool ready = spelling().isReady();
  if (!words || words->ready != ready || words->learnt != learntWords()) {
    words = new BlockWords;
    words->misspelled = misspelledWords(text);
    setCurrentBlockUserData(words);
  } else if (words->text != text) {
    words->misspelled = misspelledSince(*words, text);
  }
  words->text = text;
  words->ready = ready;
  words->learnt = learntWords();
  for (const WordSpan& w : std::as_const(words->misspelled)) {
    if (caret >= w.start && caret <= w.start + w.length) {
      openFrom_ = base + int(w.start);
      openTo_ = base + int(w.start + w.length);
      continue;
    }
    setFormat(int(w.start), int(w.length), misspelledFormat());
  }
}

void SpellMarker::caretMoved() {
  if (open_.isNull()) return;
  const int caret = edit_->textCursor().position();
  if (openFrom_ >= 0 && caret >= openFrom_ && caret <= openTo_) return;
  leaveWord();
}

void SpellMarker::leaveWord() {
  if (open_.isNull()) return;
  const QTextBlock block = open_.block();
  const bool leftUnmarked = openFrom_ >= 0;
  open_ = QTextCursor();
  openFrom_ = openTo_ = -1;
  if (leftUnmarked) rehighlightQuietly(block);
}

bool SpellMarker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) leaveWord();
  return QSyntaxHighlighter::eventFilter(watched, event);
}

}  // namespace platform
