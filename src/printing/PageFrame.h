#pragma once
// The printed page frame, shared by every framed printout of the program (the
// printing centre's, the quiz window's score reports, the chapter review):
// the title in size 15 at (frame x, title y), the footer "Vantrel Software" in
// size 10 at (frame x, 730) and the page number in size 10 at (300, 730); the
// title and the footer in the title colour, the page number in the text
// colour (or the title colour where a printout says so). The body starts at
// y 50 on every page and is wrapped at 468 from x 50.
//
//   printing::PageFrame page(surface, style, {50, 20}, quiz->txtP);
//   page.fitOrBreak(needed);          // starts a new page when needed
//   page.useBodySize();
//   page.body(text, 1);               // text, then one empty line
//   page.flow(longText, 1);           // the same, going on over the pages
//   page.item(lines);                 // lines kept on one page when they fit
//
// Pages are numbered 1, 2, 3 ... in the order they are begun. The page number
// passes through a holder text field when one is given (the quiz window's or
// the printing centre's hidden txtP), so the field keeps the last number.
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

namespace platform {
class PageSurface;
class TextField;
}  // namespace platform

namespace printing {

// Positions in points on the page, y downwards; text is drawn with the
// baseline of its first line at y.
constexpr int kBodyStart = 50;
constexpr int kBodyX = 50;
constexpr int kBodyWrap = 468;
constexpr int kFooterY = 730;
constexpr int kPageNumberX = 300;
constexpr int kTitleSize = 15;
constexpr int kFrameSize = 10;
constexpr int kDefaultBodySize = 10;
inline const QString kFooter = QStringLiteral("Vantrel Software");

// What a printout prints with.
struct PrintStyle {
  QString title;     // the title line of the pages
  QString typeface;  // the typeface of everything printed
  int bodySize = kDefaultBodySize;
  QColor titleColour = Qt::black;
  QColor textColour = Qt::black;
};

// A printer font size as typed: the number it begins with, held within the
// readable range the screen size keeps to; the default size when that is not
// above 0 (empty text, a word, "0"). A stored "1e9" thus prints, and stays
// stored as it was typed.
int bodySizeFromText(const QString& typed);

// One printed line (wrapped at the body width) and the empty lines after it.
struct PrintedLine {
  QString text;
  int emptyLines = 0;
};

// Where a printout places its frame.
struct FrameLayout {
  int x = 50;       // left edge of the title and the footer
  int titleY = 20;  // 40 on the test without answers
  bool pageNumberInTitleColour = false;  // the answer key and the two sheets
};

class PageFrame {
 public:
  PageFrame(platform::PageSurface& surface, PrintStyle style, FrameLayout layout = {},
            platform::TextField* pageHolder = nullptr);

  platform::PageSurface& surface() const { return surface_; }
  const PrintStyle& style() const { return style_; }
  // The title of the pages after the first; the style's title when unset.
  std::function<QString()> laterTitle;

  // Baseline of the next body element.
  int y = kBodyStart;
  // True once the first page's frame is drawn.
  bool started() const { return pageCounter_ > 0; }
  // The number the next page begun will carry (0 before the first page).
  int pageCounter() const { return pageCounter_; }

  // The frame of the first page, numbered 1.
  void firstPage();
  // Ends the page and starts the next: the frame, y back at the body start.
  void nextPage();
  // The page-break rule, tested once before an item: when the page's height
  // is less than y + needed, a new page is begun (true). An item that brings
  // y exactly to the page's height stays.
  bool fitOrBreak(int needed);
  // The same rule against the footer's line instead of the page's height,
  // for an item that must end above the footer (one with its picture).
  bool fitAboveFooterOrBreak(int needed);
  // At the top of every item of a numbered walk the holder takes the page
  // counter, so it already holds the number the next page will carry.
  void notePageAtItem();
  // The page-break rule of an item's first line with reservedLines lines
  // below it (measured in the size in force), then the body size. An item
  // too tall for any page is not moved off a page that holds nothing yet: it
  // goes on over the pages from where it starts.
  void beginItem(const QString& firstLine, int reservedLines);

  void useBodySize();
  // Height of one line in the size in force.
  int lineHeight() const;
  // Height of the text wrapped at wrap in the size in force.
  int height(const QString& text, int wrap = kBodyWrap) const;
  // Height of the text at the body width when it is at most limit; else a
  // height above limit, found without laying out all of a long text.
  int heightWithin(const QString& text, int limit) const;
  // Draws the text at (x, y) wrapped at wrap in the text colour, then moves y
  // by its height and emptyLines line heights.
  void body(const QString& text, int emptyLines = 0, int wrap = kBodyWrap, int x = kBodyX);
  // The lowest a body line may reach: the top of the footer's line.
  int bodyBottom() const { return footerTop_; }
  // As body at the body width; what does not fit above the footer goes on
  // below the frame of the next pages, in the text size and colour it began
  // in (FlowingText.h).
  void flow(const QString& text, int emptyLines = 0);
  void flow(const QList<PrintedLine>& lines);
  // An item's lines, kept whole on one page: on the next page when they do
  // not end above the footer of this one (the empty lines after the last
  // need not fit). An item taller than a page, or one on a page that holds
  // nothing yet, goes on over the pages from where it starts (flow).
  void item(const QList<PrintedLine>& lines);

 private:
  void drawFrame(const QString& title);
  void drawTitle(const QString& title);
  bool fitOrBreak(int needed, int bottom);
  void nextPageKeepingText();
  void setHolder(const QString& number);
  QString holder() const;

  platform::PageSurface& surface_;
  PrintStyle style_;
  FrameLayout layout_;
  platform::TextField* pageHolder_;
  QString ownHolder_;
  int pageCounter_ = 0;
  int footerTop_ = kFooterY;
};

}  // namespace printing
