// Speech through QTextToSpeech. Without an engine or audio it stays silent.
#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

#include "platform/DeviceModule.h"

namespace platform::backend {
namespace {

class EngineSpeaker : public Speaker {
 public:
  // With no engine installed, engine_ stays null, so available() is false and every other call
  // does nothing.
  explicit EngineSpeaker(std::function<void()> finished) {
    if (QTextToSpeech::availableEngines().isEmpty()) return;
    // The application object owns the engine, so it goes before the engine
    // plug-in unloads.
    engine_ = new QTextToSpeech(QCoreApplication::instance());
    // The finished callback runs when the engine returns to Ready or fails.
    connection_ = QObject::connect(engine_.data(), &QTextToSpeech::stateChanged, engine_.data(),
                                   [finished = std::move(finished)](QTextToSpeech::State s) {
                                     if (s == QTextToSpeech::Ready || s == QTextToSpeech::Error)
                                       finished();
                                   });
  }
  // The engine outlives this speaker because the application owns it. Disconnecting here keeps
  // finished from being called after the speaker is gone.
  ~EngineSpeaker() override { QObject::disconnect(connection_); }

  bool available() const override { return engine_ && engine_->state() != QTextToSpeech::Error; }
  // Paused counts as speaking, so stop() also ends paused speech.
  bool isSpeaking() const override {
    return engine_ && (engine_->state() == QTextToSpeech::Speaking ||
                       engine_->state() == QTextToSpeech::Paused);
  }
  void speak(const QString& text) override {
    if (engine_) engine_->say(text);
  }
  void stop() override {
    if (isSpeaking()) engine_->stop();
  }

 private:
  QPointer<QTextToSpeech> engine_;
  QMetaObject::Connection connection_;
};

}  // namespace

std::unique_ptr<Speaker> makeSpeaker(std::function<void()> finished) {
  return std::make_unique<EngineSpeaker>(std::move(finished));
}

}  // namespace platform::backend
