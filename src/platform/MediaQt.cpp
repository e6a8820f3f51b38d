// Movies and sounds through QMediaPlayer. The FFmpeg back end is preferred
// because it also decodes the AIFF start-up sound.
#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QTimer>
#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QMediaMetaData>
#include <QVideoWidget>

#include "platform/RealServiceParts.h"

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
  ~QtMovie() override {
    if (player_) player_->stop();
  }

  void play() override {
    playing_ = true;
    if (player_) player_->play();
    else if (idle_) makePlayer();
  }
  void stop() override {
    playing_ = false;
    if (player_) player_->stop();
  }
  // Not yet while the player is still to be made.
  bool isPlaying() const override {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
  }
  QString path() const override { return path_; }

  void whenSizeKnown(std::function<void(QSize)> callback) override {
    sizeCallback_ = std::move(callback);
    if (player_) reportSize();
  }

  void setVideoOutput(QWidget* output) override {
    video_ = qobject_cast<QVideoWidget*>(output);
    if (player_) connectVideo();
    else if (idle_ && video_) makePlayer();
  }

 private:
  void makePlayer() {
    if (player_) return;
    player_ = std::make_unique<QMediaPlayer>();
    audio_ = std::make_unique<QAudioOutput>();
    // Without an audio device the sound is left out (the FFmpeg back end of
    // Qt 6.4 crashes writing to a missing device); pictures still play.
    if (!QMediaDevices::defaultAudioOutput().isNull()) player_->setAudioOutput(audio_.get());
    player_->setSource(QUrl::fromLocalFile(path_));
    if (video_) connectVideo();
    if (sizeCallback_) reportSize();
    if (playing_) player_->play();
  }
  void reportSize() {
    QMediaPlayer* p = player_.get();
    auto report = [p, callback = sizeCallback_] {
      const QSize size = p->metaData().value(QMediaMetaData::Resolution).toSize();
      if (size.isValid() && !size.isEmpty()) callback(size);
    };
    QObject::connect(p, &QMediaPlayer::metaDataChanged, p, report);
    report();
  }
  void connectVideo() {
    QPointer<QVideoWidget> guarded(video_);
    if (!guarded) return;
    player_->setVideoOutput(guarded.data());
    guarded->setVisible(player_->hasVideo());
    QObject::connect(player_.get(), &QMediaPlayer::hasVideoChanged, guarded.data(),
                     [guarded](bool has) {
                       if (guarded) guarded->setVisible(has);
                     });
  }

  QString path_;
  QObject guard_;
  bool playing_ = false;
  bool idle_ = false;
  QPointer<QVideoWidget> video_;
  std::function<void(QSize)> sizeCallback_;
  std::unique_ptr<QMediaPlayer> player_;
  std::unique_ptr<QAudioOutput> audio_;
};

// The media back end traces its work on the debug channel and the sound
// server complains when there is no audio device. A normal start prints
// none of that: the tracing is off (QT_LOGGING_RULES can turn it on again),
// and a missing sound server is reported once, in plain words.
QtMessageHandler previousHandler = nullptr;

void mediaMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("PulseAudioService:"))) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    previousHandler(QtWarningMsg, context,
                    QStringLiteral("No sound server or audio device: sounds and videos play silently."));
    return;
  }
  previousHandler(type, context, text);
}

void quietMediaMessages() {
  QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nqt.multimedia*.debug=false"));
  if (!previousHandler) previousHandler = qInstallMessageHandler(mediaMessages);
}

class QtMedia : public Media {
 public:
  QtMedia() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    quietMediaMessages();
  }
  std::unique_ptr<Movie> openMovie(const QString& path) override {
    // Decoding runs in the background; a file that is not there yields nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return nullptr;
    return std::make_unique<QtMovie>(path);
  }
};

}  // namespace

std::shared_ptr<Media> makeQtMedia() { return std::make_shared<QtMedia>(); }

}  // namespace platform
