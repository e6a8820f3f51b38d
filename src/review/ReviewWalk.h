#pragma once
// The review walk: the review text of a question set, one block per row from
// the row the set stands on to its end, built in short slices between which
// the event loop turns, so that a set of any size shows its first screen at
// once, repaints, and answers Stop and Exit while the rest is built. A
// spoken walk hands the blocks to speech as the speech goes, keeping only a
// few queued ahead of the voice.
#include <QElapsedTimer>
#include <QList>
#include <array>
#include <optional>
#include <QObject>
#include <QTimer>

#include "data/Database.h"
#include "review/ReviewBlocks.h"

namespace platform {
class LongTextArea;
}

namespace review {

class ReviewWalk : public QObject {
  Q_OBJECT
 public:
  // Blocks queued for speech ahead of the one being spoken, at most.
  static constexpr int kSpokenAhead = 32;

  explicit ReviewWalk(platform::LongTextArea& text, QObject* parent = nullptr);

  // Ends the walk under way and starts one over rows (a copy of a set, from
  // its current row), appending to the text area: the first block from first
  // when given (the question as the window shows it), every other block from
  // the rows. The first slice is built before it returns; a small set is
  // then done.
  void start(BlockKind kind, app::RecordSet rows, const std::optional<QuestionFields>& first, bool speak);
  // The build and the speech feed end.
  void cancel();
  // No further block goes to speech; the build goes on.
  void stopSpeaking();
  bool building() const { return building_; }
  // True while blocks still go to speech; once false (the last block gone,
  // or the speech stopped) none goes until the walk starts again.
  bool speaking() const { return speaking_; }
  // Blocks handed to speech so far.
  int blocksSpoken() const { return spoken_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildSlice();
  void feedSpeech();
  QString blockText(int index) const;
  QuestionFields rowFields() const;

  platform::LongTextArea& text_;
  QTimer slices_;
  QTimer speechFeed_;
  BlockKind kind_ = BlockKind::Numbered;
  app::RecordSet rows_;
  std::array<int, 7> columns_{};  // of rows_, for each of QuestionFields' fields
  std::optional<QuestionFields> first_;
  bool building_ = false;
  bool speaking_ = false;
  qint32 item_ = 0;
  int rowsLeft_ = 0;
  qsizetype start_ = 0;     // where the walk's text begins in the area
  QList<qsizetype> ends_;   // where each block ends (a spoken walk only)
  int spoken_ = 0;
  bool painted_ = false;   // the text area was painted since the walk started
  QElapsedTimer started_;
};

}  // namespace review
