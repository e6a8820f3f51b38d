#pragma once
// The chapter review's printed pages: each question numbered with its text,
// the correct choice after its letter (all four when choice D reads "All the
// above."), and a "Notes) " line, on pages framed with the title, the footer
// and the page number.
//
// An item is kept whole on one page when it fits there; one taller than a
// page continues on the next, line by line, so nothing runs over the footer
// or off the page.
#include <QColor>
#include <QList>
#include <QString>

namespace platform {
class PageSurface;
}

namespace review {

// The printing centre's settings as the printout uses them.
struct PrintStyle {
  QString typeface;
  int bodySize = 10;
  QString title;
  QColor titleColour = Qt::black;
  QColor textColour = Qt::black;
};

// The body size typed in the printing centre: its numeric value, and the
// default 10 when that is not a positive size.
int bodySizeFrom(const QString& typed);

// The fields of one printed question as the quiz window shows them.
struct PrintedQuestion {
  QString number, question, a, b, c, d, answer, notes;
};

// One printed line (wrapped at the body width) and the blank text heights
// that follow it.
struct PrintedLine {
  QString text;
  int gapAfter = 0;
};

// The lines of one item, in order: the numbered question, the answer block
// the answer letter selects (nothing for a letter other than A to D), the
// notes line (also when the notes are empty).
QList<PrintedLine> printedLines(const PrintedQuestion& q);

// Lays items out on the surface page after page.
class ReviewPages {
 public:
  static constexpr int kLeft = 50;
  static constexpr int kTop = 50;
  static constexpr int kWrap = 468;

  ReviewPages(platform::PageSurface& surface, PrintStyle style);
  // Prints one item; the first item starts the first page.
  void print(const QList<PrintedLine>& lines);
  // The number of the page being printed (0 before the first).
  int page() const { return page_; }

 private:
  void startPage();
  int heightOf(const PrintedLine& line) const;
  // Draws the text from y on; what does not fit above the footer continues
  // on the next page.
  void drawFlowing(const QString& text);
  platform::PageSurface& s_;
  PrintStyle style_;
  int page_ = 0;
  int y_ = kTop;
  int bottom_ = 0;  // the lowest y the body may reach: the footer's top
};

}  // namespace review
