#include "platform/SpeechQueue.h"

namespace platform {

void SpeechQueue::say(const QString& text, bool interrupt) {
  if (!speaker_.available()) {
    waiting_.clear();
    busy_ = false;
    return;
  }
  if (interrupt) {
    waiting_.clear();
    busy_ = false;
    speaker_.stop();
  }
  if (text.trimmed().isEmpty()) return;
  if (busy_)
    waiting_.append(text);
  else
    start(text);
}

void SpeechQueue::speakerFinished() {
  // A late notice from a stopped text while the next one already speaks.
  if (speaker_.isSpeaking()) return;
  busy_ = false;
  if (!waiting_.isEmpty() && speaker_.available()) start(waiting_.takeFirst());
}

void SpeechQueue::start(const QString& text) {
  busy_ = true;
  speaker_.speak(text);
}

}  // namespace platform
