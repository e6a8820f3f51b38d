// Movies and sounds through QMediaPlayer.
#include <algorithm>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>

#include "platform/DeviceModule.h"

namespace platform::backend {
namespace {

// Declared after audio_, player_ is destroyed first, so the player never outlives the audio output
// it was given.
class PlayerMovie : public Movie {
 public:
  explicit PlayerMovie(const QString& path) : path_(path) {
    // Without an audio device the sound is left out (the FFmpeg back end of
    // Qt 6.4 crashes writing to a missing device); pictures still play.
    if (!QMediaDevices::defaultAudioOutput().isNull()) player_.setAudioOutput(&audio_);
    player_.setSource(QUrl::fromLocalFile(path_));
  }
  ~PlayerMovie() override { player_.stop(); }

  void play() override { player_.play(); }
  void stop() override { player_.stop(); }
  void pause() override { player_.pause(); }
  // One frame at the movie's frame rate (25 a second when it names none).
  void step(int frames) override {
    player_.pause();
    const double rate = player_.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    // The frame rate is rounded to whole milliseconds. At 30 frames a second, 1000/30 + 0.5 gives
    // 33 ms, so step(3) moves 99 ms. The result is clamped between 0 and the duration, and a
    // negative duration counts as 0.
    const qint64 frameMs = qint64(1000.0 / (rate > 0 ? rate : 25.0) + 0.5);
    player_.setPosition(std::clamp<qint64>(player_.position() + frames * frameMs, 0,
                                           std::max<qint64>(player_.duration(), 0)));
  }
  void setVolume(int volume) override { audio_.setVolume(std::clamp(volume, 0, 100) / 100.0f); }
  // The volume is rounded back to 0 to 100, so 0.5 reads as 50.
  int volume() const override { return int(audio_.volume() * 100.0f + 0.5f); }
  bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  QString path() const override { return path_; }

  // The callback runs now if the size is known, and again on each metadata change that gives a
  // non-empty size, so it may run more than once. The connection's context is the player, so it
  // ends with this movie.
  void whenSizeKnown(std::function<void(QSize)> callback) override {
    QMediaPlayer* p = &player_;
    auto report = [p, callback = std::move(callback)] {
      const QSize size = p->metaData().value(QMediaMetaData::Resolution).toSize();
      if (size.isValid() && !size.isEmpty()) callback(size);
    };
    QObject::connect(p, &QMediaPlayer::metaDataChanged, p, report);
    report();
  }

  void setVideoOutput(QWidget* output) override {
    // The QPointer keeps the lambda from touching a deleted widget. The widget is shown only while
    // the source has video.
    QPointer<QVideoWidget> video(qobject_cast<QVideoWidget*>(output));
    if (!video) return;
    player_.setVideoOutput(video.data());
    video->setVisible(player_.hasVideo());
    QObject::connect(&player_, &QMediaPlayer::hasVideoChanged, video.data(), [video](bool has) {
      if (video) video->setVisible(has);
    });
  }

 private:
  QString path_;
  QAudioOutput audio_;
  QMediaPlayer player_;
};

}  // namespace

std::unique_ptr<Movie> openPlayer(const QString& path) { return std::make_unique<PlayerMovie>(path); }

QWidget* makeVideoOutput(QWidget* parent) {
  auto* video = new QVideoWidget(parent);
  // The widget starts hidden; setVideoOutput shows it once the source has video.
  video->hide();
  return video;
}

}  // namespace platform::backend
