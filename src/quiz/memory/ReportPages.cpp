#include "quiz/memory/ReportPages.h"

#include <QColor>

#include "platform/Services.h"

namespace quiz::memory {

namespace {
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kDarkGrey(0x33, 0x33, 0x33);
}  // namespace

// The first page is framed with the title; a later one with the title of
// the moment it is begun, also when a long block begins it.
void ReportPages::newPage(const QString& title) {
  title_ = title;
  if (frame_) {
    frame_->nextPage();
    return;
  }
  // The typeface is left as the surface has it.
  frame_.emplace(s_, printing::PrintStyle{title, QString(), printing::kDefaultBodySize, kRed, kDarkGrey});
  frame_->laterTitle = [this] { return title_; };
  frame_->firstPage();
}

void ReportPages::printBlock(const QuestionBlock& block, const QString& title) {
  if (!started()) newPage(title);
  title_ = title;
  // Each line and the empty lines after it.
  frame_->item({{block.question, 1},
                {block.a},
                {block.b},
                {block.c},
                {block.d, 1},
                {block.selected, 1},
                {block.correct, 1},
                {block.notes, 2}});
}

void ReportPages::printSummary(const QString& title, const QString& summary) {
  newPage(title);
  s_.setTextSize(12);
  s_.setTextColor(Qt::black);
  frame_->y = 150;
  frame_->flow(summary);
}

}  // namespace quiz::memory
