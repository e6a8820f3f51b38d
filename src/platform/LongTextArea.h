#pragma once
// A read-only text area for a text of any length that grows in pieces (the
// chapter review of a whole bank runs to tens of millions of characters).
// It keeps the text as one string with an index of its paragraphs and lays
// out only the paragraphs on screen, so appending a piece costs its own
// length and showing the first screen costs that screen, whatever the length
// of the rest. Line breaks are carriage returns, line feeds or both; the text
// is given back exactly as it was appended.
//
// The view starts at a line of a paragraph; the wheel and the keys move it
// by lines (also within a paragraph taller than the area), the wheel also by
// the parts of a notch a touchpad or a smooth wheel sends, kept until they
// make a line. The view goes no further down than where the text's last line
// stands at the bottom of the area. The scroll bar counts lines: each
// paragraph counts as one line more than its characters fill at the number
// a line holds (measured on the first characters of the text's longest
// paragraph), and a paragraph's lines share its part of the bar equally; so
// the handle tells the share of the text on screen and above it, and moving
// the handle finds its place by a search over the paragraphs, laying out
// none but the one it lands in. A change of width keeps the text at the top
// of the view there (and the end of the text at the bottom, when the user
// had taken the view to the end).
//
// A paragraph is laid out at a cost linear in its length, also one holding a
// run of characters far longer than a line with no place to break it (a
// link, a row of signs), which is broken where the line is full; painting
// draws and marks only the lines on screen.
//
// The text can be selected as in any read-only text area: by dragging the
// mouse (a double-click takes a word, a shift-click extends), with the
// shifted arrow, page, Home and End keys once the area has the focus, and
// whole with Ctrl+A; Ctrl+C and the context menu's Copy put the selection on
// the clipboard. A selection is two positions in the text, so selecting all
// of a long text costs nothing; only the paragraphs on screen are painted
// with it. With spell checking on, the words on screen that the dictionary
// does not hold get a red wavy underline: each paragraph is checked when it
// is first painted, and the result kept.
#include <QBasicTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Controls.h"

class QScrollBar;

namespace platform {

class LongTextArea : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  explicit LongTextArea(QWidget* parent = nullptr);
  ~LongTextArea() override;
  void apply(const ControlSettings& s) override;

  QString text() const { return text_; }
  qsizetype size() const { return text_.size(); }
  QString mid(qsizetype from, qsizetype length) const { return text_.mid(from, length); }
  void setText(const QString& text);
  void clear();
  void append(const QString& piece);
  // Appends what write adds to the end of the text, written in place (a
  // long text grows without a copy of each piece).
  void appendBy(const std::function<void(QString&)>& write);
  // Room for a text of this many characters, so a text appended in many
  // pieces is not copied as it grows.
  void reserve(qsizetype characters);
  bool isReadOnly() const { return true; }

  int paragraphCount() const { return int(starts_.size()); }
  QString paragraph(int index) const;
  // The first paragraph on screen, and the line of it at the top.
  int topParagraph() const { return top_; }
  int topLine() const { return topLine_; }
  void scrollToTop();
  // Moves the view by whole lines (negative: up).
  void scrollLines(int lines);

  // The selection, from where it began (the anchor) to where it ends (the
  // caret), as positions in the text; empty when the two meet.
  qsizetype selectionStart() const { return std::min(anchor_, caret_); }
  qsizetype selectionEnd() const { return std::max(anchor_, caret_); }
  QString selectedText() const { return text_.mid(selectionStart(), selectionEnd() - selectionStart()); }
  void select(qsizetype anchor, qsizetype caret);
  void selectAll();
  // Puts the selected text on the clipboard, each line break as a line feed
  // (the desktop's own); nothing when nothing is selected.
  void copy();
  // The context menu: Copy (enabled while something is selected) and Select All.
  std::unique_ptr<QMenu> contextMenu();

  // The text position nearest to a point of the area (beyond the text on
  // screen: the end of its last paragraph there).
  qsizetype positionAt(QPoint point, QTextLine::CursorPosition at = QTextLine::CursorBetweenCharacters);
  // Where a caret at the position is drawn; an empty rectangle when that
  // position is not on screen.
  QRect cursorRect(qsizetype position);

  void setSpellChecking(bool on);
  bool spellChecking() const { return spellChecking_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // A paragraph as it stands on screen: its top, its height there, its
  // layout (none for an empty paragraph) and the lines of it above the area.
  struct Shown {
    int index = 0;
    qreal top = 0;
    qreal height = 0;
    QTextLayout* layout = nullptr;
    int skip = 0;
    qreal shift = 0;
  };
  // A place the view may start at: a paragraph and a line of it.
  struct Place {
    int paragraph = 0;
    int line = 0;
    auto operator<=>(const Place&) const = default;
  };
  // Calls visit for each paragraph on screen, from the top, until it returns false.
  void eachShown(const std::function<bool(const Shown&)>& visit);
  QTextLayout& layoutOf(int index);
  int linesOf(int index) { return paragraph(index).isEmpty() ? 1 : std::max(1, lineCount(index)); }
  int lineCount(int index);
  int textWidth() const;
  int pageLines() const;
  void forgetLayouts();
  void updateScrollRange();
  // The scroll bar moved by the user: by a line, a page, to an end, or dragged.
  void barAction(int action);
  // Shows the text from where the bar's value stands.
  void showAtBar(int value);
  // How many characters a line holds, at this width and font.
  double charsPerLine();
  // Where a paragraph begins on the scroll bar, in lines (the paragraph
  // count: where the text ends).
  double linesBefore(int index);
  // Where on the scroll bar a place stands, and the place that stands there.
  double barValueOf(Place place);
  Place placeAtBar(double value);
  // The line of a paragraph holding one of its characters.
  int lineHolding(int index, int offset);
  // Shows the text from the place it was at again after a change of width,
  // height or font.
  void keepPlace();
  // Shows the text from a place, or from the last place when that is further down.
  void showAt(Place place);
  // The last place the view starts at: from there the text's last line
  // stands at the bottom of the area (or the last line at the top, when the
  // area holds less than a line).
  Place lastPlace();
  // The place lines away from another (negative: up), within the text.
  Place movedBy(Place from, int lines);
  // The paragraph holding a text position, and where that paragraph's text ends.
  int paragraphOf(qsizetype position) const;
  qsizetype paragraphEnd(int index) const;
  // The line of its paragraph a position is on.
  int lineOf(qsizetype position);
  // The position one step away by character (-1, 1) or by line (-2, 2).
  qsizetype stepped(qsizetype position, int step);
  qsizetype lineEdge(qsizetype position, bool end);
  void moveCaret(qsizetype position, bool extend);
  void ensureVisible(qsizetype position);
  void dragTo(QPoint point);
  const QList<QTextLayout::FormatRange>& misspellingsOf(int index);
  QList<QTextLayout::FormatRange> formatsOf(int index, int from, int to);

  QString text_;
  QList<qsizetype> starts_;  // where each paragraph begins
  QScrollBar* bar_;
  int top_ = 0;
  int topLine_ = 0;
  // The character the user left at the top of the view (its paragraph and
  // its place there), and whether the user took the view to the text's end.
  struct Kept {
    int paragraph = 0;
    int at = 0;
  };
  Kept kept_;
  bool atEnd_ = false;
  double wheelRest_ = 0; // lines the wheel has turned that the view has not yet moved
  // The characters a line holds, for the width it was measured at, from the
  // first characters of the longest paragraph (of the length given).
  double perLine_ = 0;
  int perLineWidth_ = 0;
  qsizetype perLineSample_ = 0;
  int longest_ = 0;
  qsizetype longestLength_ = 0;
  std::optional<Place> last_;  // lastPlace(), until the text or the area's size changes
  QHash<int, std::shared_ptr<QTextLayout>> layouts_;  // the paragraphs laid out lately
  int layoutWidth_ = 0;                               // the width they were laid out for
  qsizetype anchor_ = 0;
  qsizetype caret_ = 0;
  bool dragging_ = false;
  QPoint dragPoint_;
  QBasicTimer dragScroll_;  // scrolls while the mouse is dragged above or below the area
  bool spellChecking_ = false;
  QHash<int, QList<QTextLayout::FormatRange>> misspellings_;  // of the paragraphs checked lately
};

}  // namespace platform
