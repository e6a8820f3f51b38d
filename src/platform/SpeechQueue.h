#pragma once
// The order in which texts are spoken: one at a time, first in first out.
// The engine is reached through Speaker so the queue runs without one.
#include <QString>
#include <QStringList>

namespace platform {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // False when there is no engine or it cannot speak (no audio).
  virtual bool available() const = 0;
  virtual bool isSpeaking() const = 0;
  virtual void speak(const QString& text) = 0;
  virtual void stop() = 0;
};

class SpeechQueue {
 public:
  explicit SpeechQueue(Speaker& speaker) : speaker_(speaker) {}
  // Speaks now when idle, else after the texts already waiting. interrupt
  // stops the current text and drops the waiting ones first; a blank text
  // speaks nothing (so a blank with interrupt only stops).
  void say(const QString& text, bool interrupt);
  // The speaker reports that it has gone quiet: the next text starts.
  void speakerFinished();
  const QStringList& waiting() const { return waiting_; }
  // The texts still to be spoken, the one being spoken included.
  int pending() const { return int(waiting_.size()) + (busy_ ? 1 : 0); }

 private:
  void start(const QString& text);
  Speaker& speaker_;
  QStringList waiting_;
  bool busy_ = false;
};

}  // namespace platform
