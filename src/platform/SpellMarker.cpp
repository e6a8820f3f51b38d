#include "platform/SpellMarker.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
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
// the rest is checked while the program is idle. A word learnt has every
// block checked again; until the check reaches them, the words misspelled
// before (but the word learnt) stay marked: learning takes marks away and
// adds none, so a block looks as it did but where the learnt word stood.
struct BlockWords : QTextBlockUserData {
  QString text;
  QList<WordSpan> misspelled;  // those before checkedTo, in order
  QList<WordSpan> earlier;  // those found before a word was learnt, from checkedTo on
  QList<WordSpan> shown;  // the marked ones: all but the word being typed
  qsizetype checkedTo = 0;
  bool ready = false;
  qsizetype learnt = 0;  // the learnt words' count when they were found
  bool checked() const { return checkedTo >= text.size(); }
};

// The words learnt in this run, in order.
QStringList& learntWords() {
  static QStringList words;
  return words;
}

// The words of the list but those learnt since the count, as they were
// written (the same word in other letter case waits for the check).
QList<WordSpan> notLearnt(const QString& text, const QList<WordSpan>& words, qsizetype since) {
  const QStringList learnt = learntWords().mid(since);
  QList<WordSpan> out;
  for (const WordSpan& w : words)
    if (!learnt.contains(QStringView(text).sliced(w.start, w.length))) out.append(w);
  return out;
}

bool isBlank(QChar c) { return c.isSpace(); }

// How much text is checked at most in one turn of the event loop (about
// 20 ms of words the checker has not seen), beyond the words around a
// change typed.
constexpr qsizetype kCheckedAtOnce = 20000;

struct Allowance {
  qsizetype left = 0;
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
  // The words of a list before the stretch, then those after it, moved.
  const auto before = [from](const QList<WordSpan>& words) {
    QList<WordSpan> out;
    for (const WordSpan& w : words)
      if (w.start + w.length <= from) out.append(w);
    return out;
  };
  const auto after = [to, shift](const QList<WordSpan>& words, QList<WordSpan>& out) {
    for (const WordSpan& w : words)
      if (w.start >= to - shift) out.append({w.start + shift, w.length});
  };
  QList<WordSpan> earlier = before(was.earlier);
  after(was.earlier, earlier);
  was.earlier = earlier;
  if (from >= was.checkedTo) return;  // beyond what was checked: nothing known changed
  QList<WordSpan> out = before(was.misspelled);
  if (to - from > kCheckedAtOnce) {
    was.misspelled = out;
    was.checkedTo = from;
    return;
  }
  out.append(misspelledBetween(now, from, to));
  after(was.misspelled, out);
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
  // No word crosses the blank at `to`: the earlier ones before it are known now.
  const auto known = std::find_if(words.earlier.begin(), words.earlier.end(),
                                  [to](const WordSpan& w) { return w.start >= to; });
  words.earlier.erase(words.earlier.begin(), known);
  return to - from;
}

}  // namespace

void learnWord(const QString& word) {
  spelling().learn(word);
  learntWords().append(word);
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
  if (!document()) {
    // The highlighter of Qt goes over a text it joins at the next turn,
    // laying out each block it formats; it goes over it now, before anything
    // is coloured, when it formats none.
    quiet_ = true;
    setDocument(edit_->document());
    rehighlight();
    quiet_ = false;
  }
  coloured_ = true;
  rest_.setForeground(rest);
  wrong_.setForeground(QColor(255, 0, 0));
}

void SpellMarker::uncolour(bool replacingText) {
  if (!coloured_) return;
  coloured_ = false;
  // The highlighter stays with the document: the blocks keep their words.
  if (!replacingText) rehighlightAll();
}

// The text checked in this turn of the event loop, in every area, is
// counted from its first check on; the next turn starts afresh. However long
// the turn goes on, it checks no more: the rest waits for a later turn, so
// the program answers between the slices.
qsizetype SpellMarker::allowance() {
  Allowance& a = allowanceOfTurn();
  if (a.turnEnded) {
    a.turnEnded = false;
    a.left = kCheckedAtOnce;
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

// A slice of the words not yet checked, the blocks in order, as far as this
// turn's allowance goes; the blocks checked to their ends are marked and
// coloured at once, laid out together once.
void SpellMarker::checkSome() {
  laterAsked_ = false;
  if (!checking()) return;
  QTextBlock first, last;
  for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) {
    auto* words = static_cast<BlockWords*>(b.userData());
    if (!words || words->checked() || words->text != b.text()) continue;
    spend(checkOn(*words, allowance()));
    if (!words->checked()) {  // this turn's allowance is spent: the rest in a later one
      checkLater();
      break;
    }
    if (!first.isValid()) first = b;
    last = b;
  }
  if (first.isValid()) refresh(first, last.next());
}

void SpellMarker::recheck() {
  if (checking()) rehighlightAll();
}

void SpellMarker::rehighlightAll() { refresh(edit_->document()->begin(), QTextBlock()); }

void SpellMarker::rehighlightQuietly(const QTextBlock& block) {
  if (checking()) refresh(block, block.next());
}

// The highlighter of Qt tells the document of each block it formats, and the
// document lays itself out for each: a text of many short paragraphs would be
// laid out once a paragraph. The marker formats the blocks itself and tells
// the document once for each stretch of blocks whose formats changed (a
// block that looks as it did is not laid out again), or once for them all
// when they lie in many places.
void SpellMarker::refresh(QTextBlock block, const QTextBlock& end) {
  if (!document()) return;
  constexpr qsizetype kMostStretches = 8;
  QList<std::pair<int, int>> stretches;  // from, to
  quiet_ = true;
  for (; block.isValid() && block != end; block = block.next()) {
    QTextLayout* layout = block.layout();
    if (!layout->preeditAreaText().isEmpty()) {  // an input method's text: its own formats kept
      rehighlightBlock(block);
      continue;
    }
    QList<QTextLayout::FormatRange> formats = look(block, block.text());
    if (formats == layout->formats()) continue;
    layout->setFormats(formats);
    const int from = block.position(), to = from + block.length();
    if (!stretches.isEmpty() && stretches.last().second == from)
      stretches.last().second = to;
    else
      stretches.append({from, to});
  }
  if (stretches.size() > kMostStretches) stretches = {{stretches.first().first, stretches.last().second}};
  for (const auto& [from, to] : std::as_const(stretches)) document()->markContentsDirty(from, to - from);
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
  for (const QTextLayout::FormatRange& r : look(currentBlock(), text)) setFormat(r.start, r.length, r.format);
}

// The block's words found (as far as this turn's allowance goes) and marked;
// returns its formats, the words red while the area is coloured.
QList<QTextLayout::FormatRange> SpellMarker::look(QTextBlock block, const QString& text) {
  // Neither marked nor coloured: the block is shown as it is, and its words
  // as last found tell what changed when it is checked again.
  if (!checking()) {
    block.layout()->setCacheEnabled(false);
    return {};
  }
  const int base = block.position();
  const bool typingHere = !open_.isNull() && open_.block() == block;
  const qsizetype caret = typingHere ? open_.position() - base : -1;
  if (typingHere) openFrom_ = openTo_ = -1;
  auto* words = static_cast<BlockWords*>(block.userData());
  const bool ready = spelling().isReady();
  if (!words) {
    words = new BlockWords;
    block.setUserData(words);
    words->text = text;
  } else if (words->ready != ready || (words->learnt != learntWords().size() && words->text != text)) {
    // Checked afresh; the marks on show are kept to tell what changes.
    words->text = text;
    words->misspelled.clear();
    words->earlier.clear();
    words->checkedTo = 0;
  } else if (words->learnt != learntWords().size()) {
    // Checked again from the start, the words marked so far staying marked
    // but the word learnt.
    words->earlier = notLearnt(text, words->misspelled + words->earlier, words->learnt);
    words->misspelled.clear();
    words->checkedTo = 0;
  } else if (words->text != text) {
    checkSince(*words, text);
  }
  words->ready = ready;
  words->learnt = learntWords().size();
  if (!words->checked()) {
    spend(checkOn(*words, allowance()));
    if (!words->checked()) checkLater();
  }
  QList<WordSpan> shown;
  for (const WordSpan& w : words->misspelled + words->earlier) {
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
  block.layout()->setCacheEnabled(!shown.isEmpty());
  QList<QTextLayout::FormatRange> formats;
  if (coloured_) formats = colourWords(text, shown);
  words->shown = std::move(shown);
  return formats;
}

// The words red, the rest of the text in the colour. The blanks between two
// red words are red too: no ink shows their colour, and the line is laid
// out in as few runs of one colour as it can be (a run of words each of
// them unknown is one red run, however long).
QList<QTextLayout::FormatRange> SpellMarker::colourWords(const QString& text, const QList<WordSpan>& words) const {
  QList<QTextLayout::FormatRange> out;
  qsizetype done = 0;  // the text up to here has its colour
  const auto red = [&](qsizetype from, qsizetype to) {
    if (from > done) out.append({int(done), int(from - done), rest_});
    out.append({int(from), int(to - from), wrong_});
    done = to;
  };
  qsizetype from = -1, to = -1;
  for (const WordSpan& w : words) {
    if (from >= 0 && std::all_of(text.begin() + to, text.begin() + w.start, isBlank)) {
      to = w.start + w.length;
      continue;
    }
    if (from >= 0) red(from, to);
    from = w.start;
    to = w.start + w.length;
  }
  if (from >= 0) red(from, to);
  if (text.size() > done) out.append({int(done), int(text.size() - done), rest_});
  return out;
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
