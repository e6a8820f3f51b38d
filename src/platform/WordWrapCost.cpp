#include "platform/WordWrapCost.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <algorithm>
#include <numeric>

namespace platform {

namespace {
// A blank at which Qt's layout may end a line (a no-break space holds on).
bool breakingBlank(QChar c) { return c.isSpace() && c.decompositionTag() != QChar::NoBreak; }

// Hangul syllables and jamo. Qt breaks Korean lines at spaces only: it takes
// these as letters, where the Unicode rules would break between syllables.
bool hangul(char16_t u) {
  return (u >= 0x1100 && u <= 0x11FF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xAC00 && u <= 0xD7FF);
}
}  // namespace

qint64 WordWrapCost::of(QString paragraph) {
  for (QChar& c : paragraph)
    if (hangul(c.unicode())) c = u'a';
  QTextBoundaryFinder places(QTextBoundaryFinder::Line, paragraph);
  qint64 sum = 0;
  qsizetype run = 0;
  const auto endRun = [&] {
    if (run > kWordLength) sum += qint64(run) * run;
    run = 0;
  };
  qsizetype next = places.toNextBoundary();
  for (qsizetype i = 0; i < paragraph.size(); ++i) {
    if (i == next) {
      endRun();
      next = places.toNextBoundary();
    }
    if (breakingBlank(paragraph.at(i)))
      endRun();
    else
      ++run;
  }
  endRun();
  return sum;
}

WordWrapCost::WordWrapCost(const QTextDocument* document) : document_(document) { recount(); }

// The blocks before the change are as they were, and so are those after it,
// their numbers moved by the change in the number of blocks. So the blocks
// from the one holding `from` to the one holding the end of the added text
// take the place of the old blocks from the same first one to that last
// one's number less the change in the number of blocks. A change told in
// any other way has the whole document counted again.
void WordWrapCost::changed(int from, int, int added) {
  const int last = document_->characterCount() - 1;
  const QTextBlock first = document_->findBlock(std::clamp(from, 0, last));
  const int firstNumber = first.blockNumber();
  const int lastNumber = document_->findBlock(std::clamp(from + added, 0, last)).blockNumber();
  const int oldLast = lastNumber - (document_->blockCount() - int(paragraphs_.size()));
  if (firstNumber < 0 || lastNumber < firstNumber || oldLast < firstNumber ||
      oldLast >= int(paragraphs_.size()))
    return recount();
  std::vector<qint64> changed;
  QTextBlock block = first;
  for (int n = firstNumber; n <= lastNumber; ++n, block = block.next()) changed.push_back(of(block.text()));
  const auto oldFirst = paragraphs_.begin() + firstNumber, oldEnd = paragraphs_.begin() + oldLast + 1;
  total_ += std::accumulate(changed.begin(), changed.end(), qint64(0)) -
            std::accumulate(oldFirst, oldEnd, qint64(0));
  paragraphs_.insert(paragraphs_.erase(oldFirst, oldEnd), changed.begin(), changed.end());
}

void WordWrapCost::recount() {
  paragraphs_.clear();
  total_ = 0;
  for (QTextBlock b = document_->firstBlock(); b.isValid(); b = b.next()) {
    paragraphs_.push_back(of(b.text()));
    total_ += paragraphs_.back();
  }
}

}  // namespace platform
