// The application pictures: loaded once from the resources folder by their
// exact file names, looked for again while missing, and the generated
// runtime files (pictures, question pictures, chime, word list) are sound.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "TestPaths.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "platform/WindowBuilder.h"
#include "support/TestMain.h"
#include "support/WatchedFifo.h"

namespace {

// Only the resources folder is needed; everything else points there too.
class FolderFiles : public platform::Files {
 public:
  QString folder;
  QString documents() override { return folder; }
  QString applicationFolder() override { return folder; }
  QString resources() override { return folder; }
};

// Picture loading never asks the user anything.
class NoDialogs : public platform::Dialogs {
  static void unexpected() { QTest::qFail("unexpected dialog", __FILE__, __LINE__); }

 public:
  void message(const QString&) override { unexpected(); }
  bool askYesNo(const QString&) override { return unexpected(), false; }
  QString openFile(const QString&, const QString&) override { return unexpected(), QString(); }
  std::optional<QColor> pickColor(const QColor&, const QString&) override {
    return unexpected(), std::nullopt;
  }
  QStringList fontFamilies() override { return unexpected(), QStringList(); }
};

const char* const allNames[] = {
#define QUORVANE_TEST_PICTURE_NAME(name, file) #name,
    QUORVANE_PICTURES(QUORVANE_TEST_PICTURE_NAME)
#undef QUORVANE_TEST_PICTURE_NAME
};

// A small picture of one colour: "red", "green" or "blue".
QImage solid(const QString& colour, int side = 12) {
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(QColor(colour));
  return img;
}

// The colour a loaded solid picture shows ("" for no picture); JPEG is lossy,
// so the strong channel decides.
QString colourOf(const QPixmap& pixmap) {
  if (pixmap.isNull()) return QString();
  const QColor c = pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
  if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return QStringLiteral("red");
  if (c.green() > 90 && c.red() < 90 && c.blue() < 90) return QStringLiteral("green");
  if (c.blue() > 180 && c.red() < 90 && c.green() < 90) return QStringLiteral("blue");
  return QStringLiteral("other");
}

}  // namespace

class PicturesTests : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> dir;
  std::shared_ptr<FolderFiles> files;

  QString path(const QString& name) const { return dir->filePath(name); }
  void put(const QString& name, const QString& colour, const char* format = "JPEG", int side = 12) {
    QVERIFY(solid(colour, side).save(path(name), format));
  }

 private slots:
  void init() {
    app::forgetPictures();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    files = std::make_shared<FolderFiles>();
    files->folder = dir->path();
    platform::Services s;
    s.dialogs = std::make_shared<NoDialogs>();
    s.files = files;
    platform::install(s);
  }

  void cleanupTestCase() {
    app::forgetPictures();
    platform::setPictureLookup({});
    platform::install({});
  }

  // The first use reads the file; later uses return that same picture even
  // when the file has been changed or removed since.
  void loadedPictureIsKeptForTheRun() {
    put("Bluffc.jpg", "red");
    const QPixmap first = app::Bluffc();
    QCOMPARE(colourOf(first), QStringLiteral("red"));
    QCOMPARE(first.size(), QSize(12, 12));

    put("Bluffc.jpg", "blue", "JPEG", 30);
    const QPixmap second = app::Bluffc();
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(colourOf(second), QStringLiteral("red"));
    QCOMPARE(app::picture("Bluffc").cacheKey(), first.cacheKey());

    QVERIFY(QFile::remove(path("Bluffc.jpg")));
    QCOMPARE(app::Bluffc().cacheKey(), first.cacheKey());
  }

  // A picture read ahead is what its first use gives; a file missing then is
  // looked for again, and forgetting drops what was read ahead too. Unknown
  // names are passed over.
  void readAheadPictureIsTheFirstUse() {
    put("Bluffc.jpg", "red");
    app::readAhead({"Bluffc", "noSuchPicture", "", "radOn"});
    QCOMPARE(colourOf(app::Bluffc()), QStringLiteral("red"));
    QVERIFY(app::radOn().isNull());
    put("radOn.jpg", "green");
    QCOMPARE(colourOf(app::radOn()), QStringLiteral("green"));

    put("White.jpg", "red");
    app::readAhead({"White"});
    app::forgetPictures();
    put("White.jpg", "blue");
    QCOMPARE(colourOf(app::White()), QStringLiteral("blue"));

    // A picture named by a function run on the worker.
    put("Gray.jpg", "green");
    put("Fire.jpg", "red");
    app::readAhead([] { return QStringLiteral("Gray"); });
    app::readAhead([] { return QStringLiteral("noSuchPicture"); });
    QCOMPARE(colourOf(app::Fire()), QStringLiteral("red"));
    QCOMPARE(colourOf(app::Gray()), QStringLiteral("green"));
    put("Plasma.jpg", "red");
    app::readAhead([] { return QStringLiteral("Plasma"); });
    app::forgetPictures();
    put("Plasma.jpg", "blue");
    QCOMPARE(colourOf(app::Plasma()), QStringLiteral("blue"));
  }

  // While a file is missing or is no picture, every use looks again.
  void missingOrBrokenFileIsLookedForAgain() {
    QVERIFY(app::radOn().isNull());
    QFile junk(path("radOn.jpg"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture");
    junk.close();
    QVERIFY(app::radOn().isNull());
    put("radOn.jpg", "green");
    QCOMPARE(colourOf(app::radOn()), QStringLiteral("green"));
  }

  // A FIFO or a folder under a picture's file name gives no picture, read
  // ahead on a worker or at the use, without being opened; a picture put in
  // its place is then read as usual.
  void fifoOrFolderGivesNoPicture() {
    {
      testsupport::WatchedFifo fifo(path("radOff.jpg"));
      QVERIFY(QDir().mkpath(path("White.jpg")));
      app::readAhead({"radOff", "White"});
      app::readAhead([] { return QStringLiteral("radOff"); });
      QVERIFY(app::radOff().isNull());
      QVERIFY(app::White().isNull());
      QVERIFY(app::radOff().isNull());
      app::forgetPictures();
      QVERIFY2(!fifo.opened(), "the FIFO was opened");
    }
    QVERIFY(QFile::remove(path("radOff.jpg")));
    put("radOff.jpg", "green");
    QCOMPARE(colourOf(app::radOff()), QStringLiteral("green"));
  }

  void noResourcesFolderGivesNoPictureUntilThereIsOne() {
    put("White.jpg", "blue");
    files->folder.clear();
    QVERIFY(app::White().isNull());
    files->folder = dir->path();
    QCOMPARE(colourOf(app::White()), QStringLiteral("blue"));
  }

  // Which file each name reads. The exact name always wins; when only a file
  // differing in case exists, it is used, as on a case-insensitive disk.
  // Names without extension get none added.
  void fileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("filesAndColours");  // file, colour, file, colour ...
    QTest::addColumn<QString>("shown");
    QTest::newRow("capital C") << "beach1C" << QStringList{"beach1C.jpg", "red", "beach1c.jpg", "blue"} << "red";
    QTest::newRow("small c") << "Beach3c" << QStringList{"Beach3C.jpg", "blue", "Beach3c.jpg", "green"} << "green";
    QTest::newRow("other case only") << "beach1C" << QStringList{"BEACH1C.JPG", "blue"} << "blue";
    QTest::newRow("no extension, JPEG") << "sunset" << QStringList{"sunset", "red", "sunset.jpg", "blue"} << "red";
    QTest::newRow("no extension, PNG data") << "BreakersC" << QStringList{"BreakersC#PNG", "green"} << "green";
    QTest::newRow("no extension added") << "FireC" << QStringList{"FireC.jpg", "red"} << "";
    QTest::newRow("splash file") << "QV2Zarvex" << QStringList{"QV2--Zarvex1.jpg", "blue", "QV2Zarvex.jpg", "red"} << "blue";
    QTest::newRow("about file") << "AboutQV2" << QStringList{"About-QV21.jpg", "green", "AboutQV2.jpg", "red"} << "green";
  }
  void fileNames() {
    QFETCH(QString, name);
    QFETCH(QStringList, filesAndColours);
    QFETCH(QString, shown);
    for (int i = 0; i + 1 < filesAndColours.size(); i += 2) {
      const QStringList fileAndFormat = filesAndColours[i].split('#');
      const QByteArray format = fileAndFormat.value(1, "JPEG").toLatin1();
      put(fileAndFormat[0], filesAndColours[i + 1], format.constData());
    }
    QCOMPARE(colourOf(app::picture(name)), shown);
  }

  void unknownNamesGiveNoPicture() {
    put("sunset", "red");
    QVERIFY(!app::picture("sunset").isNull());
    for (const QString& name : {QString(), QString(""), QString("Sunset"), QString("sunset.jpg"),
                                QString("../Resources/sunset")})
      QVERIFY2(app::picture(name).isNull(), qPrintable(name));
  }

  void windowBuilderFindsPicturesByName() {
    put("radOff.jpg", "blue");
    app::installPictureLookup();
    const QPixmap viaBuilder = platform::lookupPicture("radOff");
    QCOMPARE(colourOf(viaBuilder), QStringLiteral("blue"));
    QCOMPARE(viaBuilder.cacheKey(), app::radOff().cacheKey());
    QVERIFY(platform::lookupPicture("noSuchPicture").isNull());
  }

  // The build's runtime folder: every application picture is JPEG data under
  // its exact name, and each loads through its name.
  void generatedPicturesAllLoad() {
    const QDir runtime(QStringLiteral(QUORVANE_RUNTIME_DIR));
    files->folder = runtime.filePath("Resources");
    QCOMPARE(int(std::size(allNames)), 45);
    for (const char* name : allNames) {
      const QPixmap pixmap = app::picture(name);
      QVERIFY2(!pixmap.isNull(), name);
      QVERIFY2(pixmap.width() >= 16 && pixmap.height() >= 16, name);
    }
    for (const QString& file : QDir(files->folder).entryList(QDir::Files)) {
      QImageReader reader(QDir(files->folder).filePath(file));
      reader.setDecideFormatFromContent(true);
      QCOMPARE(reader.format(), QByteArray("jpeg"));
    }
    QCOMPARE(app::QV2Zarvex().size(), QSize(848, 574));
    QCOMPARE(app::radOn().size(), app::radOff().size());
    QVERIFY(app::radOn().toImage() != app::radOff().toImage());

    for (const char* picture : {"airway-anatomy.png", "ecg-strip.png", "splint.png", "star-of-life.png"})
      QVERIFY2(!QImage(runtime.filePath(QStringLiteral("Pictures/") + picture)).isNull(), picture);
    QVERIFY(runtime.exists("Video"));
    const QString words = runtime.filePath("base dictionary/MagicSpeller SCOWL-6 base dict");
    QFile dic(words);
    QVERIFY(dic.open(QIODevice::ReadOnly));
    bool isCount = false;
    QVERIFY(dic.readLine().trimmed().toInt(&isCount) > 10000 && isCount);
    QVERIFY(QFileInfo(words + ".aff").size() > 0);
  }

  // splash1.aif: FORM/AIFF with COMM (mono, 16 bit, 22050 Hz) and SSND
  // chunks whose sizes agree, about two seconds long and not silent.
  void chimeIsValidAiff() {
    QFile f(QStringLiteral(QUORVANE_RUNTIME_DIR "/splash1.aif"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(data.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(data.constData() + at); };
    QVERIFY(data.size() > 12);
    QCOMPARE(data.left(4), QByteArray("FORM"));
    QCOMPARE(qsizetype(u32(4)), data.size() - 8);
    QCOMPARE(data.mid(8, 4), QByteArray("AIFF"));

    qsizetype comm = -1, ssnd = -1;
    for (qsizetype at = 12; at + 8 <= data.size(); at += 8 + ((u32(at + 4) + 1) & ~1u)) {
      if (data.mid(at, 4) == "COMM") comm = at;
      if (data.mid(at, 4) == "SSND") ssnd = at;
      QVERIFY(at + 8 + qsizetype(u32(at + 4)) <= data.size());
    }
    QVERIFY(comm > 0 && ssnd > 0);
    QCOMPARE(u32(comm + 4), 18u);
    QCOMPARE(u16(comm + 8), quint16(1));
    const quint32 frames = u32(comm + 10);
    QCOMPARE(u16(comm + 14), quint16(16));
    // 80-bit extended sample rate: 15-bit biased exponent, 64-bit mantissa.
    const int exponent = (u16(comm + 16) & 0x7fff) - 16383;
    const quint64 mantissa = (quint64(u32(comm + 18)) << 32) | u32(comm + 22);
    QCOMPARE(std::ldexp(double(mantissa), exponent - 63), 22050.0);
    const quint32 offset = u32(ssnd + 8);
    QCOMPARE(u32(ssnd + 4), 8 + offset + frames * 2);
    QVERIFY(frames >= 22050 && frames <= 3 * 22050);
    int loud = 0;
    for (quint32 i = 0; i < frames; ++i)
      if (std::abs(qint16(u16(ssnd + 16 + offset + 2 * i))) > 3000) ++loud;
    QVERIFY(loud > int(frames / 10));
  }
};

QUORVANE_TEST(PicturesTests)
#include "pictures_tests.moc"
