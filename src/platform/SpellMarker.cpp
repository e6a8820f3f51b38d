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
  int look = -1;  // the marker's look when the block was last shown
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
// What showing a block costs beyond the characters it checks (finding its
// words, its formats and its layout), as much as checking so many
// characters: a text of short lines is shown a slice at a time too.
constexpr qsizetype kBlockCost = 10;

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
    : QObject(edit), edit_(edit), layer_(new MarkLayer(edit->viewport(), this)) {
  // The viewport scrolls its children with it: the layer is put back. The
  // blocks scrolled into view that still show a look of before (a word
  // learnt, the colours) are shown as their words now stand; those not
  // checked yet wait for the check, which goes through the text in order.
  for (QScrollBar* bar : {edit->verticalScrollBar(), edit->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, layer_, [this] {
      layer_->setGeometry(edit_->viewport()->rect());
      showInView(Which::Seen);
      layer_->update();
    });
  edit->viewport()->installEventFilter(this);
  connect(edit->document(), &QTextDocument::contentsChange, this, &SpellMarker::changed);
  connect(edit->document(), &QTextDocument::contentsChanged, this, [this] {
    if (stale_ >= 0) {
      const QTextBlock block = blockAt(std::exchange(stale_, -1));
      if (checking()) refresh(block, block.next());
    }
  });
  connect(edit, &QTextEdit::cursorPositionChanged, this, &SpellMarker::caretMoved);
  edit->installEventFilter(this);
  markers().append(this);
}

// The marker goes before its area does (the area's destructor deletes it):
// the focus-out the area's going sends, and anything later, no longer
// reaches it. It takes its layer with it.
SpellMarker::~SpellMarker() {
  markers().removeOne(this);
  delete layer_;
}

void SpellMarker::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  restyle();
  layer_->update();
}

void SpellMarker::colour(const QColor& rest) {
  if (coloured_ && rest_.foreground() == QBrush(rest)) return;
  colourReplacedText(rest);
  restyle();
}

void SpellMarker::colourReplacedText(const QColor& rest) {
  coloured_ = true;
  rest_.setForeground(rest);
  wrong_.setForeground(QColor(255, 0, 0));
  ++look_;
}

void SpellMarker::uncolour(bool replacingText) {
  if (!coloured_) return;
  coloured_ = false;
  // The blocks keep their words. A text about to be replaced is not shown
  // again first: its blocks go with it.
  if (replacingText) ++look_;
  else restyle();
}

void SpellMarker::restyle() {
  ++look_;
  lowerSweep(edit_->document()->begin());
  showInView(Which::NotCurrent);
  checkLater();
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
  if (!laterAsked_ && sweep_ >= 0) {
    laterAsked_ = true;
    QTimer::singleShot(0, this, &SpellMarker::checkSome);
  }
}

void SpellMarker::lowerSweep(const QTextBlock& block) {
  if (sweep_ < 0 || block.position() < sweep_) sweep_ = block.position();
}

QTextBlock SpellMarker::blockAt(int position) const {
  const QTextDocument* doc = edit_->document();
  return doc->findBlock(std::clamp(position, 0, doc->characterCount() - 1));
}

bool SpellMarker::current(const QTextBlock& block) const {
  const auto* words = static_cast<const BlockWords*>(block.userData());
  if (!checking()) return !words || words->look == look_;
  return words && words->look == look_ && words->checked() && words->ready == spelling().isReady() &&
         words->learnt == learntWords().size();
}

// A slice of the blocks not yet current, in order from the first, as far as
// this turn's allowance goes; the blocks it changes are laid out together
// once. Qt lays them out in one pass over every block after them as well, a
// tenth of what laying out a block costs each: so a slice shows at least a
// sixteenth of the blocks, and a text of many short lines is laid out a few
// times over, not hundreds.
void SpellMarker::checkSome() {
  laterAsked_ = false;
  if (sweep_ < 0) return;
  sliceLeft_ = edit_->document()->blockCount() * kBlockCost / 16;
  const QTextBlock stop = refresh(blockAt(sweep_), QTextBlock(), Which::NotCurrent, true);
  sliceLeft_ = 0;
  sweep_ = stop.isValid() ? stop.position() : -1;
  checkLater();
}

qsizetype SpellMarker::may() const { return std::max(allowance(), sliceLeft_); }

void SpellMarker::use(qsizetype amount) {
  spend(amount);
  sliceLeft_ -= amount;
}

void SpellMarker::recheck() {
  if (checking()) restyle();
}

void SpellMarker::showInView(Which which) {
  if (sweep_ < 0) return;  // every block is current
  const auto [first, last] = blocksIn(edit_->viewport()->rect());
  refresh(first, last.next(), which);
}

// Found by where the text is laid out, without laying out more of a text
// that is laid out while idle than the box shows.
std::pair<QTextBlock, QTextBlock> SpellMarker::blocksIn(const QRect& box) const {
  return {blockAtHeight(box.topLeft()), blockAtHeight(box.bottomRight())};
}

// The position the layout finds at a point counts the characters of an
// input method's text being composed there as well: past them it may lie
// beyond its block, a few blocks on, or beyond the text's end (where no text
// cursor may stand). So the block is the last one that starts above the
// point, from the one holding that position back.
QTextBlock SpellMarker::blockAtHeight(const QPoint& point) const {
  const QPointF inText = point + QPointF(edit_->horizontalScrollBar()->value(), edit_->verticalScrollBar()->value());
  QAbstractTextDocumentLayout* layout = edit_->document()->documentLayout();
  QTextBlock block = blockAt(layout->hitTest(inText, Qt::FuzzyHit));
  while (block.previous().isValid() && layout->blockBoundingRect(block).top() > inText.y()) block = block.previous();
  return block;
}

namespace {
// An input method's text being composed keeps the formats it was given, and
// the block's own formats move past it.
QList<QTextLayout::FormatRange> aroundPreedit(const QTextLayout& layout, const QList<QTextLayout::FormatRange>& own) {
  const int at = layout.preeditAreaPosition();
  const int length = int(layout.preeditAreaText().size());
  if (length == 0) return own;
  QList<QTextLayout::FormatRange> out;
  for (const QTextLayout::FormatRange& r : layout.formats())
    if (r.start >= at && r.start + r.length <= at + length) out.append(r);
  for (QTextLayout::FormatRange r : own) {
    if (r.start >= at) r.start += length;
    else if (r.start + r.length >= at) r.length += length;
    out.append(r);
  }
  return out;
}
}  // namespace

bool SpellMarker::show(QTextBlock block) {
  QTextLayout* layout = block.layout();
  const QList<QTextLayout::FormatRange> formats = aroundPreedit(*layout, look(block, block.text()));
  if (formats == layout->formats()) return false;
  layout->setFormats(formats);
  return true;
}

// Qt's layout of a change passes over every block after it, however short
// the change: each block shown on its own would lay the text out once a
// block. The blocks whose formats changed are laid out together once (a
// block that looks as it did is not laid out again); those of a change
// typed are laid out with the change itself.
QTextBlock SpellMarker::refresh(QTextBlock block, const QTextBlock& end, Which which, bool slice) {
  QTextBlock first, last;
  for (; block.isValid() && block != end; block = block.next()) {
    if (which != Which::All && (current(block) || (which == Which::Seen && !block.userData()))) continue;
    if (slice && may() <= 0) break;  // this turn's allowance is spent: the rest in a later one
    if (show(block)) {
      if (!first.isValid()) first = block;
      last = block;
    }
    if (slice && !current(block)) break;  // checked in part
  }
  if (!inChange_) layOut(first, last);
  return block;
}

void SpellMarker::layOut(const QTextBlock& first, const QTextBlock& last) {
  if (first.isValid())
    edit_->document()->markContentsDirty(first.position(), last.position() + last.length() - first.position());
}

void SpellMarker::typing(const std::function<void()>& edit) {
  typing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{typing_};
  edit();
}

// The blocks a change reached into are shown as part of it, laid out with
// it: those it began and ended in, and the new ones between them while
// this turn's allowance lasts (the others while idle).
void SpellMarker::changed(int from, int removed, int added) {
  // The positions kept move with the text: one in the stretch removed goes
  // to the change's start. (Emptying the text tells first of its new empty
  // block, then of the old text removed: the positions end at 0.)
  const auto moved = [=](int at) {
    if (at <= from) return at;
    return at >= from + removed ? at - removed + added : from;
  };
  sweep_ = moved(sweep_);
  stale_ = moved(stale_);
  // A change made by the program, not typed: every word is finished.
  const QTextBlock was = open_ < 0 ? QTextBlock() : blockAt(moved(open_));
  const bool wasLeftUnmarked = openFrom_ >= 0;
  open_ = -1;
  openFrom_ = openTo_ = -1;
  const QTextDocument* doc = edit_->document();
  // The changed stretch Qt reports may run past the text's end (a pasted
  // list or paragraph reaches through the end of the last block).
  if (typing_) open_ = std::min(from + added, doc->characterCount() - 1);
  if (wasLeftUnmarked && was.isValid() && (open_ < 0 || was != blockAt(open_))) stale_ = was.position();
  if (!checking()) return;
  const QTextBlock first = doc->findBlock(from);
  // A block joined to the one before by the change is shown with it; the
  // stretch Qt reports may run past the text's end.
  const QTextBlock last =
      doc->findBlock(std::min(from + added + (removed > 0 ? 1 : 0), doc->characterCount() - 1));
  inChange_ = true;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    if (block != first && block != last && allowance() <= 0) {
      lowerSweep(block);
      checkLater();
      block = last;
    }
    show(block);
    if (block == last) break;
  }
  inChange_ = false;
}

// The block's words found (as far as this turn's allowance goes) and marked;
// returns its formats, the words red while the area is coloured.
QList<QTextLayout::FormatRange> SpellMarker::look(QTextBlock block, const QString& text) {
  auto* words = static_cast<BlockWords*>(block.userData());
  use(kBlockCost);
  // Neither marked nor coloured: the block is shown as it is, and its words
  // as last found tell what changed when it is checked again.
  if (!checking()) {
    block.layout()->setCacheEnabled(false);
    if (words) words->look = look_;
    return {};
  }
  const int base = block.position();
  const bool typingHere = open_ >= base && open_ < base + block.length();
  const qsizetype caret = typingHere ? open_ - base : -1;
  if (typingHere) openFrom_ = openTo_ = -1;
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
  words->look = look_;
  if (!words->checked()) {
    use(checkOn(*words, may()));
    if (!words->checked()) {
      lowerSweep(block);
      checkLater();
    }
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
  if (shown != words->shown && (!typing_ || !inChange_)) layer_->update();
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
  QAbstractTextDocumentLayout* layout = edit_->document()->documentLayout();
  QTextBlock b = blocksIn(area).first;
  if (b.previous().isValid()) b = b.previous();
  for (; b.isValid(); b = b.next()) {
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
  if (open_ < 0) return;
  const int caret = edit_->textCursor().position();
  if (openFrom_ >= 0 && caret >= openFrom_ && caret <= openTo_) return;
  leaveWord();
}

void SpellMarker::leaveWord() {
  if (open_ < 0) return;
  const QTextBlock block = blockAt(open_);
  const bool leftUnmarked = openFrom_ >= 0;
  open_ = -1;
  openFrom_ = openTo_ = -1;
  if (leftUnmarked && checking()) refresh(block, block.next());
}

bool SpellMarker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) leaveWord();
  if (event->type() == QEvent::Resize && watched == edit_->viewport())
    layer_->setGeometry(edit_->viewport()->rect());
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
