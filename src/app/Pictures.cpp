#include "app/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <optional>

#include "platform/Services.h"
#include "platform/WindowBuilder.h"

namespace app {

namespace {

enum PictureIndex {
#define QUORVANE_PICTURE_INDEX(name, file) index_##name,
  QUORVANE_PICTURES(QUORVANE_PICTURE_INDEX)
#undef QUORVANE_PICTURE_INDEX
  pictureCount
};

struct Entry {
  const char* name;
  const char* fileName;
};

constexpr Entry entries[pictureCount] = {
#define QUORVANE_PICTURE_ENTRY(name, file) {#name, file},
    QUORVANE_PICTURES(QUORVANE_PICTURE_ENTRY)
#undef QUORVANE_PICTURE_ENTRY
};

// A slot holds its picture once loaded. Kept as optionals so that no pixmap
// exists before the application object does.
std::optional<QPixmap> loadedSlots[pictureCount];

void forgetAtExit() { forgetPictures(); }

QPixmap readPicture(const QString& path) {
  // Read through our own file: given a name, QImageReader would also try the
  // name with picture extensions appended ("FireC" would find "FireC.jpg").
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QPixmap();
  QImageReader reader(&file);
  // Some files carry no extension: the format always comes from the content.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap use(PictureIndex index) {
  std::optional<QPixmap>& slot = loadedSlots[index];
  if (slot) return *slot;
  const auto& files = platform::services().files;
  if (!files) return QPixmap();
  const QString folder = files->resources();
  if (folder.isEmpty()) return QPixmap();
  QPixmap loaded = readPicture(platform::child(folder, QString::fromLatin1(entries[index].fileName)));
  if (loaded.isNull()) return loaded;  // not there yet: the next use looks again
  static const bool registered = (qAddPostRoutine(forgetAtExit), true);
  Q_UNUSED(registered);
  slot = loaded;
  return loaded;
}

}  // namespace

#define QUORVANE_DEFINE_PICTURE(name, file) \
  QPixmap name() { return use(index_##name); }
QUORVANE_PICTURES(QUORVANE_DEFINE_PICTURE)
#undef QUORVANE_DEFINE_PICTURE

QPixmap picture(const QString& name) {
  static const QHash<QString, PictureIndex> byName = [] {
    QHash<QString, PictureIndex> h;
    for (int i = 0; i < pictureCount; ++i)
      h.insert(QString::fromLatin1(entries[i].name), PictureIndex(i));
    return h;
  }();
  const auto it = byName.constFind(name);
  return it == byName.cend() ? QPixmap() : use(it.value());
}

void installPictureLookup() { platform::setPictureLookup(&picture); }

void forgetPictures() {
  for (auto& slot : loadedSlots) slot.reset();
}

}  // namespace app
