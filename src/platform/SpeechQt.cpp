// Speech through QTextToSpeech, with our own queue (Qt 6.4 speaks one text at
// a time and has no enqueue). Without an engine or audio it stays silent.
#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

#include "platform/RealServiceParts.h"
#include "platform/SpeechQueue.h"

namespace platform {
namespace {

class QtSpeaker : public Speaker {
 public:
  // Made on first use, so a program that never speaks loads no engine. The
  // application object owns it, so it goes before the engine plug-in unloads.
  QTextToSpeech* engine() {
    if (!tried_) {
      tried_ = true;
      if (!QTextToSpeech::availableEngines().isEmpty())
        engine_ = new QTextToSpeech(QCoreApplication::instance());
    }
    return engine_.data();
  }
  bool available() const override {
    auto* self = const_cast<QtSpeaker*>(this);
    QTextToSpeech* e = self->engine();
    return e && e->state() != QTextToSpeech::Error;
  }
  bool isSpeaking() const override {
    return engine_ && (engine_->state() == QTextToSpeech::Speaking ||
                       engine_->state() == QTextToSpeech::Paused);
  }
  void speak(const QString& text) override {
    if (engine()) engine_->say(text);
  }
  void stop() override {
    if (engine_ && isSpeaking()) engine_->stop();
  }

 private:
  bool tried_ = false;
  QPointer<QTextToSpeech> engine_;
};

class QtSpeech : public Speech {
 public:
  ~QtSpeech() override {
    QObject::disconnect(connection_);
  }
  void say(const QString& text, bool interrupt) override {
    if (!connected_ && speaker_.engine()) {
      connected_ = true;
      connection_ = QObject::connect(speaker_.engine(), &QTextToSpeech::stateChanged, speaker_.engine(),
                       [this](QTextToSpeech::State s) {
                         if (s == QTextToSpeech::Ready || s == QTextToSpeech::Error)
                           queue_.speakerFinished();
                       });
    }
    queue_.say(text, interrupt);
  }

 private:
  QtSpeaker speaker_;
  SpeechQueue queue_{speaker_};
  bool connected_ = false;
  QMetaObject::Connection connection_;
};

}  // namespace

std::shared_ptr<Speech> makeQtSpeech() { return std::make_shared<QtSpeech>(); }

}  // namespace platform
