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

// Thai letters and their marks (not Thai digits or signs). Qt breaks a line
// between them only where its dictionary of Thai words (libthai) finds a
// word ends, so a run of Thai text has places to break between its words
// and none in letters that form no words. It looks up no words of Lao or
// Khmer (it breaks them at blanks) and breaks Burmese by its syllables:
// its line breaking finds those places as its layout does, and cheaply.
bool thaiLetter(char16_t u) { return u >= 0x0E01 && u <= 0x0E4E && (QChar::isLetter(u) || QChar::isMark(u)); }

// Looking a paragraph up in the dictionary takes about as long as Qt's own
// layout of it, so the measure looks up samples: kSample letters at the
// start of each span of Thai letters longer than a word and after every
// kSampleEvery letters of it. A word's end found in the middle of a sample
// (kSampleContext letters or more from either end, past where a word cut by
// the sample would end) is taken as one Qt finds. Between samples that find
// words each Thai letter is taken as a place to break, as each ideograph
// is; from the last word's end before a sample that finds none to the first
// after it, none is. A span no longer than a word is taken as letters with
// no place to break, as Qt runs its first and last words on into what
// touches them. Letters forming no words that no sample meets lie between
// two samples that find words: each such run is shorter than kSampleEvery
// and a sample, and all of them together cost no more than a text made of
// runs of that length.
constexpr qsizetype kSample = 32, kSampleContext = 4, kSampleEvery = 500;

// Whether each character is a Thai letter taken as a place to break a line.
std::vector<bool> thaiPlaces(const QString& text) {
  std::vector<bool> places(size_t(text.size()), false);
  struct Sample {
    qsizetype first = -1, last = -1;  // the first and the last word's end found in it, if any
  };
  for (qsizetype from = 0; from < text.size();) {
    if (!thaiLetter(text.at(from).unicode())) {
      ++from;
      continue;
    }
    qsizetype to = from;
    while (to < text.size() && thaiLetter(text.at(to).unicode())) ++to;
    if (to - from <= WordWrapCost::kWordLength) {  // counted as it stands, with what it touches
      from = to;
      continue;
    }
    std::fill(places.begin() + from, places.begin() + to, true);
    std::vector<Sample> samples;
    for (qsizetype at = from; at < to; at += kSampleEvery) {
      const qsizetype start = std::min(at, to - kSample);
      QTextBoundaryFinder words(QTextBoundaryFinder::Line, text.constData() + start, kSample);
      Sample& sample = samples.emplace_back();
      for (qsizetype end = words.toNextBoundary(); end > 0 && end < kSample; end = words.toNextBoundary()) {
        if (end < kSampleContext || end > kSample - kSampleContext) continue;
        if (sample.first < 0) sample.first = start + end;
        sample.last = start + end;
      }
    }
    for (size_t i = 0; i < samples.size();) {
      if (samples[i].first >= 0) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < samples.size() && samples[j].first < 0) ++j;
      const qsizetype noneFrom = i > 0 ? samples[i - 1].last : from;
      const qsizetype noneTo = j < samples.size() ? samples[j].first : to;
      std::fill(places.begin() + noneFrom, places.begin() + noneTo, false);
      i = j;
    }
    from = to;
  }
  return places;
}
}  // namespace

qint64 WordWrapCost::of(QString paragraph) {
  std::vector<bool> thai;
  if (std::any_of(paragraph.cbegin(), paragraph.cend(), [](QChar c) { return thaiLetter(c.unicode()); }))
    thai = thaiPlaces(paragraph);
  // Qt's line breaking is given neither Korean nor Thai letters: it would
  // break between Korean syllables, and look all the Thai up.
  for (QChar& c : paragraph)
    if (hangul(c.unicode()) || thaiLetter(c.unicode())) c = u'a';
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
    if (breakingBlank(paragraph.at(i)) || (!thai.empty() && thai[size_t(i)]))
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
