#pragma once
// The media and speech back ends (Qt Multimedia and Qt TextToSpeech) live in
// a module of their own, loaded the first time a sound, a movie or speech
// needs them: starting the program loads neither.
#include <QString>
#include <functional>
#include <memory>

#include "platform/Services.h"
#include "platform/SpeechQueue.h"

class QWidget;

namespace platform {

struct DeviceModule {
  // A player for the file, made at once (the first one loads the media back
  // end). It plays sound without an audio device too, silently.
  std::unique_ptr<Movie> (*openPlayer)(const QString& path);
  // The widget a movie's picture is shown in, hidden until there is one.
  QWidget* (*makeVideoOutput)(QWidget* parent);
  // The speech engine; finished is called each time it goes quiet. Without
  // an engine it is never available.
  std::unique_ptr<Speaker> (*makeSpeaker)(std::function<void()> finished);
};

// The module, loaded on the first call; nothing when it cannot be loaded
// (sounds, movies and speech are then left out, said once on the console).
const DeviceModule* devices();

}  // namespace platform

// The module's one exported entry.
#define QUORVANE_DEVICE_MODULE_ENTRY "quorvaneDeviceModule"
