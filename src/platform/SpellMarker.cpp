#include "platform/SpellMarker.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVarLengthArray>
#include <algorithm>

#include "platform/Services.h"

namespace platform {

namespace {

QList<SpellMarker*>& markers() {
  static QList<SpellMarker*> all;
  return all;
}

// The red wavy line under a word, from x1 to x2 on the baseline y.
void drawWave(QPainter& p, qreal x1, qreal x2, qreal y) {
  QVarLengthArray<QPointF, 64> wave;
  wave.append(QPointF(x1, y));
  bool up = true;
  for (qreal x = x1; x < x2; x += 2, up = !up) wave.append(QPointF(std::min(x + 2, x2), y + (up ? -1 : 1)));
  p.drawPolyline(wave.constData(), int(wave.size()));
}

// A block's misspelled words as last found, with the text they were found
// in: a block highlighted again (a key typed, a colour or font applied) has
// only the words around its change checked. A long text is checked a slice
// at a time: the words are known up to checkedTo (a blank or the end), and
// the rest is checked while the program is idle.
struct BlockWords : QTextBlockUserData {
  QString text;
  QList<WordSpan> misspelled;  // those before checkedTo, in order
  QList<WordSpan> shown;  // the marked ones: all but the word being typed
  qsizetype checkedTo = 0;
  bool ready = false;
  int learnt = 0;  // the learnt words' count when they were found
  bool checked() const { return checkedTo >= text.size(); }
};

int& learntWords() {
  static int count = 0;
  return count;
}

bool isBlank(QChar c) { return c.isSpace(); }

// How much text is checked at most in one turn of the event loop (about
// 20 ms of words the checker has not seen), beyond the words around a
// change typed.
constexpr qsizetype kCheckedAtOnce = 20000;

struct Allowance {
  qsizetype left = 0;
  QElapsedTimer since;
  bool turnEnded = true;
};
Allowance& allowanceOfTurn() {
  static Allowance a;
  return a;
}

// The misspelled words of the text between two positions, in the text's
// positions.
QList<WordSpan> misspelledBetween(const QString& text, qsizetype from, qsizetype to) {
  QList<WordSpan> out = misspelledWords(QStringView(text).sliced(from, to - from));
  for (WordSpan& w : out) w.start += from;
  return out;
}

// The words of `now`, knowing those of the text it was: the changed stretch
// is checked (unless it is longer than a turn's allowance, when what follows
// its start is left to be checked afresh), the rest is kept.
void checkSince(BlockWords& was, const QString& now) {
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
  was.text = now;
  if (from >= was.checkedTo) return;  // beyond what was checked: nothing known changed
  QList<WordSpan> out;
  for (const WordSpan& w : std::as_const(was.misspelled))
    if (w.start + w.length <= from) out.append(w);
  if (to - from > kCheckedAtOnce) {
    was.misspelled = out;
    was.checkedTo = from;
    return;
  }
  out.append(misspelledBetween(now, from, to));
  for (const WordSpan& w : std::as_const(was.misspelled))
    if (w.start >= to - shift) out.append({w.start + shift, w.length});
  was.misspelled = out;
  was.checkedTo = was.checkedTo >= to - shift ? was.checkedTo + shift : to;
}

// Checks on from where the words are known, up to the allowance (and on to
// the next blank); returns the amount of text checked.
qsizetype checkOn(BlockWords& words, qsizetype allowance) {
  if (allowance <= 0) return 0;
  const QString& text = words.text;
  const qsizetype from = words.checkedTo;
  qsizetype to = std::min(text.size(), from + allowance);
  while (to < text.size() && !isBlank(text.at(to))) ++to;
  if (to > from) words.misspelled.append(misspelledBetween(text, from, to));
  words.checkedTo = to;
  return to - from;
}

}  // namespace

void learnWord(const QString& word) {
  spelling().learn(word);
  ++learntWords();
  for (SpellMarker* m : std::as_const(markers())) m->recheck();
}

// ---- the marker ----

namespace {
class MarkLayer : public QWidget {
 public:
  MarkLayer(QWidget* viewport, SpellMarker* marker) : QWidget(viewport), marker_(marker) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(viewport->rect());
    show();
  }

 protected:
  void paintEvent(QPaintEvent* e) override { marker_->paintMarks(this, e->rect()); }

 private:
  SpellMarker* marker_;
};
}  // namespace

SpellMarker::SpellMarker(QTextEdit* edit)
    : QSyntaxHighlighter(static_cast<QObject*>(nullptr)),
      edit_(edit),
      layer_(new MarkLayer(edit->viewport(), this)) {
  // The viewport scrolls its children with it: the layer is put back.
  for (QScrollBar* bar : {edit->verticalScrollBar(), edit->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, layer_, [this] {
      layer_->setGeometry(edit_->viewport()->rect());
      layer_->update();
    });
  edit->viewport()->installEventFilter(this);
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
  // While coloured the blocks know their misspelled words already.
  if (!coloured_) {
    quiet_ = true;
    setDocument(on ? edit_->document() : nullptr);
    if (on) rehighlight();
    else  // no marks to place: the blocks shape their text afresh again
      for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(false);
    quiet_ = false;
  }
  layer_->update();
}

void SpellMarker::colour(const QColor& rest) {
  if (coloured_ && rest_.foreground() == QBrush(rest)) return;
  colourReplacedText(rest);
  rehighlightAll();
}

void SpellMarker::colourReplacedText(const QColor& rest) {
  coloured_ = true;
  rest_.setForeground(rest);
  wrong_.setForeground(QColor(255, 0, 0));
  if (!document()) {
    quiet_ = true;
    setDocument(edit_->document());
    quiet_ = false;
  }
}

void SpellMarker::uncolour(bool replacingText) {
  if (!coloured_) return;
  coloured_ = false;
  // The highlighter stays with the document: the blocks keep their words.
  if (!replacingText) rehighlightAll();
}

// The text checked in this turn of the event loop, in every area, is
// counted from its first check on; the next turn starts afresh, and so does
// a turn that has gone on for a while with other work.
qsizetype SpellMarker::allowance() {
  Allowance& a = allowanceOfTurn();
  if (a.turnEnded || a.since.elapsed() > 50) {
    a.turnEnded = false;
    a.left = kCheckedAtOnce;
    a.since.start();
    QTimer::singleShot(0, qApp, [] { allowanceOfTurn().turnEnded = true; });
  }
  return a.left;
}

void SpellMarker::spend(qsizetype checked) { allowanceOfTurn().left -= checked; }

void SpellMarker::checkLater() {
  if (!laterAsked_) {
    laterAsked_ = true;
    QTimer::singleShot(0, this, &SpellMarker::checkSome);
  }
}

// A slice of the words not yet checked, the blocks in order; a block checked
// to its end is marked and coloured at once, and laid out once for it.
void SpellMarker::checkSome() {
  laterAsked_ = false;
  if (!checking()) return;
  for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) {
    auto* words = static_cast<BlockWords*>(b.userData());
    if (!words || words->checked() || words->text != b.text()) continue;
    spend(checkOn(*words, allowance()));
    if (!words->checked()) {  // this turn's allowance is spent: the rest in a later one
      checkLater();
      return;
    }
    rehighlightQuietly(b);
  }
}

void SpellMarker::recheck() {
  if (checking()) rehighlightAll();
}

void SpellMarker::rehighlightAll() {
  quiet_ = true;
  rehighlight();
  quiet_ = false;
}

void SpellMarker::rehighlightQuietly(const QTextBlock& block) {
  if (!checking()) return;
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
    // The changed stretch Qt reports may run past the text's end (a pasted
    // list or paragraph reaches through the end of the last block).
    open_ = QTextCursor(edit_->document());
    open_.setPosition(std::min(from + added, edit_->document()->characterCount() - 1));
  }
  if (wasLeftUnmarked && was.isValid() && (open_.isNull() || was != open_.block())) stale_ = was;
}

void SpellMarker::highlightBlock(const QString& text) {
  // Neither marked nor coloured: the block is shown as it is, and its words
  // as last found tell what changed when it is checked again.
  if (!checking()) {
    currentBlock().layout()->setCacheEnabled(false);
    return;
  }
  const int base = currentBlock().position();
  const bool typingHere = !open_.isNull() && open_.block() == currentBlock();
  const qsizetype caret = typingHere ? open_.position() - base : -1;
  if (typingHere) openFrom_ = openTo_ = -1;
  auto* words = static_cast<BlockWords*>(currentBlockUserData());
  const bool ready = spelling().isReady();
  if (!words) {
    words = new BlockWords;
    setCurrentBlockUserData(words);
    words->text = text;
  } else if (words->ready != ready || words->learnt != learntWords()) {
    // Checked afresh; the marks on show are kept to tell what changes.
    words->text = text;
    words->misspelled.clear();
    words->checkedTo = 0;
  } else if (words->text != text) {
    checkSince(*words, text);
  }
  words->ready = ready;
  words->learnt = learntWords();
  if (!words->checked()) {
    spend(checkOn(*words, allowance()));
    if (!words->checked()) checkLater();
  }
  QList<WordSpan> shown;
  for (const WordSpan& w : std::as_const(words->misspelled)) {
    if (caret >= w.start && caret <= w.start + w.length) {
      openFrom_ = base + int(w.start);
      openTo_ = base + int(w.start + w.length);
      continue;
    }
    shown.append(w);
  }
  // A block typed into is painted again with its marks; marks that change
  // on their own (a word left, even by a key such as Home, or learnt) ask
  // for it.
  if (shown != words->shown && (!typing_ || quiet_)) layer_->update();
  // A block with marks keeps its shaped text after it is drawn: the marks
  // are placed on the same glyphs without shaping the lines again.
  currentBlock().layout()->setCacheEnabled(!shown.isEmpty());
  if (coloured_) colourWords(text, shown);
  words->shown = std::move(shown);
}

// The words red, the rest of the text in the colour. The blanks between two
// red words are red too: no ink shows their colour, and the line is laid
// out in as few runs of one colour as it can be (a run of words each of
// them unknown is one red run, however long).
void SpellMarker::colourWords(const QString& text, const QList<WordSpan>& words) {
  setFormat(0, int(text.size()), rest_);
  const auto blanks = [&](qsizetype from, qsizetype to) {
    return std::all_of(text.begin() + from, text.begin() + to, isBlank);
  };
  qsizetype from = -1, to = -1;
  for (const WordSpan& w : words) {
    if (from >= 0 && blanks(to, w.start)) {
      to = w.start + w.length;
      continue;
    }
    if (from >= 0) setFormat(int(from), int(to - from), wrong_);
    from = w.start;
    to = w.start + w.length;
  }
  if (from >= 0) setFormat(int(from), int(to - from), wrong_);
}

QStringList SpellMarker::markedWords() const {
  QStringList out;
  if (!on_) return out;
  for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next())
    if (const auto* words = static_cast<const BlockWords*>(b.userData()))
      for (const WordSpan& w : words->shown) out << b.text().mid(w.start, w.length);
  return out;
}

// The marks are painted over the text, on a layer that lets every click
// through: laid out text is never split by them, which keeps a key typed in a
// long paragraph as fast as without them.
void SpellMarker::paintMarks(QWidget* layer, const QRect& area) {
  if (!on_) return;
  QPainter p(layer);
  p.setPen(QPen(Qt::red, 1));
  const QPointF offset(-edit_->horizontalScrollBar()->value(), -edit_->verticalScrollBar()->value());
  const QTextDocument* doc = edit_->document();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  // The first block reaching into the area, found among the blocks' boxes
  // (laid out top to bottom) without hit-testing the text itself.
  int first = 0;
  for (int last = doc->blockCount() - 1; first < last;) {
    const int mid = (first + last) / 2;
    if (layout->blockBoundingRect(doc->findBlockByNumber(mid)).translated(offset).bottom() < area.top())
      first = mid + 1;
    else
      last = mid;
  }
  for (QTextBlock b = doc->findBlockByNumber(first); b.isValid(); b = b.next()) {
    const QRectF box = layout->blockBoundingRect(b).translated(offset);
    if (box.top() > area.bottom()) break;
    const auto* words = static_cast<const BlockWords*>(b.userData());
    if (!words || words->shown.isEmpty()) continue;
    const QTextLayout* lines = b.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const qreal top = box.top() + line.y();
      if (top + line.height() < area.top()) continue;
      if (top > area.bottom()) break;
      const int from = line.textStart(), to = from + line.textLength();
      // The marked words reaching into the line (they are in text order).
      auto w = std::lower_bound(words->shown.begin(), words->shown.end(), from,
                                [](const WordSpan& s, int at) { return s.start + s.length <= at; });
      for (; w != words->shown.end() && w->start < to; ++w)
        drawWave(p, box.left() + line.cursorToX(std::max(int(w->start), from)),
                 box.left() + line.cursorToX(std::min(int(w->start + w->length), to)),
                 top + line.ascent() + 2);
    }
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
  if (event->type() == QEvent::Resize && watched == edit_->viewport())
    layer_->setGeometry(edit_->viewport()->rect());
  return QSyntaxHighlighter::eventFilter(watched, event);
}

}  // namespace platform
