#pragma once
// The pages of the quiz window's score reports, in printer points: each page
// framed by its title (size 15, red, at 50,20), the footer "Vantrel
// Software" (size 10, red, at 50,730) and its number (size 10, dark grey, at
// 300,730); question blocks below the title from y = 50, wrapped at 468.
#include <QString>
#include <optional>

#include "printing/PageFrame.h"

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
  ReportPages(const ReportPages&) = delete;
  ReportPages& operator=(const ReportPages&) = delete;

  // True once the first page has its frame.
  bool started() const { return frame_.has_value(); }
  // The number of the page begun last (0 before the first).
  int page() const { return frame_ ? frame_->pageCounter() - 1 : 0; }
  // Prints a block, on a new page under the title when it would not end
  // above the footer of this one. A block taller than a page goes on over
  // the next pages, each under the same title, as the printing centre's
  // printouts page their items: every word above the footer, in order.
  void printBlock(const QuestionBlock& block, const QString& title);
  // The summary page: a new one when pages were printed before, framed with
  // the title, and the summary text (size 12, black, from 50,150, wrapped at
  // the body width); a summary too long for its page goes on over the next
  // pages as a long block does, under the same title, above the footer.
  void printSummary(const QString& title, const QString& summary);

 private:
  void newPage(const QString& title);
  platform::PageSurface& s_;
  std::optional<printing::PageFrame> frame_;
  QString title_;  // of the pages begun from now on
};

}  // namespace quiz::memory
