#include "review/ReviewWalk.h"

#include <QElapsedTimer>
#include <QEvent>
#include <array>

#include "platform/LongTextArea.h"
#include "platform/Services.h"

namespace review {

namespace {
// How long one slice may keep the event loop waiting; the first is short,
// as it only has to fill the first screen.
constexpr int kSliceMs = 20;
constexpr int kFirstSliceMs = 4;
// Rows every slice builds before it looks at the time: a set of a chapter's
// usual size is built at once, whatever else the machine is doing.
constexpr int kRowsBeforeTiming = 256;
// How long the walk waits for the text area to show its first screen before
// it builds on (an area that is not painted, minimized say, is not waited for).
constexpr int kPaintWaitMs = 250;
// How often a spoken walk looks whether the voice wants more blocks.
constexpr int kSpeechFeedMs = 200;

// The columns a block is built from, in the order of QuestionFields.
constexpr std::array<const char*, 7> kFieldColumns{"Question", "A", "B", "C", "D", "Answer", "Teach"};
}  // namespace

QuestionFields ReviewWalk::rowFields() const {
  const auto f = [&](int k) { return rows_.fieldAt(columns_[size_t(k)]); };
  return {f(0), f(1), f(2), f(3), f(4), f(5), f(6)};
}

ReviewWalk::ReviewWalk(platform::LongTextArea& text, QObject* parent) : QObject(parent), text_(text) {
  slices_.setInterval(0);
  connect(&slices_, &QTimer::timeout, this, &ReviewWalk::buildSlice);
  speechFeed_.setInterval(kSpeechFeedMs);
  connect(&speechFeed_, &QTimer::timeout, this, &ReviewWalk::feedSpeech);
  text_.installEventFilter(this);
}

bool ReviewWalk::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &text_ && event->type() == QEvent::Paint) painted_ = true;
  return false;
}

void ReviewWalk::start(BlockKind kind, app::RecordSet rows, const std::optional<QuestionFields>& first,
                       bool speak) {
  cancel();
  kind_ = kind;
  rows_ = std::move(rows);
  // Every row is read by column place, the names looked up once.
  for (size_t k = 0; k < kFieldColumns.size(); ++k) columns_[k] = rows_.columnIndex(kFieldColumns[k]);
  first_ = first;
  rowsLeft_ = rows_.eof() ? 0 : rows_.recordCount() - rows_.position();
  item_ = 0;
  speaking_ = speak;
  start_ = text_.size();
  ends_.clear();
  spoken_ = 0;
  building_ = true;
  painted_ = false;
  started_.start();
  buildSlice();
}

void ReviewWalk::cancel() {
  slices_.stop();
  speechFeed_.stop();
  building_ = false;
  speaking_ = false;
  rows_ = {};
}

void ReviewWalk::stopSpeaking() {
  speaking_ = false;
  speechFeed_.stop();
}

void ReviewWalk::buildSlice() {
  // The first slice fills the first screen; the rest waits until it is on
  // screen, so that the user sees it before the build goes on.
  if (item_ > 0 && !painted_ && text_.isVisible() && started_.elapsed() < kPaintWaitMs) return;
  QElapsedTimer clock;
  clock.start();
  const int before = item_;
  // The blocks are written straight into the text area's text.
  text_.appendBy([&](QString& text) {
    while (!rows_.eof()) {
      ++item_;
      const QuestionFields fields = first_ ? std::move(*first_) : rowFields();
      first_.reset();
      appendReviewBlock(text, kind_, QString::number(item_), fields);
      if (speaking_) ends_.append(text.size());
      rows_.moveNext();
      if (item_ - before >= kRowsBeforeTiming && (item_ & 15) == 0 &&
          clock.elapsed() >= (before == 0 ? kFirstSliceMs : kSliceMs))
        break;
    }
    // The first slice tells how long the whole text will be: room for it at
    // once, so that it is not copied as it grows.
    if (before == 0 && !rows_.eof() && item_ > 0)
      text.reserve(text.size() + qsizetype(double(text.size() - start_) / item_ * (rowsLeft_ - item_) * 1.1));
  });
  if (rows_.eof()) {
    building_ = false;
    slices_.stop();
    rows_ = {};
  } else if (!slices_.isActive()) {
    slices_.start();
  }
  if (speaking_) feedSpeech();
}

QString ReviewWalk::blockText(int index) const {
  const qsizetype from = index == 0 ? start_ : ends_[index - 1];
  return text_.mid(from, ends_[index] - from);
}

void ReviewWalk::feedSpeech() {
  if (!speaking_) return;
  platform::Speech& voice = platform::speech();
  // At most a queue's worth at a time, also to a voice that cannot tell how
  // much it has left (no engine: everything said is gone at once).
  for (int given = 0; given < kSpokenAhead && spoken_ < ends_.size() && voice.waiting() < kSpokenAhead; ++given)
    voice.say(blockText(spoken_++), false);
  const bool more = building_ || spoken_ < ends_.size();
  if (!more)
    stopSpeaking();
  else if (!speechFeed_.isActive())
    speechFeed_.start();
}

}  // namespace review
