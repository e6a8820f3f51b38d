#pragma once
// Spelling marks as the user types. The words of a text are found at Qt's
// word boundaries and checked by the spelling service (which remembers its
// verdicts, so a text checked again costs little). A text area's marker
// underlines its misspelled words with the desktop's red wavy line, painted
// over the text, and, while the area is coloured, shows them in red and the
// rest of the text in one colour. Both are the text's presentation, never a
// change to it, so the text, its formats, its undo steps and what is stored
// stay exactly as typed; each block keeps its misspelled words, and a change
// has only its blocks checked and shown again, laid out with the change. A
// long text is checked a slice at a time (about 20,000 characters in a turn
// of the event loop, in all areas together, each block counting for a few
// characters more), the rest while the program is idle; a block is marked
// and coloured as far as it is checked, and once more when it is checked to
// its end, the blocks a slice finishes laid out together once, however short
// they are. What changes the look of every block (colouring, its end, a
// word learnt, marking turned on or off) shows the blocks in view at once
// and the others while idle, a slice at a time: no step lays out or walks
// every block of a long text. A word learnt has every block checked again
// so; meanwhile the words marked before stay marked, but the word learnt.
// The word the caret is typing stays unmarked (and not red) until it is
// finished: a separator typed after it, the caret moved out of it, or the
// area left.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringView>
#include <QTextCharFormat>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <optional>

#include "platform/Misspellings.h"

class QTextEdit;

namespace platform {

// Learns the word into the learned-word file and takes its marks away in
// every marked text area.
void learnWord(const QString& word);

class SpellMarker : public QObject {
  Q_OBJECT
 public:
  // Marks the edit's text while it is on (off at first). An area that goes
  // deletes its marker first, while it is whole.
  explicit SpellMarker(QTextEdit* edit);
  ~SpellMarker() override;
  void setOn(bool on);
  bool isOn() const { return on_; }
  // Shows the misspelled words red and the rest of the text in the colour,
  // from now on and as the text changes, until uncolour(). Each block is
  // laid out once with its colours, those in view at once; a second call
  // with the same colour costs nothing.
  void colour(const QColor& rest);
  // Colours so from now on, the text on show being about to be replaced:
  // the new text is laid out once, in its colours (its blocks beyond this
  // turn's allowance while idle).
  void colourReplacedText(const QColor& rest);
  // Shows the text in its own colours again. When the whole text is about to
  // be replaced, the text on show is not laid out again first.
  void uncolour(bool replacingText = false);
  // Runs a change the user types (a key, an input method's text): the word
  // the caret then stands in is left unmarked until the caret leaves it.
  void typing(const std::function<void()>& edit);
  // Checks every word again (after the dictionary learned a word).
  void recheck();
  // The words marked now, in order.
  QStringList markedWords() const;
  // Paints the marks of the words within the area of the layer over the text.
  void paintMarks(QWidget* layer, const QRect& area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void changed(int from, int removed, int added);
  void caretMoved();
  void leaveWord();
  // Every block may look different now: those in view are shown at once,
  // the others while idle.
  void restyle();
  // Which blocks are shown again: all; those not current; those not
  // current that were checked before.
  enum class Which { All, NotCurrent, Seen };
  void showInView(Which which);
  // The first and the last block reaching into the box of the viewport.
  std::pair<QTextBlock, QTextBlock> blocksIn(const QRect& box) const;
  // The block laid out at the height of a point of the viewport.
  QTextBlock blockAtHeight(const QPoint& point) const;
  // Whether the block shows its words as they now stand, checked to its end.
  bool current(const QTextBlock& block) const;
  // Gives the block its formats as its words now stand; returns whether
  // they changed (so that it must be laid out again).
  bool show(QTextBlock block);
  // Shows the blocks from the first up to the end (not included), those of
  // the kind, and lays out together once those whose formats changed. A
  // slice stops where this turn's allowance ends; returns the block it
  // stopped at (invalid at the text's end).
  QTextBlock refresh(QTextBlock block, const QTextBlock& end, Which which = Which::All, bool slice = false);
  // Lays out the blocks from the first to the last, once.
  void layOut(const QTextBlock& first, const QTextBlock& last);
  void lowerSweep(const QTextBlock& block);
  // The block holding the position (the last one for a position past the end).
  QTextBlock blockAt(int position) const;
  QList<QTextLayout::FormatRange> look(QTextBlock block, const QString& text);
  // What may still be checked in this turn of the event loop.
  static qsizetype allowance();
  static void spend(qsizetype checked);
  // What this block may still cost: the turn's allowance, or what is left
  // of the least an idle slice shows; and the cost spent from both.
  qsizetype may() const;
  void use(qsizetype amount);
  void checkLater();
  void checkSome();
  QList<QTextLayout::FormatRange> colourWords(const QString& text, const QList<WordSpan>& words) const;
  bool checking() const { return on_ || coloured_; }
  QTextEdit* edit_;
  QPointer<QWidget> layer_;
  bool on_ = false;
  bool coloured_ = false;
  QTextCharFormat rest_, wrong_;  // the colours while coloured
  int look_ = 0;  // counts the changes of every block's look; a block remembers the one it shows
  // The marker keeps positions, never a QTextCursor or a QTextBlock, across
  // a change of the text: the document may tell of a change while it has set
  // its cursors aside (emptying the text), and a block may be gone after it.
  // Each position is moved along in changed(); -1 is none.
  int sweep_ = -1;  // the blocks before the one holding it are current; -1 when all are
  qsizetype sliceLeft_ = 0;  // what is left of the least the idle slice under way shows
  bool laterAsked_ = false;  // a turn to check the rest is asked for
  bool typing_ = false;
  bool inChange_ = false;  // showing the blocks of a change, as part of it
  int open_ = -1;  // the caret in the word being typed
  int openFrom_ = -1, openTo_ = -1;  // that word's ends when it was left unmarked
  int stale_ = -1;  // a block whose unfinished word was finished by a change elsewhere
};

}  // namespace platform
