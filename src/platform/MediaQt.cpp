// Movies and sounds through QMediaPlayer. The FFmpeg back end is preferred
// because it also decodes the AIFF start-up sound.
#include <QAudioDevice>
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

class QtMovie : public Movie {
 public:
  explicit QtMovie(const QString& path) : path_(path) {
    // Without an audio device the sound is left out (the FFmpeg back end of
    // Qt 6.4 crashes writing to a missing device); pictures still play.
    if (!QMediaDevices::defaultAudioOutput().isNull()) player_.setAudioOutput(&audio_);
    player_.setSource(QUrl::fromLocalFile(path));
  }
  ~QtMovie() override { player_.stop(); }

  void play() override { player_.play(); }
  void stop() override { player_.stop(); }
  bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  QString path() const override { return path_; }

  void whenSizeKnown(std::function<void(QSize)> callback) override {
    auto report = [this, callback] {
      const QSize size = player_.metaData().value(QMediaMetaData::Resolution).toSize();
      if (size.isValid() && !size.isEmpty()) callback(size);
    };
    QObject::connect(&player_, &QMediaPlayer::metaDataChanged, &player_, report);
    report();
  }

  void setVideoOutput(QWidget* output) override {
    auto* video = qobject_cast<QVideoWidget*>(output);
    if (!video) return;
    QPointer<QVideoWidget> guarded(video);
    player_.setVideoOutput(video);
    video->setVisible(player_.hasVideo());
    QObject::connect(&player_, &QMediaPlayer::hasVideoChanged, video, [guarded](bool has) {
      if (guarded) guarded->setVisible(has);
    });
  }

 private:
  QString path_;
  QMediaPlayer player_;
  QAudioOutput audio_;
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
