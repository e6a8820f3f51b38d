#include "printing/FlowingText.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>

#include "platform/AskedOver.h"
#include "platform/Isolated.h"
#include "platform/Window.h"
#include "platform/Services.h"

namespace printing {

namespace {
// A text up to this long is measured whole before it is broken, and a word's
// width is told from at most this many of its characters.
constexpr qsizetype kShortText = 4096;

// The last of count candidates for which fits holds, found with as few
// measures as the answer's size needs (doubling, then halving), so a long
// text is measured a region at a time, never once per word; -1 when not even
// the first fits. fits holds for every candidate before one it holds for.
qsizetype lastThatFits(qsizetype count, const std::function<bool(qsizetype)>& fits) {
  if (count == 0 || !fits(0)) return -1;
  qsizetype good = 0, step = 1;
  while (good + step < count && fits(good + step)) {
    good += step;
    step *= 2;
  }
  qsizetype bad = std::min(good + step, count);  // fails, or one past the end
  while (bad - good > 1) {
    const qsizetype mid = good + (bad - good) / 2;
    (fits(mid) ? good : bad) = mid;
  }
  return good;
}

bool isBreak(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// Where the text goes on after the break at i (a carriage return and line
// feed are one break).
qsizetype pastBreak(const QString& text, qsizetype i) {
  return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1;
}

// The places the text may break between lines, in order.
QList<qsizetype> breaksOf(const QString& text) {
  QList<qsizetype> breaks;
  for (qsizetype i = 1; i < text.size(); ++i)
    if (isBreak(text[i]) && !(text[i] == u'\n' && text[i - 1] == u'\r')) breaks.append(i);
  return breaks;
}
}  // namespace

void letEventsRun(QWidget* over, bool userInput) {
  platform::runAskedOver(over ? over : platform::windowInFront(), {}, platform::TakesKeyboard::no, [userInput] {
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  });
}

int heightWithin(const platform::PageSurface& surface, const QString& text, int wrap, int limit) {
  for (qsizetype n = kShortText;; n *= 4) {
    if (n >= text.size()) return surface.stringHeight(text, wrap);
    const int height = surface.stringHeight(text.left(n), wrap);
    if (height > limit) return height;
  }
}

int flowText(TextRegion& r, const QString& text) {
  const platform::PageSurface& s = r.surface;
  // A piece after the first begins with the direction marks still open
  // where it begins (a quoted name's isolate, an override in it), so that it
  // reads as it did in the whole text and its own closing marks end them:
  // an override in the part of a name that goes on in the next region turns
  // nothing after the name around.
  QString reopened;
  qsizetype reopenedAt = 0;
  const auto pieceOf = [&](qsizetype from, qsizetype end) {
    if (from != reopenedAt) {
      reopened = platform::openingMarks(reopened + text.mid(reopenedAt, from - reopenedAt));
      reopenedAt = from;
    }
    return reopened + text.mid(from, end - from);
  };
  // A piece longer than the region can hold is measured only until it is
  // taller than the region.
  const auto fitsIn = [&](qsizetype from, qsizetype end, int room) {
    return heightWithin(s, pieceOf(from, end), r.wrap, room) <= room;
  };
  const auto put = [&](qsizetype from, qsizetype end) {
    const QString piece = pieceOf(from, end);
    if (r.draw) r.surface.drawText(piece, r.x, r.y, r.wrap);
    r.y += s.stringHeight(piece, r.wrap);
    r.fresh = false;
  };
  const QList<qsizetype> breaks = breaksOf(text);
  qsizetype from = 0;
  qsizetype next = 0;  // the first break after from
  for (int regions = 0;; ++regions) {
    while (next < breaks.size() && breaks[next] <= from) ++next;
    const int room = r.bottom - r.y;
    if (text.size() - from <= kShortText && fitsIn(from, text.size(), room)) {
      put(from, text.size());
      return regions;
    }
    // The longest piece ending at a break (or at the end) that fits.
    const qsizetype count = breaks.size() - next + 1;
    const auto endAt = [&](qsizetype j) { return next + j < breaks.size() ? breaks[next + j] : text.size(); };
    const qsizetype best = lastThatFits(count, [&](qsizetype j) { return fitsIn(from, endAt(j), room); });
    if (best == count - 1) {
      put(from, text.size());
      return regions;
    }
    qsizetype end = best >= 0 ? endAt(best) : from;
    bool atBreak = best >= 0;
    // The word after it is broken between characters when it is wider than
    // a line, or when not one word fits on an empty region.
    const qsizetype word = best >= 0 ? pastBreak(text, end) : from;
    const qsizetype wordEnd = endAt(best + 1);
    const bool nothingFitsEmpty = r.fresh && best < 0;
    if (nothingFitsEmpty || s.stringWidth(text.mid(word, std::min(wordEnd - word, kShortText))) > r.wrap) {
      const qsizetype chars =
          lastThatFits(wordEnd - word, [&](qsizetype k) { return fitsIn(from, word + k + 1, room); });
      if (chars >= 0 || nothingFitsEmpty) {
        end = word + std::max<qsizetype>(chars + 1, 1);
        // A character of two code units stays whole.
        if (end < text.size() && text[end - 1].isHighSurrogate()) end += end - 1 > from ? -1 : 1;
        atBreak = false;
      }
    }
    if (end > from) {
      put(from, end);
      from = atBreak ? pastBreak(text, end) : end;
    }
    r.next(r);
    r.fresh = true;
    letEventsRun();
  }
}

}  // namespace printing
