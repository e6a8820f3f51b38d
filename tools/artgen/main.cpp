// quorvane-artgen RUNTIME_DIR
// Draws the application pictures into RUNTIME_DIR/Resources, the sample
// question pictures and the skill sheets into RUNTIME_DIR/Pictures and writes the start-up chime
// RUNTIME_DIR/splash1.aif. Run by the build; exits non-zero on any failure.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "Art.h"
#include "SkillSheets.h"
#include "platform/Pictures.h"

namespace {

bool save(const QImage& image, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (qstrcmp(format, "jpeg") == 0) writer.setQuality(88);
  if (!image.isNull() && writer.write(image)) return true;
  std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path),
               image.isNull() ? "no look for it" : qPrintable(writer.errorString()));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text needs the font machinery, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvane-artgen RUNTIME_DIR\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const char* sub : {"Resources", "Pictures", "Video"}) root.mkpath(QLatin1String(sub));
  bool ok = true;
  // Every picture is JPEG data, also those whose file has no extension.
#define QUORVANE_DRAW_PICTURE(name, file)                                          \
  ok = save(artgen::applicationPicture(QStringLiteral(#name)),                      \
            root.filePath(QStringLiteral("Resources/") + QStringLiteral(file)), "jpeg") && ok;
  QUORVANE_PICTURES(QUORVANE_DRAW_PICTURE)
#undef QUORVANE_DRAW_PICTURE
  for (const QString& name : artgen::questionPictureNames())
    ok = save(artgen::questionPicture(name), root.filePath(QStringLiteral("Pictures/") + name), "png") && ok;
  for (const QString& name : artgen::skillSheetNames())
    ok = save(artgen::skillSheet(name), root.filePath(QStringLiteral("Pictures/") + name), "jpeg") && ok;
  if (!artgen::writeChime(root.filePath(QStringLiteral("splash1.aif")))) {
    std::fprintf(stderr, "artgen: cannot write splash1.aif\n");
    ok = false;
  }
  return ok ? 0 : 1;
}
