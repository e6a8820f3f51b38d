// Movies and sounds: the Qt media service with a real AIFF sound, the movie
// player control, and speech that must never block or crash without audio.
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "platform/Controls.h"
#include "platform/Services.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;

namespace {
// A one-second 16-bit mono AIFF tone, like the start-up chime.
QByteArray aiffTone() {
  const int rate = 22050, frames = rate;
  auto be32 = [](quint32 v) { QByteArray b(4, 0); qToBigEndian(v, b.data()); return b; };
  auto be16 = [](quint16 v) { QByteArray b(2, 0); qToBigEndian(v, b.data()); return b; };
  // The sample rate as an 80-bit extended float.
  int exponent = 0;
  while ((quint64(1) << (exponent + 1)) <= quint64(rate)) ++exponent;
  QByteArray ext = be16(quint16(16383 + exponent));
  QByteArray mant(8, 0);
  qToBigEndian(quint64(rate) << (63 - exponent), mant.data());
  ext += mant;
  QByteArray samples;
  for (int i = 0; i < frames; ++i) samples += be16(quint16(qint16(8000 * std::sin(i * 0.1))));
  QByteArray comm = "COMM" + be32(18) + be16(1) + be32(frames) + be16(16) + ext;
  QByteArray ssnd = "SSND" + be32(8 + samples.size()) + be32(0) + be32(0) + samples;
  return "FORM" + be32(4 + comm.size() + ssnd.size()) + "AIFF" + comm + ssnd;
}
}  // namespace

class MediaTests : public QObject {
  Q_OBJECT
 private slots:
  void qtMediaOpensExistingFilesAndPlaysAiff() {
    testsupport::TestEnv env;
    const QString chime = env.writeFile(env.appFolder() + "/splash1.aif", aiffTone());
    auto media = realServices().media;
    QVERIFY(!media->openMovie(env.appFolder() + "/missing.aif"));
    QVERIFY(!media->openMovie(QString()));
    QVERIFY(!media->openMovie(env.appFolder()));  // a folder is no movie
    auto movie = media->openMovie(chime);
    QVERIFY(movie);
    QCOMPARE(movie->path(), chime);
    QVERIFY(!movie->isPlaying());
    movie->play();  // also without an audio device: no crash
    QTRY_VERIFY_WITH_TIMEOUT(movie->isPlaying(), testsupport::kWaitBound);
    movie->stop();
    QVERIFY(!movie->isPlaying());
  }

  void moviePlayerPlaysItsMovieAndStopsTheOldOne() {
    testsupport::TestEnv env;
    const QString a = env.writeFile(env.appFolder() + "/a.aif", "x");
    const QString b = env.writeFile(env.appFolder() + "/b.mov", "x");
    MoviePlayer player;
    player.resize(160, 120);
    player.setMovie(media().openMovie(a));
    QVERIFY(player.movie() && player.movie()->isPlaying());
    player.autoPlay = false;
    player.setMovie(media().openMovie(b));
    QVERIFY(!player.movie()->isPlaying());
    player.play();
    player.stop();
    player.setMovie(media().openMovie(env.appFolder() + "/none.aif"));
    QVERIFY(!player.movie());
    player.play();  // no movie: nothing happens
    // A new movie (even none) stops the one it replaces.
    QCOMPARE(env.media->log->events, QStringList({"open " + a, "play " + a, "open " + b, "stop " + a,
                                                   "play " + b, "stop " + b, "stop " + b}));
  }

  void moviePlayerShowsNoPictureForASound() {
    testsupport::TestEnv env;
    const QString chime = env.writeFile(env.appFolder() + "/splash1.aif", aiffTone());
    Services s = services();
    s.media = realServices().media;
    install(s);
    MoviePlayer player;
    player.resize(160, 120);
    player.show();
    player.setMovie(media().openMovie(chime));
    QTRY_VERIFY_WITH_TIMEOUT(player.movie()->isPlaying(), testsupport::kWaitBound);
    for (auto* child : player.findChildren<QWidget*>()) QVERIFY(!child->isVisible());
    QVERIFY(player.movie()->isPlaying());
    player.stop();
  }
};

QUORVANE_TEST(MediaTests)
#include "media_tests.moc"
