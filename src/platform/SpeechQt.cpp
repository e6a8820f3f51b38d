// Speech with our own queue (Qt 6.4 speaks one text at a time and has no
// enqueue) over the engine of the device module, made on first use so that a
// program that never speaks loads no engine.
#include "platform/DeviceModule.h"
#include "platform/RealServiceParts.h"
#include "platform/SpeechQueue.h"

namespace platform {
namespace {

class QtSpeech : public Speech, private Speaker {
 public:
  void say(const QString& text, bool interrupt) override {
    // Nothing has been said yet, so a blank (a stop) has nothing to stop.
    if (!tried_ && text.trimmed().isEmpty()) return;
    queue_.say(text, interrupt);
  }
  int waiting() const override { return tried_ ? queue_.pending() : 0; }

 private:
  // The queue asks whether the engine is there from its const questions.
  Speaker* engine() const {
    if (!tried_) {
      tried_ = true;
      auto* self = const_cast<QtSpeech*>(this);
      if (const DeviceModule* d = devices())
        engine_ = d->makeSpeaker([self] { self->queue_.speakerFinished(); });
    }
    return engine_.get();
  }
  bool available() const override { return engine() && engine_->available(); }
  bool isSpeaking() const override { return engine_ && engine_->isSpeaking(); }
  void speak(const QString& text) override {
    if (engine()) engine_->speak(text);
  }
  void stop() override {
    if (engine_) engine_->stop();
  }

  mutable bool tried_ = false;
  mutable std::unique_ptr<Speaker> engine_;
  SpeechQueue queue_{*this};
};

}  // namespace

std::shared_ptr<Speech> makeQtSpeech() { return std::make_shared<QtSpeech>(); }

}  // namespace platform
