// Movies and sounds through the device module's player. The FFmpeg back end
// is preferred because it also decodes the AIFF start-up sound.
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>

#include "platform/DeviceModule.h"
#include "platform/RealServiceParts.h"
#include "platform/RegularFiles.h"

namespace platform {
namespace {

// The player is made once the program has nothing else to do (the first
// player of a run loads the media back end, which takes a while), so that
// opening the start-up sound never holds up the first window, and only when
// the movie is wanted by then: a sound stopped before it was heard (the
// splash left at once) never loads the back end. What is asked of the movie
// before then is done when the player is there.
class QtMovie : public Movie {
 public:
  explicit QtMovie(const QString& path) : path_(path) {
    runWhenIdle(&guard_, [this] {
      QTimer::singleShot(0, &guard_, [this] {
        idle_ = true;
        if (playing_ || video_) makePlayer();
      });
    });
  }

  void play() override {
    playing_ = true;
    if (player_)
      player_->play();
    else if (idle_)
      makePlayer();
  }
  void stop() override {
    playing_ = false;
    if (player_) player_->stop();
  }
  void pause() override {
    playing_ = false;
    if (player_) player_->pause();
  }
  void step(int frames) override {
    playing_ = false;
    makePlayer();
    if (player_) player_->step(frames);
  }
  void setVolume(int volume) override {
    volume_ = volume;
    if (player_) player_->setVolume(volume);
  }
  int volume() const override { return player_ ? player_->volume() : volume_; }
  // Not yet while the player is still to be made.
  bool isPlaying() const override { return player_ && player_->isPlaying(); }
  QString path() const override { return path_; }

  void whenSizeKnown(std::function<void(QSize)> callback) override {
    sizeCallback_ = std::move(callback);
    if (player_) player_->whenSizeKnown(sizeCallback_);
  }
  void setVideoOutput(QWidget* output) override {
    video_ = output;
    if (player_)
      player_->setVideoOutput(output);
    else if (idle_ && output)
      makePlayer();
  }

 private:
  void makePlayer() {
    if (player_) return;
    const DeviceModule* d = devices();
    if (!d) return;
    player_ = d->openPlayer(path_);
    if (video_) player_->setVideoOutput(video_);
    if (sizeCallback_) player_->whenSizeKnown(sizeCallback_);
    player_->setVolume(volume_);
    if (playing_) player_->play();
  }

  QString path_;
  QObject guard_;
  bool playing_ = false;
  bool idle_ = false;
  int volume_ = 100;
  QPointer<QWidget> video_;
  std::function<void(QSize)> sizeCallback_;
  std::unique_ptr<Movie> player_;
};

// The media back end traces its work on the debug channel and the sound
// server complains when there is no audio device. A normal start prints
// none of that: the tracing is off (QT_LOGGING_RULES can turn it on again),
// and a missing sound server is reported once, in plain words. Any thread
// logs through the handler (the back end's own, the workers reading ahead
// at the start): what it keeps is atomic, and the handler it passes the
// messages on to is known before it takes any.
std::atomic<QtMessageHandler> previousHandler = nullptr;

void mediaMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QtMessageHandler previous = previousHandler;
  if (text.startsWith(QLatin1String("PulseAudioService:"))) {
    static std::atomic_flag reported;
    if (reported.test_and_set()) return;
    previous(QtWarningMsg, context,
             QStringLiteral("No sound server or audio device: sounds and videos play silently."));
    return;
  }
  previous(type, context, text);
}

void quietMediaMessages() {
  QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nqt.multimedia*.debug=false"));
  if (previousHandler) return;
  // Meanwhile the toolkit's own handler takes the messages.
  previousHandler = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(mediaMessages);
}

class QtMedia : public Media {
 public:
  QtMedia() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    quietMediaMessages();
  }
  std::unique_ptr<Movie> openMovie(const QString& path) override {
    // Decoding runs in the background; a file that is not there yields
    // nothing, and so does a FIFO, a device or a folder, which the player
    // (opening the name itself, as it wants it) could wait on for ever.
    if (pathKind(path) != PathKind::file) return nullptr;
    return std::make_unique<QtMovie>(path);
  }
};

}  // namespace

std::shared_ptr<Media> makeQtMedia() { return std::make_shared<QtMedia>(); }

}  // namespace platform
