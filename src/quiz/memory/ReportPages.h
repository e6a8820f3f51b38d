#pragma once
// The pages of the quiz window's score reports, in printer points: each page
// framed by its title (size 15, red, at 50,20), the footer "Vantrel
// Software" (size 10, red, at 50,730) and its number (size 10, dark grey, at
// 300,730); question blocks below the title from y = 50, wrapped at 468.
#include <QString>
#include <QStringList>

namespace platform {
class PageSurface;
}

namespace quiz::memory {

// The eight lines of one question block.
struct QuestionBlock {
  QString question;  // "n) " and the question
  QString a, b, c, d;
  QString selected;  // "You Selected--> " and the letter last chosen
  QString correct;   // "The Correct Answer--> ", the letter, "  -  " and its text
  QString notes;     // "Notes: " and the notes
};

class ReportPages {
 public:
  explicit ReportPages(platform::PageSurface& surface) : s_(surface) {}

  // True once the first page has its frame.
  bool started() const { return page_ > 0; }
  int page() const { return page_; }
  // Prints a block under the title, on a new page when it would not end
  // above the footer; a block taller than a page runs on over further pages
  // line by line.
  void printBlock(const QuestionBlock& block, const QString& title);
  // The last page: a new one when pages were printed before, framed with the
  // title, and the summary text (size 12, black, at 50,150).
  void printSummary(const QString& title, const QString& summary);

 private:
  void frame(const QString& title);
  void newPage(const QString& title);
  platform::PageSurface& s_;
  int page_ = 0;
  int y_ = 50;
};

}  // namespace quiz::memory
