#pragma once
// What breaking a document's lines between words costs beyond laying it out
// at all. Qt breaks a line inside a run that has no place to break it (a
// link's long query, a row of signs, an id) only after measuring the run to
// its end, at every line of it, so the cost grows with the square of each
// such run; a run no longer than a word's length costs about its length.
// The measure is the sum, over the runs longer than kWordLength, of the
// square of each run's length, with the places to break a line found as
// Qt's line breaking finds them: after blanks, between ideographs, after
// hyphens and slashes, at spaces only in Korean, between the words of Thai
// (found in samples of the text, as looking all of it up in Qt's
// dictionary takes as long as laying it out). Each paragraph keeps its
// share, so a change costs one pass over the paragraphs it touched (which
// Qt lays out again in any case), never one over the whole text.
#include <QString>
#include <vector>

class QTextDocument;

namespace platform {

class WordWrapCost {
 public:
  static constexpr qsizetype kWordLength = 100;
  // The measure of one paragraph's text.
  static qint64 of(QString paragraph);

  explicit WordWrapCost(const QTextDocument* document);
  // Takes in a change of the document, as QTextDocument::contentsChange
  // tells it.
  void changed(int from, int removed, int added);
  // The measure of the whole document.
  qint64 total() const { return total_; }

 private:
  void recount();
  const QTextDocument* document_;
  std::vector<qint64> paragraphs_;  // each paragraph's share, by block number
  qint64 total_ = 0;
};

}  // namespace platform
