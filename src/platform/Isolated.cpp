#include "platform/Isolated.h"

#include <QList>
#include <algorithm>

namespace platform {

namespace {
constexpr char16_t kLeftToRightIsolate = 0x2066, kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;
constexpr char16_t kLeftToRightEmbedding = 0x202A, kRightToLeftEmbedding = 0x202B;
constexpr char16_t kPopFormatting = 0x202C;
constexpr char16_t kLeftToRightOverride = 0x202D, kRightToLeftOverride = 0x202E;

// The deepest the bidirectional algorithm nests isolates, embeddings and
// overrides: those opened deeper change nothing.
constexpr qsizetype kDeepest = 125;

// The direction controls open at a point of a text, as the bidirectional
// algorithm reads them: a pop of an isolate ends the innermost open isolate
// and all opened within it (none when no isolate is open); a pop of
// formatting ends the innermost embedding or override unless an isolate was
// opened after it; the end of a paragraph ends them all. Where the innermost
// open isolate stands is kept as the marks come, so each mark costs the same
// however many are open.
class OpenControls {
 public:
  // Takes the character in; false for a pop of an isolate when none is open,
  // which ends nothing.
  bool read(QChar c) {
    switch (c.unicode()) {
      case kLeftToRightIsolate:
      case kRightToLeftIsolate:
      case kFirstStrongIsolate:
        isolatesAt_.append(marks_.size());
        marks_ += c;
        return true;
      case kLeftToRightEmbedding:
      case kRightToLeftEmbedding:
      case kLeftToRightOverride:
      case kRightToLeftOverride:
        marks_ += c;
        return true;
      case kPopIsolate:
        if (isolatesAt_.isEmpty()) return false;
        marks_.truncate(isolatesAt_.takeLast());
        return true;
      case kPopFormatting:
        if (!marks_.isEmpty() && (isolatesAt_.isEmpty() || isolatesAt_.last() != marks_.size() - 1)) marks_.chop(1);
        return true;
    }
    if (c.direction() == QChar::DirB) clear();
    return true;
  }

  void clear() {
    marks_.clear();
    isolatesAt_.clear();
  }

  // Only the outermost n stay open.
  void keepOutermost(qsizetype n) {
    if (marks_.size() <= n) return;
    marks_.truncate(n);
    while (!isolatesAt_.isEmpty() && isolatesAt_.last() >= n) isolatesAt_.removeLast();
  }

  // Their opening marks, outermost first.
  const QString& marks() const { return marks_; }
  qsizetype isolates() const { return isolatesAt_.size(); }

 private:
  QString marks_;
  QList<qsizetype> isolatesAt_;
};

// Where a box shows a line break that does not end a paragraph for the
// bidirectional algorithm: a line separator, and the marks Qt's text layout
// ends a paragraph at.
bool shownAsParagraphEnd(QChar c) { return c == QChar(QChar::LineSeparator) || c == u'\xfdd0' || c == u'\xfdd1'; }
}  // namespace

// Each line stands in an isolate of its own. The end of a paragraph ends
// every isolate, embedding and override in the bidirectional algorithm, the
// quote's own isolate too: the pop that should end the quote would then end
// nothing and an override on the next line would turn the text after the
// name around. So each line closes what it leaves open before its break, and
// the next line begins a new isolate; after a line separator or a frame
// mark, which ends no paragraph but which a box shows as the end of one, the
// new isolate opens again what was open, so that the line reads as it did.
// A line opens them again only once something stands in it (an empty line
// has nothing to read in their direction), and the marks opened again over
// the whole name are at most as many as the name's characters: a name of
// many controls and many short lines (a bank written by another program) is
// quoted in a text a few times its length, not a hundred times; past that
// budget a line opens again only what the budget has left, from the
// outermost in.
QString isolated(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += QChar(kFirstStrongIsolate);
  OpenControls open;
  qsizetype budget = text.size();
  // After a line break that keeps what was open, until the line's first
  // character: what open holds is not yet opened again in the output.
  bool toReopen = false;
  const auto closeLine = [&] { out.resize(out.size() + (toReopen ? 0 : open.isolates()) + 1, QChar(kPopIsolate)); };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool paragraphEnd = c.direction() == QChar::DirB;
    if (!paragraphEnd && !shownAsParagraphEnd(c)) {
      if (toReopen) {
        open.keepOutermost(std::min({open.marks().size(), kDeepest, budget}));
        budget -= open.marks().size();
        out += open.marks();
        toReopen = false;
      }
      if (open.read(c)) out += c;
      continue;
    }
    closeLine();
    out += c;
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') out += text[++i];  // one break
    out += QChar(kFirstStrongIsolate);
    if (paragraphEnd) open.clear();
    toReopen = !paragraphEnd;
  }
  closeLine();
  return out;
}

QString openingMarks(const QString& text) {
  OpenControls open;
  for (const QChar c : text) open.read(c);
  return open.marks();
}

QString closingMarks(const QString& text) {
  const QString open = openingMarks(text);
  QString closing;
  closing.reserve(open.size());
  for (auto c = open.rbegin(); c != open.rend(); ++c) {
    const bool isolate = *c == QChar(kLeftToRightIsolate) || *c == QChar(kRightToLeftIsolate) ||
                         *c == QChar(kFirstStrongIsolate);
    closing += QChar(isolate ? kPopIsolate : kPopFormatting);
  }
  return closing;
}

}  // namespace platform
